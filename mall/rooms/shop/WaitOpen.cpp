/*
 * Runs the build sign of a shop, the toilets, the vending machine or the canteen. InitWaitOpen
 * ties the sign to its target, and RefreshState, repeated about twice a second, compares stars and
 * gold with the table row, sets the look and stores the matching action in RoomUnLockCallBack. A
 * tap runs that action: it shows a tip, or builds through ShowSceneBuild, which saves the unlock
 * and then plays the effect. InitWaitOpen has to come first, since the refresh depends on the kind
 * and id set there.
 */
#include "mall/rooms/shop/WaitOpen.h"

#include <algorithm>

#include "agents/IAiCustomer.h"
#include "agents/IAgentScene.h"
#include "agents/staff/AiCashier.h"
#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/world/Animation.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "framework/language/LanguageMgr.h"
#include "mall/rooms/UnlockRoomWallMgr.h"
#include "player/PlayerDataMgr.h"
#include "player/TipsMgr.h"
#include "tables/FoodCourt.h"
#include "tables/FoodCourtProp.h"
#include "tables/StoreAreaBasic.h"
#include "tables/ToiletsBasic.h"
#include "tables/ToiletsUp.h"
#include "tables/VendingSystem.h"

using Vantor::PlayerDataMgr;

void WaitOpen::Register() {
    engine::ComponentRegistry::Get()
        .Register<WaitOpen>("WaitOpen")
        .Field("CanUnLock", &WaitOpen::CanUnLock)
        .Field("CoinShort", &WaitOpen::CoinShort)
        .Field("UnlockTxt_text", &WaitOpen::UnlockTxt_text)
        .Field("UnlockGold_text", &WaitOpen::UnlockGold_text)
        .Field("goldIcon", &WaitOpen::goldIcon)
        .Field("animator", &WaitOpen::animator)
        .Field("waitPoint", &WaitOpen::waitPoint);
}

namespace {
// Depth first: a child is compared before its own subtree is searched, and the first match wins.
// The starting transform itself is not compared; a null start gives null.
engine::Transform* FindBelow(engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    for (size_t i = 0; i < t->childCount(); ++i) {
        engine::Transform* c = t->GetChild(i);
        if (c->gameObject()->name() == name) return c;
        if (engine::Transform* d = FindBelow(c, name)) return d;
    }
    return nullptr;
}
}  // namespace

// buildIndex is the position in the build order, while m_id is the id in the tables; the two are
// not interchangeable. Saves take the index, row lookups by id take m_id.
void WaitOpen::InitWaitOpen(TagTypeName tagTypeName, int buildIndex) {
    mTagTypeName = tagTypeName;
    m_buildIndex = buildIndex;
    buildPaid = false;
    transform()->setLocalPosition(waitPoint);
    const int ch = PlayerSettingsSource::CurChapter();
    // Stays -1 for a kind without a wall, such as the vending machine, and the wall search below
    // is then skipped.
    int group = -1;
    std::string wall;
    if (tagTypeName == TagTypeName::ShopRoom) {
        m_id = StoreAreaBasic_DataGetter::GetDataByIndex(buildIndex, -1).StoreCodeID;
        if (engine::GameObject* c = CanUnLock.get()) {
            // The sign is turned according to the shop id: 7 and 8 face another way than 1 to 6, 9
            // and 10. Any other id keeps the rotation it had.
            if ((m_id >= 1 && m_id <= 6) || m_id == 9 || m_id == 10) c->transform()->setLocalEulerAngles({90, 180, 0});
            else if (m_id == 7 || m_id == 8) c->transform()->setLocalEulerAngles({90, 90, 0});
        }
        group = buildIndex;
        // Chapter 1 numbers its wall objects one lower than the shop id: id 3 gives Shop2wall_Ui
        // there, but Shop3wall_Ui(Clone) in another chapter. The name has to match the scene
        // object exactly, or the sign gets no wall effect.
        wall = ch == 1 ? "Shop" + std::to_string(m_id - 1) + "wall_Ui" : "Shop" + std::to_string(m_id) + "wall_Ui(Clone)";
    } else if (tagTypeName == TagTypeName::ToiletsRoom) {
        // Groups 10 and 11 of waitOpenPlane belong to the toilets and the canteen; shops use their
        // build index as the group.
        group = 10;
        wall = ch == 1 ? "Shop10wall_Ui" : "Shop11wall_Ui(Clone)";
    } else if (tagTypeName == TagTypeName::Canteen) {
        group = 11;
        wall = ch == 1 ? "Shop11wall_Ui" : "Shop12wall_Ui(Clone)";
    }
    if ((ch == 1 || ch == 2) && group >= 0)
        if (UnlockRoomWallMgr* walls = UnlockRoomWallMgr::Existing())
            if (static_cast<size_t>(group) < walls->waitOpenPlane.size()) {
                const auto& g = walls->waitOpenPlane[static_cast<size_t>(group)];
                engine::Transform* first = g.first ? g.first->transform() : nullptr;
                engine::Transform* hit = FindBelow(first, wall);
                // When the wall is not found this becomes null, and the look methods then leave
                // the effect out.
                Up_eff = hit ? hit->gameObject() : nullptr;
            }
    if (tagTypeName == TagTypeName::ToiletsRoom || tagTypeName == TagTypeName::Canteen) {
        // Both kinds are looked up under id 1, which ShowSceneBuild later reads from m_id.
        m_id = 1;
        if (engine::GameObject* c = CanUnLock.get()) c->transform()->setLocalEulerAngles({90, 180, 0});
    }
    // Sets look and action right away instead of leaving the sign blank until the first timed
    // refresh.
    RefreshState();
}

// Polls, so gold or stars gained elsewhere show on the sign after about half a second. The timer
// restarts from 0, which drops the surplus of the last frame.
void WaitOpen::Update() {
    curtime += engine::Time::deltaTime();
    if (curtime > 0.5f) {
        curtime = 0;
        RefreshState();
    }
}

// Stars are tested before gold, and meeting a limit exactly is enough. With 5 stars and 1000 gold
// required, 4 stars and 2000 gold gives the star look, 5 stars and 999 gold the gold look, and 5
// stars and 1000 gold makes the sign ready.
void WaitOpen::RefreshState() {
    // Cleared first, so a kind that leaves through the default case has no old action left to run
    // on a tap.
    RoomUnLockCallBack = nullptr;
    int stars = 0;
    engine::BigInteger price;
    std::string name;
    std::string icon;
    switch (mTagTypeName) {
        case TagTypeName::ShopRoom: {
            const auto& row = StoreAreaBasic_DataGetter::GetDataByID(m_id, -1);
            stars = row.OpenCondition;
            price = row.ConstructCost;
            name = LanguageMgr::GetTranstionStr(row.OutletNameID);
            icon = row.Badge;
            break;
        }
        case TagTypeName::ToiletsRoom: {
            const auto& row = ToiletsBasic_DataGetter::GetDataByID(1, -1);
            stars = row.RequireLv;
            price = row.CostGold;
            name = LanguageMgr::GetTranstionStr(row.NameID);
            break;
        }
        case TagTypeName::vending: {
            const auto& row = VendingSystem_DataGetter::GetDataByIndex(0, -1);
            stars = row.UpgradeStarReq;
            price = engine::BigInteger(row.UnlockGemCost);
            name = LanguageMgr::GetTranstionStr(row.DisplayName);
            break;
        }
        case TagTypeName::Canteen: {
            const auto& row = FoodCourt_DataGetter::GetDataByID(1, -1);
            stars = row.RequireLv;
            price = row.CostGold;
            name = LanguageMgr::GetTranstionStr(2, PlayerSettingsSource::CurChapter() == 1 ? 6 : 9);
            break;
        }
        default: return;
    }
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    // Must stay ahead of the star and gold tests, or a shop already paid for could be shown as too
    // expensive.
    if (mTagTypeName == TagTypeName::ShopRoom && mgr->CheckBackupUnlockID(m_id)) {
        // Paid for in the building list (its stars were checked there): built for nothing more.
        MeetTheCondition(engine::BigInteger(0));
        BuildBoughtAction();
    } else if (mgr->GetMallStar(-1) < stars) {
        ShorOfSchoolStar(stars);
        OpenTipsPanelAction(name, LanguageMgr::GetTranstionStr(42, 1, stars), icon);
    } else if (mgr->GetGold(-1) < price) {
        OpenTipsPanelAction(name, LanguageMgr::GetTranstionStr(42, 12), icon);
        ShortOfGold(price);
    } else {
        MeetTheCondition(price);
        BuildRoomAction(price);
    }
    if (engine::ui::Text* t = UnlockTxt_text.get()) t->text = name;
}

void WaitOpen::SetNumber(const std::string& text) {
    if (engine::ui::Text* t = UnlockGold_text.get()) t->text = text;
}

void WaitOpen::PlayState(const char* state) {
    if (engine::Animator* a = animator.get()) a->Play(state);
}

// Shows the stars required, not the number still lacking. The second sprite replaces the gold icon
// and is used only if the list has one.
void WaitOpen::ShorOfSchoolStar(int star) {
    look = "stars";
    if (engine::GameObject* e = Up_eff.get()) e->SetActive(false);
    if (engine::GameObject* c = CoinShort.get()) c->SetActive(true);
    if (engine::ui::Image* i = goldIcon.get(); i && goldImg.size() > 1) i->sprite = goldImg[1];
    SetNumber("<color=red>" + std::to_string(star) + "</color>");
    PlayState("WaitOpen2");
}

// Shows the full price in red, not the shortfall. The first sprite is set again because the star
// look may have changed the icon.
void WaitOpen::ShortOfGold(const engine::BigInteger& gold) {
    look = "gold";
    if (engine::GameObject* e = Up_eff.get()) e->SetActive(false);
    if (engine::GameObject* c = CoinShort.get()) c->SetActive(true);
    if (engine::ui::Image* i = goldIcon.get(); i && !goldImg.empty()) i->sprite = goldImg[0];
    SetNumber("<color=red>" + GlobalMethod::Inst()->NumberExtension_waitOpen(gold) + "</color>");
    PlayState("WaitOpen2");
}

// A price of zero, as passed for a shop paid for in the building list, shows a text from the
// language table instead of a number.
void WaitOpen::MeetTheCondition(const engine::BigInteger& gold) {
    look = "ready";
    if (engine::GameObject* e = Up_eff.get()) e->SetActive(true);
    if (engine::GameObject* c = CoinShort.get()) c->SetActive(false);
    if (engine::GameObject* c = CanUnLock.get()) c->SetActive(true);
    if (engine::ui::Image* i = goldIcon.get(); i && !goldImg.empty()) i->sprite = goldImg[0];
    const std::string amount = gold == engine::BigInteger(0) ? LanguageMgr::GetTranstionStr(1, 19)
                                                             : GlobalMethod::Inst()->NumberExtension_waitOpen(gold);
    SetNumber("<color=white>" + amount + "</color>");
    PlayState("WaitOpen");
}

void WaitOpen::OpenTipsPanelAction(const std::string& roomName, const std::string& tipText, const std::string& classIconPath) {
    const TagTypeName kind = mTagTypeName;
    // Copies the texts and the kind, so the tip shows what the refresh found and needs no access
    // to the sign. The two arguments are not used.
    RoomUnLockCallBack = [kind, roomName, tipText, classIconPath](int, int) {
        Vantor::TipsMgr::Inst()->ShowUnlockRoomTips(kind, classIconPath, roomName, tipText);
    };
}

// The price is the one read at the last refresh, but gold is tested again at the tap because it
// may have been spent since. Shops alone pass the extra unlock test; building starts only when
// CheckGold agrees.
void WaitOpen::BuildRoomAction(const engine::BigInteger& buildGold) {
    // A Handle instead of this, so a tap on a sign that is gone ends quietly.
    engine::Handle<WaitOpen> self(this);
    RoomUnLockCallBack = [self, buildGold](int, int) {
        WaitOpen* w = self.get();
        if (!w) return;
        PlayerDataMgr* mgr = PlayerDataMgr::Inst();
        // The unlock is checked before the gold is spent, so a refused build costs nothing.
        if (w->mTagTypeName == TagTypeName::ShopRoom && !mgr->CanUnlockShopRoomSave(w->m_buildIndex, -1)) return;
        if (mgr->CheckGold(buildGold, true)) w->ShowSceneBuild();
    };
}

// Like BuildRoomAction but without a gold test, as the shop has been paid for.
void WaitOpen::BuildBoughtAction() {
    engine::Handle<WaitOpen> self(this);
    RoomUnLockCallBack = [self](int, int) {
        WaitOpen* w = self.get();
        if (!w) return;
        PlayerDataMgr* mgr = PlayerDataMgr::Inst();
        if (!mgr->CanUnlockShopRoomSave(w->m_buildIndex, -1)) return;
        // Copied before the build, because the room may open during ShowSceneBuild and the sign be
        // returned, after which m_id need not be this shop's id.
        const int id = w->m_id;
        w->ShowSceneBuild();
        // Built: the id leaves the list (after the build, which reads the list for its stars).
        auto& bought = mgr->GetBackupUnlockID();
        if (auto it = std::find(bought.begin(), bought.end(), id); it != bought.end()) bought.erase(it);
    };
}

void WaitOpen::OnClickWaitOpen() {
    switch (mTagTypeName) {
        case TagTypeName::ShopRoom:
        case TagTypeName::ToiletsRoom:
        case TagTypeName::vending:
        case TagTypeName::Canteen:
            if (RoomUnLockCallBack) {
                // Runs a copy, since the action can lead to a refresh that replaces
                // RoomUnLockCallBack while it is still executing.
                auto cb = RoomUnLockCallBack;
                cb(m_buildIndex, m_id);
            }
            break;
        default: break;
    }
}

void WaitOpen::Hide() { gameObject()->SetActive(false); }

// Each kind follows the same order: hide the sign, save the unlock, update the stars where the
// kind has any, then play the effect. The effect may open the room at once, so the save has to be
// complete by then.
void WaitOpen::ShowSceneBuild() {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_unlockRoom);
    // Stays set until InitWaitOpen prepares the sign for its next target.
    buildPaid = true;
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    IShopEffects& fx = Vantor::Served<IShopEffects>::Get();
    switch (mTagTypeName) {
        case TagTypeName::ShopRoom: {
            Hide();
            mgr->UnlockShopRoomSave(m_buildIndex, -1);
            const int index = m_buildIndex;
            // Reads the list while the shop's id is still in it. If BuildBoughtAction removed the
            // id first, a list holding just that shop would be empty here and both star calls
            // would be skipped.
            if (!mgr->GetBackupUnlockID().empty()) {
                const auto& row = StoreAreaBasic_DataGetter::GetDataByID(m_id, -1);
                mgr->SetMallStar(row.OpenStoreLevel, -1);
                mgr->SetMallStar(row.UnlockSeatLevel, -1);
            }
            // Asks for an app review at build index 4 or 7; the toilets do so in chapter 1.
            if (index == 4 || index == 7) GlobalMethod::Inst()->ShowInAppReview();
            // Last: the stand-in effect opens the room at once, which returns this sign.
            fx.PlayUnlockRoomEff(index, m_id, CamToTrans::CamTo_ShopRoom, transform());
            break;
        }
        case TagTypeName::ToiletsRoom: {
            Hide();
            mgr->UnlockWcSave(-1);
            const auto& row = ToiletsBasic_DataGetter::GetDataByID(m_id, -1);
            mgr->SetMallStar(row.UnlockRoomAddStart, -1);
            mgr->SetMallStar(row.UnlockSitAddStart, -1);
            mgr->SetMallStar(ToiletsUp_DataGetter::GetDataBySameID(1, 0, -1).UpProbAddStart, -1);
            if (mgr->GetGameChaperId() == 1) GlobalMethod::Inst()->ShowInAppReview();
            fx.PlayUnlockRoomEff(m_buildIndex, m_id, CamToTrans::CamTo_Toilets, transform());
            break;
        }
        case TagTypeName::vending:
            Hide();
            mgr->UnlocVendingMachineSave(-1);
            fx.PlayUnlockRoomEff(m_buildIndex, m_id, CamToTrans::CamTo_Vending, transform());
            break;
        case TagTypeName::Canteen: {
            Hide();
            mgr->UnlockCanteenRoom(-1);
            const auto& row = FoodCourt_DataGetter::GetDataByID(m_id, -1);
            mgr->SetMallStar(row.UnlockRoomAddStart, -1);
            // The seat value counts four times: a table value of 2 passes 8.
            mgr->SetMallStar(4 * row.UnlockSitAddStart, -1);
            mgr->SetMallStar(FoodCourtProp_DataGetter::GetDataBySameID(1, 0, -1).UpProbAddStart, -1);
            fx.PlayUnlockRoomEff(m_buildIndex, 1, CamToTrans::CamTo_Canteen, transform());
            break;
        }
        default: break;
    }
}
