// STAND-IN, to be replaced by the scene effects: records the shops' gold effects and opens a
// built room at once.
#include "agents/IAiCustomer.h"

#include "mall/IMallManagers.h"
#include "mall/events/StandInCalls.h"

// A function-local static, so the object exists from the first request on, whichever caller comes
// first.
StandInShopEffects& ShopEffectsStandIn() {
    static StandInShopEffects s;
    return s;
}

// Only the room and the amount are recorded; the position is ignored, so entries do not depend on
// where the customer stands.
void StandInShopEffects::PlayShoppingGoldEff(int roomIndex, engine::Vector3, const engine::BigInteger& gold) {
    StandInCalls::Record("EffectMgr.PlayShoppingGoldEff " + std::to_string(roomIndex) + " " + gold.ToString());
}

void StandInShopEffects::PlayShoppingGoldEff_double(int roomIndex, engine::Vector3, const engine::BigInteger& gold) {
    StandInCalls::Record("EffectMgr.PlayShoppingGoldEff_double " + std::to_string(roomIndex) + " " + gold.ToString());
}

// UnlockRoom runs inside this call, so the room router has already been asked to open the room
// when the caller continues.
void StandInShopEffects::PlayUnlockRoomEff(int buildIndex, int id, CamToTrans target, engine::Transform*) {
    StandInCalls::Record("EffectMgr.PlayUnlockRoomEff " + std::to_string(buildIndex) + " " + std::to_string(id) + " " +
                         std::to_string(static_cast<int>(target)));
    RoomType kind = RoomType::path;
    // Maps the camera target to the room kind the router expects. Targets outside these four end
    // here after being recorded.
    switch (target) {
        case CamToTrans::CamTo_ShopRoom: kind = RoomType::ShopRoom; break;
        case CamToTrans::CamTo_Toilets: kind = RoomType::Wc; break;
        case CamToTrans::CamTo_Vending: kind = RoomType::vending; break;
        case CamToTrans::CamTo_Canteen: kind = RoomType::canteen; break;
        default: return;
    }
    Vantor::Served<IRoomMgrController>::Get().UnlockRoom(kind, buildIndex);
}
