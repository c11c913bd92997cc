// What a shop gives a customer strolling inside: its stroll paths and spots, fitting rooms and
// yoga places, all read from the shop's path and level display.
#include "engine/world/Animation.h"
#include "mall/rooms/RoomModelLvCol.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "mall/rooms/shop/ShopRoomPath.h"
#include "player/MallRoomRecords.h"
#include "player/SkillBonusMgr.h"

namespace {
// Has static lifetime, so the getters below can return a reference to it when there is no path.
const std::vector<std::vector<engine::Transform*>> kNoPaths;
}  // namespace

// The optional is tested as well as the path, because it stays empty when the scene has no stroll
// group.
const std::vector<std::vector<engine::Transform*>>& ShopRoom::StrollPaths() {
    ShopRoomPath* p = roomPath.get();
    return p && p->allStorllPathArr ? *p->allStorllPathArr : kNoPaths;
}

// Uses find instead of the index operator, so asking about a spot never adds an entry to the map.
// Null means free, never claimed or no path.
Ai_Move* ShopRoom::SpotHolder(engine::Transform* spot) {
    ShopRoomPath* p = roomPath.get();
    if (!p) return nullptr;
    auto it = p->IsCustomer.find(spot);
    return it == p->IsCustomer.end() ? nullptr : it->second;
}

void ShopRoom::SetCustomerIndex(engine::Transform* spot, Ai_Move* ai) {
    if (ShopRoomPath* p = roomPath.get()) p->SetCustomerIndex(spot, ai);
}

void ShopRoom::ResetCustomerIndex(engine::Transform* spot, Ai_Move* ai) {
    if (ShopRoomPath* p = roomPath.get()) p->ResetCustomerIndex(spot, ai);
}

const std::vector<std::vector<engine::Transform*>>& ShopRoom::ClothesRoomPaths() {
    ShopRoomPath* p = roomPath.get();
    return p ? p->clothesRoomPath : kNoPaths;
}

// Room and k are both checked against the lists, as fitting rooms may have different numbers of
// points.
engine::Transform* ShopRoom::TryClothesPoint(int room, int k) {
    ShopRoomPath* p = roomPath.get();
    if (!p || room < 0 || k < 0 || static_cast<size_t>(room) >= p->tryClothesPath.size()) return nullptr;
    const auto& pts = p->tryClothesPath[static_cast<size_t>(room)];
    return static_cast<size_t>(k) < pts.size() ? pts[static_cast<size_t>(k)] : nullptr;
}

bool ShopRoom::CheckClothe(Ai_Move* ai) {
    ShopRoomPath* p = roomPath.get();
    return p && p->CheckClothe(ai);
}

bool ShopRoom::CheckClothesing(Ai_Move* ai) {
    ShopRoomPath* p = roomPath.get();
    return p && p->CheckClothesing(ai);
}

// The customer does not need to know its room: the slots are searched for it, and each one it
// holds is freed.
void ShopRoom::TryClothesOver(Ai_Move* ai) {
    ShopRoomPath* p = roomPath.get();
    if (!p) return;
    for (size_t i = 0; i < p->clothesing.size(); ++i)
        if (p->clothesing[i] == ai) p->TryClothesOver(static_cast<int>(i));
}

// The animator comes from the level display, not the path, so clothesLvModel has to follow the
// same room order as the path's clothesing. It is null while no model is there, and
// CheckClothesing then skips the opening animation.
engine::Animator* ShopRoom::TryClothesAnimator(int i) {
    ShopRoomLvCol* lv = shopLevelCol();
    RoomModelLvCol* model = lv ? lv->roomModelLvCol() : nullptr;
    if (!model || i < 0 || static_cast<size_t>(i) >= model->clothesLvModel.size()) return nullptr;
    return model->clothesLvModel[static_cast<size_t>(i)].get();
}

// Without a save there is nothing to compute from, and the time is 0.
float ShopRoom::BrowsingTime() {
    return shopRoomSave ? Vantor::SkillBonusMgr::Inst()->GetShopRoomTime(*shopRoomSave) : 0.0f;
}

// Place counts from 0 but item from 1: place 0 with item 2 gives p1 of the first entry in
// sitDownArr2, which the path's Init builds from sitPosArr. Other items give null.
engine::Transform* ShopRoom::YogaPlace(int place, int item) {
    ShopRoomPath* p = roomPath.get();
    if (!p || place < 0 || static_cast<size_t>(place) >= p->sitDownArr2.size()) return nullptr;
    const RoomPathBase::SitDown& d = p->sitDownArr2[static_cast<size_t>(place)];
    switch (item) {
        case 1: return d.p0.get();
        case 2: return d.p1.get();
        case 3: return d.p2.get();
        default: return nullptr;
    }
}

// Returns an empty optional instead of a zero vector, so a caller can tell a missing entry from a
// real position.
std::optional<engine::Vector3> ShopRoom::YogaEntry(int k) {
    ShopRoomPath* p = roomPath.get();
    if (!p || k < 0 || static_cast<size_t>(k) >= p->EnterSitPosArr.size()) return std::nullopt;
    return p->EnterSitPosArr[static_cast<size_t>(k)];
}

// Marks the place as open to the next customer again; a place outside the list is ignored.
void ShopRoom::FreeYogaPlace(int place) {
    RoomPathBase* p = roomPathArr.get();
    if (p && place >= 0 && static_cast<size_t>(place) < p->isCanComeIn.size()) p->isCanComeIn[static_cast<size_t>(place)] = true;
}
