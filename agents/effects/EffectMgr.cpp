/*
 * Plays the mall's pooled effects and, for upgrades and unlocks, moves the camera to where they
 * appear. OnInit loads the current chapter's anchor set and keeps it in ModelEffPos; the upgrade
 * and unlock methods look up their nodes there and spawn nothing while it is empty. The gold
 * effects and PlayUnlockRoomEff do without the set, because the caller supplies the place. Indexes
 * derived from levels and counts go through At, which turns one out of range into null, and
 * SpawnAt skips null, so a short anchor list costs an effect and nothing more.
 */
#include "agents/effects/EffectMgr.h"

#include "agents/camera/CameraExcursion.h"
#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "framework/helpers/StringNameMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/resources/ResMgr.h"
#include "mall/IMallManagers.h"
#include "mall/rooms/UpRoomUICamera.h"
#include "mall/scene/MusicSup.h"
#include "mall/scene/WordUIMgr.h"
#include "player/MallRoomRecords.h"
#include "ui/IScreens.h"
#include "ui/hud/widgets/OverlayPanel.h"

namespace {

// Takes direct children only, in child order, so a node's place among its siblings in the template
// becomes its index in the anchor arrays. A null node gives an empty list, which lets a failed
// Find be passed straight in.
std::vector<engine::Transform*> Kids(engine::Transform* t) {
    std::vector<engine::Transform*> out;
    if (t)
        for (size_t i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i));
    return out;
}

NodeList Handles(const std::vector<engine::Transform*>& ts) {
    NodeList out;
    for (engine::Transform* t : ts) out.emplace_back(t);
    return out;
}

// The index is signed so that callers can pass results such as level - 1 or index - 2 unchecked.
// With three entries, 0 to 2 are valid, while -1 and 3 both give null.
template <class L>
engine::Transform* At(const L& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}

}  // namespace

// ---- the anchor set -----------------------------------------------------------------------

void SceneModelEffertPos::Register() {
    engine::ComponentRegistry::Get().Register<SceneModelEffertPos>("SceneModelEffertPos");
}

// The flat lists must be bound before the arrays, which are built from their entries. A child name
// that is missing from the template leaves its list empty without any message.
void SceneModelEffertPos::OnInit() {
    engine::Transform* root = transform();
    auto node = [root](const char* name) { return root->Find(name); };
    auto list = [&node](const char* name) { return Handles(Kids(node(name))); };
    ShopRoomList = list("ShopRoomList");
    ShopRoomSit = list("ShopRoomSit");
    upShopRoomLookList = list("upShopRoomLookList");
    wcEffParent = engine::Handle<engine::Transform>(node("wcEffParent"));
    ToiletsChairList = list("ToiletsChairList");
    LoikParkingLot = list("LoikParkingLot");
    lookCanteenProb_Eff = list("lookCanteenProb_Eff");
    lookCanteenSit = list("lookCanteenSit");
    CamTo_parking = list("CamTo_parking");
    CamTo_Canteen = engine::Handle<engine::Transform>(node("CamTo_Canteen"));
    CamTo_Office = engine::Handle<engine::Transform>(node("CamTo_Office"));
    LookShopRoomPos = list("LookShopRoomPos");
    LookVendingPos = engine::Handle<engine::Transform>(node("LookVendingPos"));
    LookFountainPos = engine::Handle<engine::Transform>(node("LookFountainPos"));
    LookDoorPos = engine::Handle<engine::Transform>(node("LookDoorPos"));
    Lookwc = engine::Handle<engine::Transform>(node("Lookwc"));

    // Cleared first because this array is filled with push_back; the others are reset by assign.
    // Its length follows the children of ShopRoomSit, not kShops, so users must check against its
    // own size.
    ShopRoomChairList.clear();
    for (auto& shop : ShopRoomSit) ShopRoomChairList.push_back(Handles(Kids(shop.get())));
    ShopRoomArr.assign(kShops, {});
    upShopRoomLookArr.assign(kShops, {});
    for (int i = 0; i < kShops; ++i) {
        // Two levels are unpacked here: the children of a shop node are its stages, and the
        // children of a stage are the effect anchors. The first anchor of the third stage of shop
        // 2 is therefore ShopRoomArr[2][2][0].
        for (engine::Transform* stage : Kids(At(ShopRoomList, i))) ShopRoomArr[i].push_back(Handles(Kids(stage)));
        upShopRoomLookArr[i] = Handles(Kids(At(upShopRoomLookList, i)));
    }
    // There are kWcGroups entries whatever the template holds: groups beyond that number are
    // ignored, and absent ones stay as empty lists.
    wcEffList.assign(kWcGroups, {});
    const auto groups = Kids(wcEffParent.get());
    for (int i = 0; i < kWcGroups && static_cast<size_t>(i) < groups.size(); ++i) wcEffList[i] = Handles(Kids(groups[i]));
}

// ---- the gold amount ----------------------------------------------------------------------

void EffectPrefab::Register() { engine::ComponentRegistry::Get().Register<EffectPrefab>("EffectPrefab"); }

void EffectPrefab::Awake() {
    // The parts are found by name under the effect: "money" (label, with its fade group), "fx".
    if (engine::Transform* t = transform()->Find("money")) {
        money_Text = engine::Handle<engine::ui::Text>(t->gameObject()->GetComponent<engine::ui::Text>());
        Text_CGroup = engine::Handle<engine::ui::CanvasGroup>(t->gameObject()->GetComponent<engine::ui::CanvasGroup>());
    }
    if (engine::Transform* t = transform()->Find("fx"))
        effect = engine::Handle<engine::ParticleSystem>(t->gameObject()->GetComponent<engine::ParticleSystem>());
    // The animation is taken from the effect's own object, unlike the label and the particles,
    // which sit on children.
    animator = engine::Handle<engine::Animation>(gameObject()->GetComponent<engine::Animation>());
}

// A positive amount shows the label and plays its animation; zero or less hides the label, and the
// particles play in both cases. The alpha is written in both branches because a pooled object may
// still carry the value of its previous use.
void EffectPrefab::PlayEff(const engine::BigInteger& moneyCount) {
    if (moneyCount > engine::BigInteger(0)) {
        if (auto* g = Text_CGroup.get()) g->alpha = 1;
        if (auto* t = money_Text.get()) t->text = "+" + GlobalMethod::Inst()->NumberExtension(moneyCount);
        if (auto* a = animator.get()) a->Play();
    } else {
        if (auto* g = Text_CGroup.get()) g->alpha = 0;
        if (auto* t = money_Text.get()) t->text.clear();
    }
    if (auto* e = effect.get()) e->Play();
}

// ---- the manager --------------------------------------------------------------------------

void EffectMgr::Register() {
    engine::ComponentRegistry::Get().Register<EffectMgr>("EffectMgr");
    SceneModelEffertPos::Register();
    EffectPrefab::Register();
}

// One object serves two interfaces, and OnDestroy has to remove the same two, so an interface
// added here needs its counterpart there.
void EffectMgr::Awake() {
    Vantor::Served<IEffectMgr>::Install(this);
    Vantor::Served<IShopEffects>::Install(this);
}

void EffectMgr::OnDestroy() {
    Vantor::Served<IEffectMgr>::Uninstall(this);
    Vantor::Served<IShopEffects>::Uninstall(this);
}

void EffectMgr::OnInit() {
    // Repeated calls do nothing once a set is loaded. After a failure ModelEffPos is still empty,
    // so a later call tries again.
    if (ModelEffPos) return;
    const std::string name = StringNameMgr::SceneModelEffertPos_ + std::to_string(PlayerSettingsSource::CurChapter());
    engine::Transform* t = ResMgr::Inst()->LoadGameobj(name);
    SceneModelEffertPos* set = t ? t->gameObject()->GetComponent<SceneModelEffertPos>() : nullptr;
    // The component is added when the template lacks it; that is enough, since its OnInit binds
    // everything by child name.
    if (t && !set) set = t->gameObject()->AddComponent<SceneModelEffertPos>();
    if (!set) {
        engine::Log::Error("找不到场景特效位置：" + name);
        return;
    }
    t->SetParent(transform(), false);
    set->OnInit();
    // Set after SetParent, so that the change of parent cannot alter the final position.
    // ModelEffPos is filled last, which means the other methods see only a set whose arrays are
    // built.
    t->setPosition({-3, 0, 9.97f});
    ModelEffPos = engine::Handle<SceneModelEffertPos>(set);
}

engine::Transform* EffectMgr::Spawn(const std::string& name, engine::Vector3 at) {
    return Vantor::PoolMgr::Inst()->Spawn(name, nullptr, at, engine::Quaternion::Identity());
}

void EffectMgr::SpawnAt(const std::string& name, engine::Transform* anchor) {
    if (anchor) Spawn(name, anchor->position());
}

// Uses the panel variant of the camera move, which keeps the target visible above a panel covering
// the lower screen.
void EffectMgr::GlideTo(engine::Transform* target, float zoom) {
    Vantor::Served<ICameraExcursion>::Get().MoveCameOnPanel(target, zoom);
}

// The room index only selects the sound; the place comes from `at`. The sound plays even when the
// pool yields no effect object.
void EffectMgr::PlayShoppingGoldEff(int roomIndex, engine::Vector3 at, const engine::BigInteger& money) {
    MusicSup::Inst()->Play3DEffect(static_cast<RoomId>(roomIndex));
    engine::Transform* t = Vantor::PoolMgr::Inst()->Spawn("GoldPool_Eff", WordUIMgr::Inst()->transform(), at,
                                                          engine::Quaternion::Identity());
    if (EffectPrefab* e = t ? t->gameObject()->GetComponent<EffectPrefab>() : nullptr) e->PlayEff(money);
}

// Differs from the plain version in its template and in the lift by upV3: with the default of 0.5,
// an effect asked for at height 2 appears at 2.5. Nothing is doubled here, so the caller passes
// the amount to be shown.
void EffectMgr::PlayShoppingGoldEff_double(int roomIndex, engine::Vector3 at, const engine::BigInteger& money) {
    MusicSup::Inst()->Play3DEffect(static_cast<RoomId>(roomIndex));
    engine::Transform* t = Vantor::PoolMgr::Inst()->Spawn("DoubleEarning", WordUIMgr::Inst()->transform(), at + upV3,
                                                          engine::Quaternion::Identity());
    if (EffectPrefab* e = t ? t->gameObject()->GetComponent<EffectPrefab>() : nullptr) e->PlayEff(money);
}

void EffectMgr::ChangeCamPos(CamToTrans kind, int index, std::function<void()> done) {
    Vantor::Served<ICameraExcursion>::Get().UpdateChangeCamPos(kind, index, false, std::move(done));
}

// The unnamed second argument is ignored: the type of room to unlock is derived from `kind`. The
// room opens in the arrival callback, after its effect has been spawned.
void EffectMgr::PlayUnlockRoomEff(int index, int, CamToTrans kind, engine::Transform* parent) {
    // Input stays blocked while the camera moves.
    Vantor::Served<IScreens>::Get().ShowUI("OverlayPanel", std::make_shared<OverlayPanelData>(2.5f));
    // The position is read now, so the callback does not depend on `parent` still existing when
    // the camera arrives. Without a parent the effect appears at the origin.
    const engine::Vector3 at = parent ? parent->position() : engine::Vector3{};
    // The callback runs later, when this manager may be gone; the handle then yields null, and
    // neither the effect nor the unlock happens.
    engine::Handle<EffectMgr> self(this);
    ChangeCamPos(kind, index, [self, at, kind, index] {
        EffectMgr* fx = self.get();
        if (!fx) return;
        fx->Spawn(StringNameMgr::room_eff, at);
        RoomType type = RoomType::path;
        switch (kind) {
            case CamToTrans::CamTo_ShopRoom: type = RoomType::ShopRoom; break;
            case CamToTrans::CamTo_Vending: type = RoomType::vending; break;
            case CamToTrans::CamTo_Toilets: type = RoomType::Wc; break;
            case CamToTrans::CamTo_Canteen: type = RoomType::canteen; break;
            // Other camera targets have no room to open: they get the effect, but UnlockRoom is
            // not called, so the initial value of `type` is never passed on.
            default: return;
        }
        Vantor::Served<IRoomMgrController>::Get().UnlockRoom(type, index);
    });
}

void EffectMgr::UpShopRoomEff(int roomIndex, const Vantor::ClassRoomSave& save) {
    // Only each tenth level has a stage of its own. Level 30 uses stage 3 of the room's anchors,
    // while level 35 goes straight to the level update at the end.
    if (save.roomLevel % 10 == 0) {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_roomAdvanced);
        const int stage = save.roomLevel / 10;
        SceneModelEffertPos* a = ModelEffPos.get();
        if (a && roomIndex >= 0 && roomIndex < static_cast<int>(a->ShopRoomArr.size()) &&
            stage < static_cast<int>(a->ShopRoomArr[static_cast<size_t>(roomIndex)].size())) {
            for (auto& anchor : a->ShopRoomArr[static_cast<size_t>(roomIndex)][static_cast<size_t>(stage)])
                SpawnAt(StringNameMgr::GoodsUp_Ui, anchor.get());
            // The room index checked against ShopRoomArr is valid here too, because both arrays
            // are sized to kShops. The stage is not covered by that check, so it goes through At.
            GlideTo(At(a->upShopRoomLookArr[static_cast<size_t>(roomIndex)], stage), -1);
        }
    }
    UpRoomUICamera::Inst()->UpdateRoomLevel(roomIndex, static_cast<int>(RoomType::ShopRoom));
}

void EffectMgr::UpShopRoomCusoms(int roomIndex, const Vantor::ClassRoomSave& save) {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_roomAdvanced);
    SceneModelEffertPos* a = ModelEffPos.get();
    if (!a || roomIndex < 0 || roomIndex >= static_cast<int>(a->ShopRoomChairList.size())) return;
    const NodeList& groups = a->ShopRoomChairList[static_cast<size_t>(roomIndex)];
    // customersLv counts from 1 and the groups from 0: with three groups, levels 1 to 3 use groups
    // 0 to 2, and 0 or 4 ends here with only the sound played.
    if (save.customersLv < 1 || static_cast<int>(groups.size()) < save.customersLv) return;
    engine::Transform* group = groups[static_cast<size_t>(save.customersLv - 1)].get();
    for (engine::Transform* seat : Kids(group)) SpawnAt(StringNameMgr::GoodsUp_Ui, seat);
    GlideTo(group, -1);
}

void EffectMgr::UnlockToiletSitEff(const Vantor::ToiletSave& save) {
    SceneModelEffertPos* a = ModelEffPos.get();
    // CurSitCount is the number of seats including the new one, so the newest is at count - 1: a
    // count of 4 picks entry 3. A count of 0 gives null and ends the method.
    engine::Transform* seat = a ? At(a->ToiletsChairList, save.CurSitCount - 1) : nullptr;
    if (!seat) return;
    SpawnAt(StringNameMgr::GoodsUp_Ui, seat);
    if (seat->childCount() > 0) SpawnAt(StringNameMgr::GoodsUp_Ui, seat->GetChild(0));
}

void EffectMgr::UnlockWcProb(int index, const Vantor::ToiletSave& roomSave) {
    SceneModelEffertPos* a = ModelEffPos.get();
    if (!a) return;
    const int c = roomSave.CurSitCount;
    if (index == 0) {
        // Index 0 concerns the seats themselves, so the first CurSitCount entries sparkle, limited
        // by the length of the list.
        for (int i = 0; i < c && i < static_cast<int>(a->ToiletsChairList.size()); ++i)
            SpawnAt(StringNameMgr::GoodsUp_Ui, a->ToiletsChairList[static_cast<size_t>(i)].get());
        return;
    }
    if (index < 0 || index >= static_cast<int>(a->wcEffList.size())) return;
    const NodeList& group = a->wcEffList[static_cast<size_t>(index)];
    if (index == 1 || index == 3 || index == 4 || index == 6)
        for (auto& anchor : group) SpawnAt(StringNameMgr::GoodsUp_Ui, anchor.get());
    for (int i = 0; i < c && i < static_cast<int>(group.size()); ++i)
        SpawnAt(StringNameMgr::GoodsUp_Ui, group[static_cast<size_t>(i)].get());
}

void EffectMgr::UnlockCanteenProb(int index, const Vantor::CanteenSave&) {
    SceneModelEffertPos* a = ModelEffPos.get();
    if (!a) return;
    // The camera goes to one fixed canteen view; `index` only chooses whose children get the
    // effect, so a bad index still moves the camera.
    GlideTo(a->CamTo_Canteen.get(), 35);
    for (engine::Transform* anchor : Kids(At(a->lookCanteenProb_Eff, index))) SpawnAt(StringNameMgr::GoodsUp_Ui, anchor);
}

void EffectMgr::UnlockCanteenSit(int index) {
    SceneModelEffertPos* a = ModelEffPos.get();
    if (!a) return;
    // Seats are handled in pairs, with `index` naming the second one counted from 1. Index 4
    // covers entries 2 and 3, and the camera goes to entry 2.
    GlideTo(At(a->lookCanteenSit, index - 2), -1);
    SpawnAt(StringNameMgr::GoodsUp_Ui, At(a->lookCanteenSit, index - 2));
    SpawnAt(StringNameMgr::GoodsUp_Ui, At(a->lookCanteenSit, index - 1));
}

void EffectMgr::UnlockParkingLotEff(int level) {
    SceneModelEffertPos* a = ModelEffPos.get();
    if (!a) return;
    // Levels count from 1, so level 1 is entry 0. The same node serves as camera target and effect
    // position.
    engine::Transform* lot = At(a->LoikParkingLot, level - 1);
    GlideTo(lot, -1);
    SpawnAt("GoodsUp_Ui_scene", lot);
}

void EffectMgr::UnlockParkingLotEff2() {
    SceneModelEffertPos* a = ModelEffPos.get();
    if (!a) return;
    GlideTo(At(a->CamTo_parking, 0), -1);
    // Fixed to the eleventh node of the list, so a template with fewer children shows no effect
    // here.
    SpawnAt("GoodsUp_Ui_scene", At(a->LoikParkingLot, 10));
}
