#pragma once
// The mall's world effects: the floating gold over a paying customer, the unlock sequence of a
// newly built room (input blocked, camera glide, effect, then the room opens), and the sparkles
// with a short camera glide when the player upgrades or unlocks something from a panel. It also
// loads the chapter's anchor set (SceneModelEffertPos), the scene nodes at which effects appear
// and to which the camera, the tutorial and the panels move. Effect objects return themselves
// to the pool (their templates carry AutoDespawn); nothing here takes them back.
#include <functional>
#include <string>
#include <vector>

#include "agents/IAgentScene.h"
#include "agents/IAiCustomer.h"
#include "engine/BigInteger.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/world/Animation.h"
#include "engine/world/ParticleSystem.h"
#include "framework/startup/Singleton.h"

namespace Vantor {
class ClassRoomSave;
class ToiletSave;
class CanteenSave;
}  // namespace Vantor

using NodeList = std::vector<engine::Handle<engine::Transform>>;

// The chapter's anchor set. The named groups are bound from the template's children by name;
// the arrays are built from them by OnInit.
class SceneModelEffertPos : public engine::Component {
public:
    SceneModelEffertPos() { SetFrameHooks(false, false, false); }

    NodeList ShopRoomList, ShopRoomSit, upShopRoomLookList;
    engine::Handle<engine::Transform> wcEffParent;
    NodeList ToiletsChairList, LoikParkingLot, lookCanteenProb_Eff, lookCanteenSit, CamTo_parking;
    engine::Handle<engine::Transform> CamTo_Canteen, CamTo_Office;
    NodeList LookShopRoomPos;
    engine::Handle<engine::Transform> LookVendingPos, LookFountainPos, LookDoorPos, Lookwc;

    std::vector<std::vector<NodeList>> ShopRoomArr;  // [shop][stage][k]
    std::vector<NodeList> ShopRoomChairList;         // [shop][group]
    std::vector<NodeList> upShopRoomLookArr;         // [shop][stage]
    std::vector<NodeList> wcEffList;                 // [group][k]

    static constexpr int kShops = 10;
    static constexpr int kWcGroups = 10;

    // Binds the named groups from the children, then builds the arrays.
    void OnInit();
    static void Register();
};

// The gold-amount effect.
class EffectPrefab : public engine::Component {
public:
    EffectPrefab() { SetFrameHooks(false, false, false); }
    engine::Handle<engine::ui::Text> money_Text;
    engine::Handle<engine::ui::CanvasGroup> Text_CGroup;
    engine::Handle<engine::ParticleSystem> effect;
    engine::Handle<engine::Animation> animator;

    void Awake() override;
    void PlayEff(const engine::BigInteger& moneyCount);
    static void Register();
};

class EffectMgr : public Vantor::Singleton<EffectMgr>, public IEffectMgr, public IShopEffects {
public:
    EffectMgr() { SetFrameHooks(false, false, false); }

    engine::Handle<SceneModelEffertPos> ModelEffPos;
    engine::Vector3 upV3{0, 0.5f, 0};
    // Set once a wish-house gift has been collected.
    static inline bool isAddWishHoushGold = false;

    void OnInit() override;
    void PlayShoppingGoldEff(int roomIndex, engine::Vector3 at, const engine::BigInteger& money) override;
    void PlayShoppingGoldEff_double(int roomIndex, engine::Vector3 at, const engine::BigInteger& money) override;
    void PlayUnlockRoomEff(int index, int roomId, CamToTrans kind, engine::Transform* parent) override;
    void ChangeCamPos(CamToTrans kind, int index, std::function<void()> done);
    void UpShopRoomEff(int roomIndex, const Vantor::ClassRoomSave& save);
    void UpShopRoomCusoms(int roomIndex, const Vantor::ClassRoomSave& save);
    void UnlockToiletSitEff(const Vantor::ToiletSave& save);
    void UnlockWcProb(int index, const Vantor::ToiletSave& roomSave);
    void UnlockCanteenProb(int index, const Vantor::CanteenSave& roomSave);
    void UnlockCanteenSit(int index);
    void UnlockParkingLotEff(int level) override;
    void UnlockParkingLotEff2() override;
    void GreneAdminiModel() override {}

    void Awake() override;
    void OnDestroy() override;
    static void Register();

    // Spawns the pooled effect `name` at `at` (world position, no rotation); null when the pool has none.
    engine::Transform* Spawn(const std::string& name, engine::Vector3 at);

private:
    void SpawnAt(const std::string& name, engine::Transform* anchor);
    void GlideTo(engine::Transform* target, float zoom);
};
