/*
 * Binds the button bar's layout, wires each button to the screen it opens, and shows or hides
 * buttons and marks to match the player's state. OnInit fills objs_, a list of objects by short
 * name, and nearly everything after it goes through that list by way of Obj, Btn and SetActive.
 * OnShow refreshes the indicators, and Update repeats part of that about once a second with the
 * conditions from HudRules. Other systems push the rest in: special and advert events, arrows for
 * lazy workers and thieves, and requests for where a flying icon should land.
 */
#include "ui/hud/MainMenuPanel.h"

#include <cmath>
#include <limits>

#include "agents/IAgentScene.h"
#include "engine/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "mall/IMallScene.h"
#include "mall/events/ConstMgr.h"
#include "mall/events/SpecialEventMgr.h"
#include "player/MallEventRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "tables/AllTables.h"
#include "tutorial/IGuideMgr.h"
#include "ui/hud/FollowArrowUI.h"
#include "ui/hud/HudRules.h"
#include "ui/hud/TopmostPanel.h"
#include "ui/hud/manage/MallManagtPanel.h"
#include "ui/PanelHelpers.h"
#include "ui/rewards/events/AdsEventPanel_Left.h"
#include "ui/store/StoreScreens.h"

using namespace PanelUi;

namespace {

using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

// Tells Wire to play nothing, so it must not equal a MusicEffType value in use.
constexpr int kNoSound = -1;

// Every button with the indicators that sit on it (red marks beside it in the layout).
struct ButtonDecl {
    // A new entry in Buttons() is declared and bound with its marks automatically, but it does
    // nothing until OnInit also calls Wire for it.
    const char* name;
    std::vector<const char*> dots;
};
const std::vector<ButtonDecl>& Buttons() {
    static const std::vector<ButtonDecl> b = {
        {"Science_btn", {"TechtreeUpIcon_obj"}}, {"Task_btn", {"TaskTips_obj", "TaskTips2_obj"}},
        {"Setting_Btn", {}}, {"forms_btn", {}}, {"Map_btn", {"MapTips_obj"}}, {"Card_Btn", {"CardTips_obj"}},
        {"Combat_Btn", {"CombatTips_obj"}}, {"Ranking_btn", {}}, {"TowerRankingReceive_Btn", {"TowerRankingTips_obj"}},
        {"parkLot_btn", {}}, {"GiftBag_btn", {}}, {"DoubleIncome_Btn", {}}, {"DoubleIncome2_Btn", {}},
        {"FreeOfAd_Btn", {"FreeOfAdTips_obj"}}, {"JewelShop_Btn", {"JewelShopTips_obj"}},
        {"Administrator_btn", {"AdministratorTips_obj"}}, {"SpecialEvent_btn", {}}, {"SpecialEventTip_btn", {}},
        {"UpRevenueAward_Btn", {}}};
    return b;
}
// The advert-event buttons sit in TouchAd_trans, one child per kind; the down kind's child is
// item5_Btn, which holds its button item4_Btn.
const char* const kAdPaths[] = {"TouchAd_trans/item1_btn", "TouchAd_trans/item2_btn", "TouchAd_trans/item3_btn",
                                "TouchAd_trans/item5_Btn", "TouchAd_trans/item5_Btn/item4_Btn"};
// Paths are relative to the panel, while the code below looks these objects up by the last part
// alone.
const char* const kTexts[] = {"SpecialEvent_btn/SpecialEventName_Text", "SpecialEventTime_Text", "UpSpeed_obj/Time_text",
                              "UpRevenue_obj/UpRevenueTime_text", "UpRevenueTips_obj/UpRevenueTipsDesc_text",
                              "doubleTime_Text", "DoubleInCo_obj/DoubleInCo_Text"};
const char* const kNodes[] = {"DoubleShadw_obj", "AnimaBg_obj", "UpSpeed_obj", "UpRevenue_obj", "UpRevenueTips_obj",
                              "DoubleInCo_obj"};

// "TouchAd_trans/item5_Btn/item4_Btn" becomes "item4_Btn", and a path without a slash is returned
// whole. Two paths with the same last part would clash, because Obj returns the first match.
std::string Leaf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The engine's approximate float comparison.
bool Approximately(float a, float b) {
    // The tolerance grows with the values: near 1 it is about 0.000001, so 0.9999995 equals 1 and
    // 0.9999 does not. The tiny second term keeps it above zero, so that 0 compared with 0 passes
    // the strict test.
    const float tol = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tol;
}

}  // namespace

MainMenuPanel::MainMenuPanel() {
    AlwaysDisplayed = true;
    uiLevel = Vantor::UILevel::Bottom;
    SetFrameHooks(true, false, false);
}

// Built from the same tables that OnInit walks, so whatever OnInit asks the binder for has been
// declared here.
std::vector<Vantor::WidgetDecl> MainMenuPanel::Widgets() {
    std::vector<Vantor::WidgetDecl> w;
    for (const auto& b : Buttons()) {
        w.push_back(Vantor::Widget<Button>(b.name));
        for (const char* d : b.dots) w.push_back(Vantor::Widget<Text>(d));
    }
    w.push_back(Vantor::Nodes("TouchAd_trans", 4));
    w.push_back(Vantor::Node("TouchAd_trans"));
    for (const char* p : kAdPaths) w.push_back(Vantor::Widget<Button>(p));
    for (const char* p : kTexts) w.push_back(Vantor::Widget<Text>(p));
    for (const char* p : kNodes) w.push_back(Vantor::Node(p));
    w.push_back(Vantor::Widget<Image>("SpecialEvent_btn/SpecialEventIcon_img"));
    w.push_back(Vantor::List<FollowArrowUI>("lazyUI", kLazyArrows));
    w.push_back(Vantor::List<FollowArrowUI>("thiefUI", 1));
    return w;
}

// Searches the list from the front and returns null for an unknown name. Callers must allow for
// that.
engine::GameObject* MainMenuPanel::Obj(const std::string& name) const {
    for (const auto& [n, h] : objs_)
        if (n == name) return h.get();
    return nullptr;
}
engine::ui::Button* MainMenuPanel::Btn(const std::string& name) const {
    engine::GameObject* go = Obj(name);
    return go ? go->GetComponent<Button>() : nullptr;
}
// A name that was not bound is ignored, so the refresh methods need no checks of their own.
void MainMenuPanel::SetActive(const std::string& name, bool on) const {
    if (engine::GameObject* go = Obj(name)) go->SetActive(on);
}
void MainMenuPanel::Show(const std::string& panel, UIDataPtr data) {
    Vantor::Served<IScreens>::Get().ShowUI(panel, std::move(data));
}

void MainMenuPanel::Store(StoreType page) { Vantor::Served<IStoreScreens>::Get().ShowStorePanel(page); }

// Does nothing if the button is absent. The listener holds a handle to the panel and tests it
// before running the action. That matters because the actions passed in OnInit capture a bare
// this, which would dangle if a click came after the panel was gone.
void MainMenuPanel::Wire(const std::string& name, int sound, std::function<void()> action) {
    Button* b = Btn(name);
    if (!b) return;
    engine::Handle<MainMenuPanel> self(this);
    b->onClick().AddListener([self, sound, action] {
        if (!self) return;
        if (sound != kNoSound) Sound(static_cast<MusicEffType>(sound));
        action();
    });
}

// The order matters: objs_ has to be filled before the first Wire or SetActive, since both find
// their objects through it and quietly do nothing when the name is not there.
void MainMenuPanel::OnInit() {
    touchAdType = std::make_shared<AdsEventPanel_LeftData>(TouchAdType::T_Down);
    Vantor::PanelBinder bind(*this, Widgets());
    // Stores an object under its short name, and leaves out paths the layout does not have.
    auto keep = [&](const std::string& path) {
        if (engine::GameObject* go = bind.Object(path)) objs_.emplace_back(Leaf(path), engine::Handle<engine::GameObject>(go));
    };
    for (const auto& b : Buttons()) {
        keep(b.name);
        for (const char* d : b.dots) keep(d);
    }
    for (const char* p : kAdPaths) keep(p);
    for (const char* p : kTexts) keep(p);
    for (const char* p : kNodes) keep(p);
    keep("SpecialEvent_btn/SpecialEventIcon_img");
    if (engine::GameObject* t = bind.Object("TouchAd_trans")) touchAd_trans = engine::Handle<engine::GameObject>(t);
    for (auto* a : bind.Children<FollowArrowUI>("lazyUI")) lazyUI.emplace_back(a);
    for (auto* a : bind.Children<FollowArrowUI>("thiefUI")) thiefUI.emplace_back(a);

    const int click = static_cast<int>(MusicEffType::M_Click);
    const int panelClick = static_cast<int>(MusicEffType::M_panelClick);
    Wire("Science_btn", kNoSound, [this] { Show("MallSkillPanel"); });
    Wire("Task_btn", kNoSound, [this] { Show("QuestPanel"); });
    Wire("Setting_Btn", panelClick, [this] { Show("SettingPanel"); });
    Wire("forms_btn", kNoSound, [this] { Show("MallManagtPanel", std::make_shared<MallManagtPanelData>(-1)); });
    Wire("item1_btn", kNoSound, [this] { AdEvent(0, "item1_btn"); });
    Wire("item2_btn", kNoSound, [this] { AdEvent(1, "item2_btn"); });
    Wire("item3_btn", kNoSound, [this] { AdEvent(2, "item3_btn"); });
    // item4_Btn sits inside item5_Btn, so the outer object is handed over as the one to hide, and
    // the inner button disappears with it.
    Wire("item4_Btn", panelClick, [this] { AdEvent(3, "item5_Btn"); });
    Wire("DoubleIncome_Btn", panelClick, [this] { Show("DualIncomePanel"); });
    Wire("DoubleIncome2_Btn", panelClick, [this] { Show("DualIncomePanel"); });
    Wire("SpecialEvent_btn", panelClick, [this] {
        Sound(MusicEffType::M_Click);
        Vantor::SpecialEventMgr::Inst()->OpenUIPanel();
        // Opening the event answers its tip, so a visible tip is taken away.
        if (engine::GameObject* tip = Obj("SpecialEventTip_btn"); tip && tip->activeSelf()) tip->SetActive(false);
    });
    Wire("Map_btn", panelClick, [this] { Show("ChapterMapPanel"); });
    Wire("Card_Btn", kNoSound, [this] { Show("CardCollectionPanel"); });
    Wire("UpRevenueAward_Btn", kNoSound, [this] { SetActive("UpRevenueTips_obj", true); });
    Wire("Combat_Btn", click, [this] { Show("Battle_Main_Panel"); });
    Wire("GiftBag_btn", click, [] { Store(StoreType::S_Gift2); });
    Wire("parkLot_btn", click, [this] { ParkingLot(); });
    Wire("TowerRankingReceive_Btn", kNoSound, [this] {
        Show("RankingReceivePanel");
        SetActive("TowerRankingTips_obj", false);
    });
    // The ranking needs a name to list the player under, so a player without one is sent to choose
    // it first.
    Wire("Ranking_btn", click, [this] {
        Show(Mgr()->GetPlayerName().empty() ? "RenamePanel" : "RankingListPanel");
    });
    // The switch is read once, here. With the store off, the three store buttons are hidden and
    // get no listener, so turning it on later would not make them work until the panel is
    // initialised again.
    if (HudRules::StoreEnabled()) {
        SetActive("DoubleShadw_obj", true);
        Wire("FreeOfAd_Btn", panelClick, [this] {
            SetActive("FreeOfAdTips_obj", false);
            Store(StoreType::S_FreeAds);
        });
        Wire("JewelShop_Btn", panelClick, [this] {
            Store(StoreType::S_Gift1);
            SetActive("JewelShopTips_obj", false);
        });
        Wire("Administrator_btn", panelClick, [this] {
            Store(StoreType::S_FreeAds);
            SetActive("AdministratorTips_obj", false);
        });
    } else {
        for (const char* n : {"FreeOfAd_Btn", "JewelShop_Btn", "Administrator_btn", "DoubleShadw_obj"}) SetActive(n, false);
    }
    // These start hidden and are brought up later by the event methods below, whatever state the
    // layout was saved in.
    for (const char* n : {"UpSpeed_obj", "UpRevenue_obj", "UpRevenueTips_obj", "SpecialEvent_btn", "item1_btn", "item2_btn",
                          "item3_btn", "item4_Btn", "item5_Btn"})
        SetActive(n, false);
    if (engine::GameObject* t = Obj("UpRevenueTipsDesc_text"))
        LanguageMgr::SetTranstionStr(t->GetComponent<Text>(), 37, 20);
}

// Brings the indicators up to date at once instead of waiting for the next pass of Update. Data of
// another type, or none, leaves the earlier mPanelData in place.
void MainMenuPanel::OnShow(UIDataPtr uiDataBase) {
    if (auto d = std::dynamic_pointer_cast<MainMenuPanelData>(uiDataBase)) mPanelData = d;
    SetActive("parkLot_btn", false);
    ShowTaskTips();
    // Restarts the one-second wait, since most of what Update would check is refreshed right here.
    refresTime = engine::Time::time();
    SetActive("MapTips_obj", false);
    RefresFreeADSButton();
    RefresDoubleIncomeButton();
    CheckParkLotNum(false);
    CheckWorker();
    CheckTrchTree();
    CheckMap();
    CheckCombatUnlock();
    CheckRanking();
    // The battle mark lights when the offline share has reached 1. The comparison is approximate
    // because the share is a float.
    SetActive("CombatTips_obj", Approximately(GlobalMethod::Inst()->GetOfflinePencen(), 1.0f));
    CheckGiftBagBtn();
    ComputeReceiveAward_rankingList();
    // 200 is the same star threshold as in HudRules::RankingOpen, so the two have to change
    // together. The guide is asked for only while its step is not yet recorded.
    if (Mgr()->GetMallStar(-1) >= 200 && !Mgr()->CheckGuideRate(GuideStep::unlockRanking))
        Vantor::Served<IGuideMgr>::Get().CheckTriggerGuide(GuideStep::unlockRanking);
}

// The rules walk the manager, card and tech lists, so they run at most about once a second and not
// every frame. CheckStore is called here but not in OnShow, so its mark can appear a moment after
// the bar.
void MainMenuPanel::Update() {
    if (engine::Time::time() - refresTime <= 1.0f) return;
    refresTime = engine::Time::time();
    CheckWorker();
    CheckTrchTree();
    RefresDoubleIncomeButton();
    CheckMap();
    CheckStore();
    DoubleIncomeLabel();
}

// Shows either the remaining time of a running double income or the rate on offer, never both.
// Without store data the labels stay as they are.
void MainMenuPanel::DoubleIncomeLabel() {
    auto store = Mgr()->GetStoreData();
    if (!store) return;
    const auto& c = Const_DataGetter::Data();
    if (store->DoubleIncome_DownTime > 0) {
        SetActive("doubleTime_Text", true);
        if (auto* go = Obj("doubleTime_Text")) go->GetComponent<Text>()->text = GlobalMethod::TimeToString(store->DoubleIncome_DownTime);
        SetActive("DoubleInCo_obj", false);
        return;
    }
    SetActive("DoubleInCo_obj", true);
    SetActive("doubleTime_Text", false);
    // The rate is already a percentage: 100 with an administrator bonus of 50 reads "+150%".
    const float coe = store->buyAdministrator ? c.doubleIncomeCoe + c.offlineDoubleIncomeCoe : c.doubleIncomeCoe;
    if (auto* go = Obj("DoubleInCo_Text")) go->GetComponent<Text>()->text = "+" + engine::ToString(coe) + "%";
}

// kind is the numeric value of a TouchAdType and picks the record in the current chapter's list.
// ownButton names the object to hide when the offer is no longer open.
void MainMenuPanel::AdEvent(int kind, const std::string& ownButton) {
    auto* list = Mgr()->GetAllTouchAdSaveList(-1);
    std::shared_ptr<Vantor::TouchAdSave>* rec = list ? Vantor::DictFind(*list, static_cast<TouchAdType>(kind)) : nullptr;
    if (!rec || !*rec) return;  // no record of this kind in the chapter: nothing opens
    if ((*rec)->touchAdState != TouchAdState::Start) {
        // The button outlived its event, so the click removes it instead of opening the panel.
        SetActive(ownButton, false);
        return;
    }
    // The kind must be set before Show, because the same record is reused for every advert button.
    touchAdType->touchAdType = static_cast<TouchAdType>(kind);
    Show("AdsEventPanel_Left", touchAdType);
}

// Hides the button and restarts the clock that CheckParkLotNum reads, so the button is left alone
// for the next 150 seconds.
void MainMenuPanel::ParkingLot() {
    SetActive("parkLot_btn", false);
    parkingLotTipsTime = engine::Time::time();
    if (engine::Transform* point = Vantor::Served<IMallScene>::Get().CamTo_parking(0))
        Vantor::Served<ICameraExcursion>::Get().MoveCameOnPanel(point, -1);
    // The guide for this step is asked for only once the player's guide progress is past step 4.
    if (static_cast<int>(Mgr()->GetCurGuideRate()) > 4) Vantor::Served<IGuideMgr>::Get().CheckTriggerGuide(GuideStep::UpParking);
}

void MainMenuPanel::ShowTaskTips() {
    SetActive("TaskTips_obj", HudRules::TaskUnreceived());
    SetActive("TaskTips2_obj", HudRules::TaskRunning());
}
void MainMenuPanel::RefresFreeADSButton() { SetActive("FreeOfAd_Btn", !Mgr()->GetFreeOfAds() && HudRules::StoreEnabled()); }
void MainMenuPanel::RefresDoubleIncomeButton() { SetActive("DoubleIncome2_Btn", Mgr()->GetAdministrator()); }
// Calls within 150 seconds of the last visit are ignored, whether they would show or hide the
// button. The clock starts at -100, so on a fresh panel calls take effect from second 50. After a
// click at second 200 they do so again from second 350.
void MainMenuPanel::CheckParkLotNum(bool active) {
    if (engine::Time::time() - parkingLotTipsTime >= 150.0f) SetActive("parkLot_btn", active);
}
void MainMenuPanel::CheckWorker() { SetActive("CardTips_obj", HudRules::WorkerCanAct()); }
void MainMenuPanel::CheckTrchTree() { SetActive("TechtreeUpIcon_obj", HudRules::TechTreeCanAct()); }
void MainMenuPanel::CheckMap() { SetActive("MapTips_obj", HudRules::MapAffordable()); }
void MainMenuPanel::CheckStore() { SetActive("JewelShopTips_obj", HudRules::StoreTips(DataTimeHelp::Now())); }
// Does more than set the button: the same answer is passed on to GlobalMethod as the battle's
// offline start, so skipping this call would leave that out of date too.
void MainMenuPanel::CheckCombatUnlock() {
    const bool open = HudRules::CombatUnlocked();
    SetActive("Combat_Btn", open);
    GlobalMethod::Inst()->SetBattleOfflineStart(open);
}
void MainMenuPanel::CheckRanking() { SetActive("Ranking_btn", HudRules::RankingOpen()); }
void MainMenuPanel::CheckGiftBagBtn() { SetActive("GiftBag_btn", HudRules::GiftBagOffered()); }
void MainMenuPanel::ComputeReceiveAward_rankingList() {
    SetActive("TowerRankingTips_obj", HudRules::RankingRewardReady(DataTimeHelp::Now()));
}
// The reward falls due on a calendar day, so a player back from days away sees it at once, not
// only once something hides and shows the menu again.
void MainMenuPanel::OnApplicationFocus(bool focus) {
    if (focus) ComputeReceiveAward_rankingList();
}
bool MainMenuPanel::SetBattleRedPoint(bool show) {
    SetActive("CombatTips_obj", show);
    return true;
}

// Sets up the event button from the saved event. With no event saved, nothing but the background
// animation changes.
void MainMenuPanel::BeginSpecialEvent(bool) {
    SetActive("AnimaBg_obj", false);
    auto ev = Mgr()->GetSpecialEventSave(-1);
    if (!ev) return;
    if (ev->eventState != EventState::ES_Start) {
        SetActive("SpecialEventTip_btn", false);
    } else {
        auto lottery = Mgr()->GetLotteryDataSave();
        // A running ST_Event1 without lottery draws left stops here, before the name, the icon,
        // isLoad and the button are touched.
        if (ev->eventType == SpecialEventType::ST_Event1 && (!lottery || lottery->LotteryCount <= 0)) return;
        SetActive("SpecialEventTip_btn", true);
        if (Button* b = Btn("SpecialEventTip_btn")) b->setInteractable(true);
    }
    // The row selects both texts and picture: ST_Event1 uses table row 0 and text 1, ST_Event2 row
    // 1 and text 2. For another type the row stays -1, and the button appears with the name and
    // icon it already had.
    int row = -1;
    if (ev->eventType == SpecialEventType::ST_Event2) row = 1;
    if (ev->eventType == SpecialEventType::ST_Event1) row = 0;
    if (row >= 0) {
        if (auto* t = Obj("SpecialEventName_Text"))
            LanguageMgr::SetTranstionStr(t->GetComponent<Text>(), 36, row == 1 ? 2 : 1);
        if (auto* i = Obj("SpecialEventIcon_img"))
            i->GetComponent<Image>()->sprite =
                ResMgr::Inst()->LoadTexture("specialevent", AdsEventLeft_DataGetter::GetDataByIndex(row).ThumbnailIcon);
    }
    isLoad = true;
    SetActive("SpecialEvent_btn", true);
}

// Writes a fixed text into the same label that EventMaintainTime uses for the countdown, so a
// later time update would replace it.
void MainMenuPanel::WaitReceiveAward(bool) {
    SetActive("SpecialEventTip_btn", true);
    if (Button* b = Btn("SpecialEventTip_btn")) b->setInteractable(true);
    if (auto* t = Obj("SpecialEventTime_Text")) LanguageMgr::SetTranstionStr(t->GetComponent<Text>(), 1, 10);
}
void MainMenuPanel::EventMaintainTime(const std::string& _time) {
    if (auto* t = Obj("SpecialEventTime_Text")) t->GetComponent<Text>()->text = _time;
}
void MainMenuPanel::EndSpecialEvent() {
    SetActive("SpecialEvent_btn", false);
    isLoad = false;
}

// kind is a number written as text and is used as a child position under TouchAd_trans. Text that
// is not a number parses as 0 and so means the first child. Positions outside the existing
// children are ignored.
void MainMenuPanel::StartAdEvent(const std::string& kind) {
    engine::GameObject* t = touchAd_trans.get();
    const int k = std::atoi(kind.c_str());
    if (t && k >= 0 && static_cast<size_t>(k) < t->transform()->childCount())
        t->transform()->GetChild(static_cast<size_t>(k))->gameObject()->SetActive(true);
    // Child 3 is item5_Btn, the holder. Its inner button was hidden separately in OnInit, so
    // showing the holder alone would leave nothing to press.
    if (k == 3) SetActive("item4_Btn", true);
}
// Hiding the child is enough for kind 3 as well, since the button inside goes with its holder.
void MainMenuPanel::StopAdEvent(const std::string& kind) {
    engine::GameObject* t = touchAd_trans.get();
    const int k = std::atoi(kind.c_str());
    if (t && k >= 0 && static_cast<size_t>(k) < t->transform()->childCount())
        t->transform()->GetChild(static_cast<size_t>(k))->gameObject()->SetActive(false);
}

void MainMenuPanel::OpenUpSeedUI(bool open) { SetActive("UpSpeed_obj", open); }
void MainMenuPanel::OpenSchoolCelebrationUI(bool open) { SetActive("UpRevenue_obj", open); }
void MainMenuPanel::SetUpSpeedFilled(int seconds) {
    if (auto* t = Obj("Time_text")) t->GetComponent<Text>()->text = GlobalMethod::TimeToString(seconds);
}
void MainMenuPanel::SetUpRevenueFilled(float seconds) {
    if (auto* t = Obj("UpRevenueTime_text")) t->GetComponent<Text>()->text = GlobalMethod::TimeToString(seconds);
}

void MainMenuPanel::BeginLazy(const std::string& worker, int index) {
    if (lazyUI.empty()) return;
    // The caller's slot number may run past the layout's arrows: it wraps round.
    const int n = static_cast<int>(lazyUI.size());
    // The second addition handles negative numbers, for which % gives a negative result. With 3
    // arrows, index 4 gives slot 1 and index -1 gives slot 2. Two workers can share a slot, and
    // the later Begin then takes the arrow over.
    const int slot = ((index % n) + n) % n;
    if (FollowArrowUI* a = lazyUI[static_cast<size_t>(slot)].get()) a->Begin(worker, Vantor::ConstMgr::Get().lazyMaxTime);
}
// The arrow is found by the worker it follows, not by slot, because the caller's index was wrapped
// in BeginLazy. An arrow already ended is passed over, and the search stops at the first match.
void MainMenuPanel::Lazyover(const std::string& worker) {
    for (auto& h : lazyUI)
        if (FollowArrowUI* a = h.get(); a && a->beginFollow && a->targetName == worker) {
            a->End();
            return;
        }
}
engine::ui::Image* MainMenuPanel::BeginThief(const std::string& thief) {
    const auto& c = Vantor::ConstMgr::Get();
    if (!thiefUI.empty())
        if (FollowArrowUI* a = thiefUI[0].get()) return a->Begin(thief, c.thiefNum * c.thiefTime);
    return nullptr;
}
void MainMenuPanel::ThiefUIover() {
    if (!thiefUI.empty())
        if (FollowArrowUI* a = thiefUI[0].get()) a->End();
}

// Gold, jewels and books end in the top bar, so that panel is asked, and the answer is null while
// it is not live. Advance cards end at the card button and balloons at the speed-up sign on this
// panel.
engine::Transform* MainMenuPanel::GetAddResEndTrans(RestId id) {
    // No flight ends at the stars (stars are never granted with icons): they have no end here.
    if (id == RestId::gold || id == RestId::jewel || id == RestId::book) {
        TopmostPanel* top = TopmostPanel::Live();
        return top ? top->GetAddResEndTrans(id) : nullptr;
    }
    const char* name = id == RestId::advance ? "Card_Btn" : id == RestId::balloon ? "UpSpeed_obj" : nullptr;
    engine::GameObject* go = name ? Obj(name) : nullptr;
    return go ? go->transform() : nullptr;
}

// On false, pos keeps its old value, so the result has to be checked before using it.
bool MainMenuPanel::GetAddResEndPos(RestId id, engine::Vector3& pos) {
    engine::Transform* t = GetAddResEndTrans(id);
    if (!t) return false;
    pos = t->position();
    return true;
}
