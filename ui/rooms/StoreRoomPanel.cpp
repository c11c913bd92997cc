/*
 * Runs the panel where one shop is upgraded: its level, its seats, its time level and its manager.
 * OnShow finds the shop's save by the panel's index, then ShowUI redraws the panel block by block.
 * The blocks leave table rows and the manager in members that later blocks, the once-a-second
 * Update and the click handlers read, so their order matters. A click handler tests cap, condition
 * and gold again, changes the save through Mgr() and redraws. The manager panel reports back
 * through ChangeWorker, and a small details panel reads the same save.
 */
#include "ui/rooms/StoreRoomPanel.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/LayoutGroup.h"
#include "player/SaveEnums.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/StringNameMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/topup/TopUpMgr.h"
#include "framework/ui/AutoShow.h"
#include "framework/ui/SpineHelp_SkeletonGraphic.h"
#include "framework/ui/UIMgr.h"
#include "mall/events/ConstMgr.h"
#include "mall/events/TaskManager.h"
#include "mall/rooms/RoomMgrController.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "player/SkillBonusMgr.h"
#include "player/TipsMgr.h"
#include "tables/ShelfUnlock.h"
#include "tables/WorkerSkill.h"
#include "ui/IScreens.h"
#include "ui/PanelScreens.h"
#include "ui/hud/TopmostPanel.h"
#include "ui/rewards/ranking/RankingRows.h"
#include "ui/rooms/GetWorkerSkillSign.h"
#include "ui/rooms/IRoomScene.h"
#include "ui/rooms/StoreManagerInfoPanel.h"

using namespace RoomsUi;
using Vantor::TaskManager;
using Vantor::TipsMgr;
namespace ui = engine::ui;

namespace {
IRoomScene& Scene() { return Vantor::Served<IRoomScene>::Get(); }
int Chapter() { return Mgr().GetGameChaperId(); }
// Shares its name with RoomsUi::Display, which shows or hides an object, so the calls below are
// qualified: ::Display turns a number into text.
std::string Display(const engine::BigInteger& n) { return GlobalMethod::Inst()->NumberExtension(n); }
// With a price the button is handed to TopUpMgr for that amount; with null it is taken back.
// Callers pass a price only when gold is the one thing missing, because topping up would not help
// against a level or star requirement.
void TopUp(const ComButtonH& b, const engine::BigInteger* price) {
    ComButton* c = b.get();
    if (!c) return;
    if (price) TopUpMgr::Inst()->SetMakeFullBtn(c, *price);
    else TopUpMgr::Inst()->CloseBtn(c->button());
}
// The manager row whose home room (in this chapter) is the shop; none when no row names it.
const Worker_PropertyBase* HomeManager(int roomId) {
    // Chapter 1 compares roomId1 and any other chapter roomId2; the first matching row wins.
    const bool first = Chapter() == 1;
    for (const auto& w : Worker_DataGetter::GetArray())
        if ((first ? w.roomId1 : w.roomId2) == roomId) return &w;
    return nullptr;
}
// The list holds one price per chapter, so chapter 2 reads unlockJewel[1]. Chapter 0 would turn
// into a huge index, fail the bound and give 0, as does a chapter past the end of the list.
// Despite the field's name, this panel compares the price with gold.
engine::BigInteger UnlockPrice(const Worker_PropertyBase& w) {
    const size_t at = static_cast<size_t>(Chapter() - 1);
    return at < w.unlockJewel.size() ? w.unlockJewel[at] : engine::BigInteger(0);
}
}  // namespace

StoreRoomPanel::StoreRoomPanel() {
    uiLevel = Vantor::UILevel::View;
    SetFrameHooks(true, false, false);
}

// A skill5 bonus of 20 gives 0.8, one percent off per point. The level and time prices use it in
// the text, the button state and the click check alike, so those must change together; the seat
// price does not use it.
float StoreRoomPanel::PriceFactor() { return 1.0f - 0.01f * Mgr().GetSkillBonusCount(Vantor::TechType::skill5); }

std::vector<Vantor::WidgetDecl> StoreRoomPanel::Widgets() {
    using Vantor::Node;
    using Vantor::Widget;
    // OnInit looks widgets up by these same path strings, so a path renamed here must be renamed
    // there too.
    const std::string L = "LeftPanel_obj/";
    const std::string W = "workerAutoShow/";
    std::vector<Vantor::WidgetDecl> w{Node("LeftPanel_obj"),
            Widget<ui::Text>(L + "shopName3_Text"),
            Widget<ui::Image>(L + "roomIcon3_img"),
            Widget<ui::Image>(L + "icon_img"),
            Widget<ui::Button>(L + "Icon_btn"),
            Widget<ui::Button>(L + "msg_btn"),
            Widget<ui::Text>(L + "shopLvName_Text"),
            Widget<ui::Text>(L + "shopLvDec_Text"),
            Widget<ui::Text>(L + "Level_Text"),
            Widget<ui::Image>(L + "LevFilled_Img"),
            Node(L + "incomeGroup"),
            Widget<ui::Text>(L + "incomeGroup/incomeRow/income_Text"),
            Widget<ui::Text>(L + "NextLv_Text"),
            Widget<ui::Text>(L + "priceRec_text"),
            Widget<ui::Text>(L + "price_text"),
            Widget<ui::Text>(L + "successRateDec_text"),
            Widget<ui::Text>(L + "successRate_text"),
            Node(L + "incomeUp_obj"),
            Widget<ui::Text>(L + "incomeUp_obj/incomeUp_Text"),
            Node(L + "incomeUp_obj/incomeArrowUp_obj"),
            Node(L + "incomeUp_obj/incomeArrowDown_obj"),
            Widget<ui::Text>(L + "sitName_Text"),
            Vantor::List<ui::Button>(L + "sitGridLayout", kSeats),
            Node(L + "sitGridLayout"),
            Widget<ComButton>(L + "customersNum_Nbtn"),
            Widget<ui::Text>(L + "customersNum_Nbtn/customersNum_text"),
            Widget<ui::Text>(L + "customersNum_Nbtn/customersNumUpGoldNum_text"),
            Node(L + "customersNum_max"),
            Widget<ui::Text>(L + "time_Text"),
            Widget<ui::Image>(L + "timeFill_img"),
            Widget<ComButton>(L + "TimeUp_Nbtn"),
            Widget<ui::Text>(L + "TimeUp_Nbtn/UpTime_text"),
            Widget<ui::Text>(L + "TimeUp_Nbtn/UpTimeNum_text"),
            Node(L + "TimeUp_max"),
            Widget<ComButton>(L + "UpRoom_Nbtn"),
            Widget<ui::Text>(L + "UpRoom_Nbtn/UpRoom_text"),
            Widget<ui::Text>(L + "UpRoom_Nbtn/UpRoomGold_text"),
            Node(L + "UpRoom_Nbtn/star_obj"),
            Widget<ui::Text>(L + "UpRoom_Nbtn/star_obj/star_Text"),
            Node(L + "UpRoom_max"),
            Node(L + "upLvEffHolder"),
            Widget<ui::UIParticleSystem>(L + "upLvEffHolder/upLvEff"),
            Widget<ui::UIParticleSystem>(L + "upLv2Eff"),
            Widget<ui::UIParticleSystem>(L + "unlockSitEff"),
            Node(L + "upTimeEffHolder"),
            Widget<ui::UIParticleSystem>(L + "upTimeEffHolder/upTimeEff"),
            Widget<ui::Button>("Close_btn"),
            Widget<ui::Button>("ClickWorker_btn"),
            Widget<ui::Button>("workerHide_btn"),
            Node("workerHide_btn/btnicon_trans"),
            Widget<AutoShow>("workerAutoShow"),
            Node(W + "workericonbg_obj"),
            Widget<ui::SkeletonGraphic>(W + "workericonbg_obj/workerSpine"),
            Widget<ui::Text>(W + "workericonbg_obj/wokerlv_Text"),
            Widget<ui::Text>(W + "workericonbg_obj/mainUISkillName_Text"),
            Widget<ui::Text>(W + "workericonbg_obj/mainUISkill_Text"),
            Widget<ui::Image>(W + "workericonbg_obj/mainUISkill_img"),
            Node(W + "workerLock_obj"),
            Widget<ui::Text>(W + "workerLock_obj/workerLock_Text"),
            Widget<ui::Image>(W + "LockWokre_img"),
            Node(W + "CanUseWorkerTips_obj"),
            Widget<ui::Button>("WorkerList_btn"),
            Widget<ui::Text>("WorkerList_btn/WorkerList_Text")};
    // The manager list at the side declares its own widgets. The prefix must match the one OnInit
    // passes to BindShop.
    auto side = StoreRoomPanel_Right::ShopWidgets("classRoomRightPanel");
    w.insert(w.end(), side.begin(), side.end());
    return w;
}

void StoreRoomPanel::OnInit() {
    Vantor::PanelBinder b(*this, Widgets());
    const std::string L = "LeftPanel_obj/";
    const std::string W = "workerAutoShow/";
    auto text = [&](const std::string& p) { return TextH(b.Get<ui::Text>(p)); };
    auto image = [&](const std::string& p) { return ImageH(b.Get<ui::Image>(p)); };
    auto object = [&](const std::string& p) { return ObjectH(b.Object(p)); };
    auto particle = [&](const std::string& p) { return ParticleH(b.Get<ui::UIParticleSystem>(p)); };
    // Binds an upgrade button together with the object that marks it as maxed. That marker sits
    // beside the button in the layout, not under it, hence the second path. A button that was not
    // found stays an empty handle.
    auto combutton = [&](const std::string& p, const std::string& marker) {
        ComButtonH c(b.Get<ComButton>(p));
        if (c) c->m_MaxLevSprite = object(marker);
        return c;
    };
    LeftPanel_obj = object("LeftPanel_obj");
    shopName3_Text = text(L + "shopName3_Text");
    roomIcon3_img = image(L + "roomIcon3_img");
    icon_img = image(L + "icon_img");
    Icon_btn = ButtonH(b.Get<ui::Button>(L + "Icon_btn"));
    msg_btn = ButtonH(b.Get<ui::Button>(L + "msg_btn"));
    shopLvName_Text = text(L + "shopLvName_Text");
    shopLvDec_Text = text(L + "shopLvDec_Text");
    Level_Text = text(L + "Level_Text");
    LevFilled_Img = image(L + "LevFilled_Img");
    incomeGroup = object(L + "incomeGroup");
    income_Text = text(L + "incomeGroup/incomeRow/income_Text");
    price_text = text(L + "price_text");
    successRate_text = text(L + "successRate_text");
    incomeUp_obj = object(L + "incomeUp_obj");
    incomeUp_Text = text(L + "incomeUp_obj/incomeUp_Text");
    incomeArrowUp_obj = object(L + "incomeUp_obj/incomeArrowUp_obj");
    incomeArrowDown_obj = object(L + "incomeUp_obj/incomeArrowDown_obj");
    sitName_Text = text(L + "sitName_Text");
    sitGridLayout = object(L + "sitGridLayout");
    // The position in sitBtnArr is the seat number: SeatBlock compares it with the capacity, and
    // UpCustomersNum uses it to place the unlock effect.
    for (ui::Button* s : b.Children<ui::Button>(L + "sitGridLayout")) sitBtnArr.emplace_back(s);
    customersNum_Nbtn = combutton(L + "customersNum_Nbtn", L + "customersNum_max");
    customersNumUpGoldNum_text = text(L + "customersNum_Nbtn/customersNumUpGoldNum_text");
    time_Text = text(L + "time_Text");
    timeFill_img = image(L + "timeFill_img");
    TimeUp_Nbtn = combutton(L + "TimeUp_Nbtn", L + "TimeUp_max");
    UpTimeNum_text = text(L + "TimeUp_Nbtn/UpTimeNum_text");
    UpRoom_Nbtn = combutton(L + "UpRoom_Nbtn", L + "UpRoom_max");
    UpRoom_text = text(L + "UpRoom_Nbtn/UpRoom_text");
    UpRoomGold_text = text(L + "UpRoom_Nbtn/UpRoomGold_text");
    star_obj = object(L + "UpRoom_Nbtn/star_obj");
    star_Text = text(L + "UpRoom_Nbtn/star_obj/star_Text");
    upLvEffHolder = object(L + "upLvEffHolder");
    upLvEff = particle(L + "upLvEffHolder/upLvEff");
    upLv2Eff = particle(L + "upLv2Eff");
    unlockSitEff = particle(L + "unlockSitEff");
    upTimeEffHolder = object(L + "upTimeEffHolder");
    upTimeEff = particle(L + "upTimeEffHolder/upTimeEff");
    Close_btn = ButtonH(b.Get<ui::Button>("Close_btn"));
    ClickWorker_btn = ButtonH(b.Get<ui::Button>("ClickWorker_btn"));
    workerHide_btn = ButtonH(b.Get<ui::Button>("workerHide_btn"));
    btnicon_trans = object("workerHide_btn/btnicon_trans");
    workerAutoShow = engine::Handle<AutoShow>(b.Get<AutoShow>("workerAutoShow"));
    workerArea = object("workerAutoShow");
    workericonbg_obj = object(W + "workericonbg_obj");
    workerSpine = engine::Handle<ui::SkeletonGraphic>(b.Get<ui::SkeletonGraphic>(W + "workericonbg_obj/workerSpine"));
    wokerlv_Text = text(W + "workericonbg_obj/wokerlv_Text");
    mainUISkillName_Text = text(W + "workericonbg_obj/mainUISkillName_Text");
    mainUISkill_Text = text(W + "workericonbg_obj/mainUISkill_Text");
    mainUISkill_img = image(W + "workericonbg_obj/mainUISkill_img");
    workerLock_obj = object(W + "workerLock_obj");
    LockWokre_img = image(W + "LockWokre_img");
    CanUseWorkerTips_obj = object(W + "CanUseWorkerTips_obj");

    // These captions are the same for every shop, so they are set once here; texts that depend on
    // the shop are written by the blocks on each redraw.
    SetLang(text(L + "successRateDec_text"), 38, 7);
    SetLang(text(W + "workerLock_obj/workerLock_Text"), 25, 44);
    SetLang(text(L + "TimeUp_Nbtn/UpTime_text"), 1, 4);
    SetLang(text(L + "customersNum_Nbtn/customersNum_text"), 1, 9);
    SetLang(text(L + "priceRec_text"), 25, 1);
    SetLang(text(L + "NextLv_Text"), 25, 2);

    // The callbacks hold a handle instead of a bare this and test it first, so a click arriving
    // after the panel is gone does nothing.
    engine::Handle<StoreRoomPanel> self(this);
    OnClick(UpRoom_Nbtn, [self] {
        if (self) self->UpRoomEvent();
    });
    OnClick(customersNum_Nbtn, [self] {
        if (self) self->UpCustomersNum();
    });
    OnClick(TimeUp_Nbtn, [self] {
        if (self) self->UpRoomTime();
    });
    OnClick(Close_btn, [self] {
        if (!self) return;
        Sound(static_cast<int>(MusicEffType::M_Return));
        self->ClosePanel();
    });
    OnClick(Icon_btn, [self] {
        if (self) self->ShowDetails();
    });
    OnClick(msg_btn, [self] {
        if (self) self->ShowDetails();
    });
    OnClick(ClickWorker_btn, [self] {
        if (self) self->OpenWorker();
    });
    OnClick(workerHide_btn, [self] {
        if (self) self->ToggleWorkerArea();
    });
    // The manager area starts visible, so the first press of workerHide_btn hides it.
    RoomsUi::Display(workerArea, true);
    classRoomRightPanel.BindShop(b, "classRoomRightPanel", this);
    classRoomRightPanel.Show(false);
    SetLang(TextH(b.Get<ui::Text>("WorkerList_btn/WorkerList_Text")), 25, 9);
    OnClick(ButtonH(b.Get<ui::Button>("WorkerList_btn")), [self] {
        if (self) self->ShowWorkerList();
    });
}

// Fills the side list after making it visible. While it stays visible, ShowUI refills it on every
// full redraw.
void StoreRoomPanel::ShowWorkerList() {
    Sound(static_cast<int>(MusicEffType::M_Click));
    if (!roomSave) return;
    classRoomRightPanel.Show(true);
    classRoomRightPanel.ShowUI(*roomSave, this);
}

// A text without an index opens shop index 0.
std::shared_ptr<StoreRoomPanelData> StoreRoomPanelData::FromText(const PanelTextData& text) {
    return std::make_shared<StoreRoomPanelData>(text.Int("index", 0));
}

void StoreRoomPanel::OnShow(UIDataPtr data) {
    // When no record of the right type arrives, the last one is kept, so the panel comes back to
    // the shop it showed before; index 0 is used only if there has never been one.
    if (auto d = PanelRecord<StoreRoomPanelData>(data)) mPanelData = d;
    if (!mPanelData) mPanelData = std::make_shared<StoreRoomPanelData>(0);
    classRoomRightPanel.Show(false);
    if (AutoShow* a = workerAutoShow.get()) a->OnShow();
    // ChangeWorker turns this hint on and leaves it on, so a new show has to start by hiding it.
    RoomsUi::Display(incomeUp_obj, false);
    Sound(static_cast<int>(MusicEffType::M_panelClick));
    roomSave = Mgr().GetShopRoomData_toIndex(Index(), -1);
    if (!roomSave) {
        // A shop that is not built has nothing to show: the panel closes again.
        engine::Log::Error("当前升级的商店不存在" + std::to_string(Index()));
        ClosePanel();
        return;
    }
    // This row holds for the whole show. The stage row below does not: LevelBlock and UpRoomEvent
    // read it again as the level rises.
    ShopRoomBasic_Proper = StoreAreaBasic_DataGetter::GetDataByID(roomSave->id);
    SetLang(shopName3_Text, ShopRoomBasic_Proper.OutletNameID);
    ShopRoomStage_Proper = StoreAreaStage_DataGetter::GetDataBySameID(roomSave->id, Stage(roomSave->roomLevel));
    // Shown for now; WorkerBlock, run through ShowUI below, hides it again when this shop has no
    // manager to offer.
    RoomsUi::Display(ClickWorker_btn, true);
    Scene().MoveCameOnPanel("LookShopRoomPos", Index(), -1);
    ShowUI();
    if (!roomSave) return;
    // The task pointer goes to a button only if the task's first condition key is this shop's id
    // and its type is one of the three upgrades below. A task for another shop, of another type or
    // without keys hides the pointer.
    const auto& keys = TaskManager::Inst()->Task_proper.ConditionKey;
    if (!keys.empty() && keys[0] == roomSave->id) {
        switch (TaskManager::taskTipsType) {
            case TaskType::addRoomTime:
                if (TimeUp_Nbtn) TipsMgr::Inst()->SetTaskTipsUiPos(TimeUp_Nbtn.get());
                break;
            case TaskType::addCusNum:
                if (customersNum_Nbtn) TipsMgr::Inst()->SetTaskTipsUiPos(customersNum_Nbtn.get());
                break;
            case TaskType::UpShoopRoom:
                if (UpRoom_Nbtn) TipsMgr::Inst()->SetTaskTipsUiPos(UpRoom_Nbtn.get());
                break;
            default: TipsMgr::Inst()->HideTaskTipsUi(); break;
        }
    } else {
        TipsMgr::Inst()->HideTaskTipsUi();
    }
    // OnHide undoes this and the gold brick display. The flag that allows it is set last, after
    // both have been done.
    Vantor::Served<IScreens>::Get().HideUI("MainMenuPanel");
    if (TopmostPanel* top = TopmostPanel::Live()) top->ShowGoldBrick();
    coversHud_ = true;
}

void StoreRoomPanel::OnHide() {
    // Only a show that got as far as covering the HUD gives it back.
    if (!coversHud_) return;
    // Cleared before the HUD is given back, so a second hide in a row does nothing.
    coversHud_ = false;
    Vantor::Served<IScreens>::Get().ShowUI("MainMenuPanel");
    if (TopmostPanel* top = TopmostPanel::Live()) top->HideGoldBrick();
}

// Gold can change while the panel is open, so the button states are refreshed a little more than
// once a second. Only ButtonsBlock runs, which spares the textures and the manager's portrait a
// reload.
void StoreRoomPanel::Update() {
    curtime += engine::Time::deltaTime();
    if (curtime <= 1) return;
    curtime = 0;
    if (roomSave && Shown(LeftPanel_obj)) ButtonsBlock();
}

// The order counts. LevelBlock sets the home manager that WorkerBlock falls back on, TimeBlock
// loads the row TimeButton reads, and WorkerBlock loads the manager's save and level row, so
// ButtonsBlock has to come last.
void StoreRoomPanel::ShowUI() {
    if (!roomSave) return;
    LevelBlock();
    SeatBlock();
    TimeBlock();
    WorkerBlock();
    ButtonsBlock();
    // An open list follows the room (a card's manager may just have been assigned or levelled).
    if (classRoomRightPanel.IsShown()) classRoomRightPanel.ShowUI(*roomSave, this);
}

// Expects roomSave to be set, like the other blocks; their callers test it first.
void StoreRoomPanel::LevelBlock() {
    const int level = roomSave->roomLevel;
    const int s = Stage(level);
    ShopRoomStage_Proper = StoreAreaStage_DataGetter::GetDataBySameID(roomSave->id, s);
    ResMgr* res = ResMgr::Inst();
    if (ui::Image* i = icon_img.get()) i->sprite = res->LoadTexture("RoomLevelIcon" + std::to_string(Chapter()), ShopRoomStage_Proper.ImageName);
    // Folder and file both carry the chapter: shop 3 in chapter 2 loads "roomIcon2_3" from
    // "RoomIcon2".
    if (ui::Image* i = roomIcon3_img.get())
        i->sprite = res->LoadTexture("RoomIcon" + std::to_string(Chapter()), engine::Format("roomIcon{0}_{1}", Chapter(), roomSave->id));
    SetLang(shopLvName_Text, ShopRoomStage_Proper.TierNameID);
    SetLang(shopLvDec_Text, ShopRoomStage_Proper.TierDescID);
    SetText(price_text, ::Display(Vantor::SkillBonusMgr::Inst()->GetShopRoomRevenue(roomSave->id, false)));
    // The bar shows progress within the current ten: level 37 fills 0.7. A level divisible by ten
    // shows a full bar, not an empty one, so 40 fills 1.0.
    const int d = level % 10;
    SetFill(LevFilled_Img, d == 0 ? 1.0f : d / 10.0f);
    SetText(Level_Text, "Lv." + std::to_string(level));
    // Level 100 is the cap, the same limit as in LevelButton and UpRoomEvent. With no further
    // level to gain from, the income row is hidden.
    if (level >= 100) {
        SetFill(LevFilled_Img, 1);
        RoomsUi::Display(incomeGroup, false);
    } else {
        RoomsUi::Display(incomeGroup, true);
        SetText(income_Text, "+" + ::Display(ShopRoomStage_Proper.AdvancePrice));
    }
    // Puts the home manager in place as the default; WorkerBlock replaces it with the assigned
    // manager's row when shopMgrId is set.
    worker_proper = HomeManager(roomSave->id);
    const float rate = Vantor::SkillBonusMgr::Inst()->GetShoppingProb(roomSave->id, Chapter());
    SetText(successRate_text, FloatText(rate) + "%");
    // The limit itself still counts as low: a rate of 65 gets redColor, 65.5 gets greedColor.
    SetColor(successRate_text, rate > 65 ? StringNameMgr::greedColor : StringNameMgr::redColor);
}

void StoreRoomPanel::SeatBlock() {
    // MaxCapacity decides how many seat buttons are visible, customersLv how many of them can be
    // pressed. With 8 and 3, eight are shown and the first three respond.
    const int max = ShopRoomBasic_Proper.MaxCapacity;
    // The loop below runs over the buttons, not the capacity, so a shortage is logged and the
    // surplus seats are simply not drawn.
    if (max > static_cast<int>(sitBtnArr.size()))
        engine::Log::Error("座位按钮不足：" + std::to_string(max) + " > " + std::to_string(sitBtnArr.size()));
    for (size_t i = 0; i < sitBtnArr.size(); ++i) {
        const int k = static_cast<int>(i);
        RoomsUi::Display(sitBtnArr[i], k < max);
        if (ui::Button* btn = sitBtnArr[i].get()) btn->setInteractable(k < roomSave->customersLv);
    }
    if (engine::GameObject* g = sitGridLayout.get())
        if (auto* grid = g->GetComponent<ui::GridLayoutGroup>()) {
            // Four seats are spread widest and must be tested before the general case under 7. A
            // capacity of 7, or above 8, leaves the grid's spacing as it was.
            if (max == 4) grid->spacing = {65, 13};
            else if (max == 8) grid->spacing = {20, 13};
            else if (max < 7) grid->spacing = {28, 13};
        }
    // The number shown is customersNum, while the seats above follow customersLv.
    SetText(sitName_Text, LanguageMgr::GetTranstionStr(25, 4) + ":" + std::to_string(roomSave->customersNum));
}

void StoreRoomPanel::TimeBlock() {
    // Kept in a member because TimeButton takes its cap from this row on every refresh.
    shopRoomTime_Proper = ShoppingTime_DataGetter::GetDataByID(roomSave->id);
    const int max = shopRoomTime_Proper.MaxLevel;
    // Level 5 of 20 fills 0.25. A row without levels shows a full bar and avoids a division by
    // zero.
    SetFill(timeFill_img, max > 0 ? static_cast<float>(roomSave->CurTimeLv) / max : 1.0f);
    SetText(UpTimeNum_text, ::Display(GlobalMethod::Multiplication(roomSave->upTimeGold, PriceFactor())));
    SetText(time_Text, engine::ToString(Vantor::SkillBonusMgr::Inst()->GetShopRoomTime(*roomSave), "0.0") + "s");
}

void StoreRoomPanel::WorkerBlock() {
    // Whichever shop is on display, managers are offered only once this fixed lookup finds a save.
    const bool offered = Mgr().GetShopRoomData_toIndex(1, 1) != nullptr;
    // A shop no manager row belongs to has no manager to offer: the controls go, rather than
    // pointing at another shop's manager.
    const bool hasManager = roomSave->shopMgrId > 0;
    if (!offered || (!hasManager && !worker_proper)) {
        RoomsUi::Display(ClickWorker_btn, false);
        RoomsUi::Display(workerHide_btn, false);
        RoomsUi::Display(workerArea, false);
        return;
    }
    RoomsUi::Display(ClickWorker_btn, true);
    RoomsUi::Display(workerHide_btn, true);
    // No manager is assigned yet: the greyed portrait of the home manager is shown, with a hint if
    // there is gold enough to unlock him. worker_proper cannot be null here, because the return
    // above took that case.
    if (!hasManager) {
        RoomsUi::Display(workericonbg_obj, false);
        RoomsUi::Display(workerLock_obj, true);
        RoomsUi::Display(LockWokre_img, true);
        if (ui::Image* i = LockWokre_img.get())
            i->sprite = ResMgr::Inst()->LoadTexture("WorkerLock", engine::Format("workerGray{0}", worker_proper->ID));
        RoomsUi::Display(CanUseWorkerTips_obj, Mgr().CheckGold(UnlockPrice(*worker_proper), false));
        return;
    }
    RoomsUi::Display(workericonbg_obj, true);
    RoomsUi::Display(CanUseWorkerTips_obj, false);
    RoomsUi::Display(workerLock_obj, false);
    RoomsUi::Display(LockWokre_img, false);
    // From here on worker_proper is the assigned manager, so OpenWorker opens that one and not the
    // home manager.
    worker_proper = &Worker_DataGetter::GetDataByID(roomSave->shopMgrId);
    workerSave = Mgr().GetWorkerSave(roomSave->shopMgrId);
    if (!workerSave) return;
    // Stages are saved from 1 but rows count from 0, so stage 1 reads row 0.
    workerLevel_proper = WorkerLevel_DataGetter::GetDataBySameID(workerSave->id, workerSave->stageLv - 1);
    const auto& skill = WorkerSkill_DataGetter::GetDataByID(workerLevel_proper.Skill1ID);
    SetLang(mainUISkillName_Text, skill.name);
    if (ui::Image* i = mainUISkill_img.get()) i->sprite = ResMgr::Inst()->LoadTexture("WorkerSkill", skill.icon);
    SetText(mainUISkill_Text, GetWorkerSkillSign::SetSkillText2(workerLevel_proper.Skill1ID, workerSave->Skill1Effect()));
    // ShowUI runs after many changes, and reloading the skeleton every time would restart the idle
    // animation. It is loaded only when the manager differs from the last one loaded.
    if (loadedSkeletonId != worker_proper->ID) {
        if (ui::SkeletonGraphic* sk = workerSpine.get()) {
            if (auto* helper = sk->gameObject()->GetComponent<SpineHelp_SkeletonGraphic>())
                helper->LoadSkeletonData(worker_proper->spineName, worker_proper->spineName);
            sk->animationState().SetAnimation(0, "idle", true);
        }
        loadedSkeletonId = worker_proper->ID;
    }
}

void StoreRoomPanel::ButtonsBlock() {
    // workerSave can still hold the manager of a shop shown earlier, so shopMgrId has to be tested
    // along with it.
    if (roomSave->shopMgrId > 0 && workerSave) {
        RoomsUi::Display(CanUseWorkerTips_obj, false);
        SetText(wokerlv_Text, engine::Format("LV\n<size=25>{0}</size>", workerSave->lv));
        // Written again here because the effect can grow with the manager's level.
        SetText(mainUISkill_Text, GetWorkerSkillSign::SetSkillText2(workerLevel_proper.Skill1ID, workerSave->Skill1Effect()));
    } else if (worker_proper) {
        RoomsUi::Display(CanUseWorkerTips_obj, Mgr().CheckGold(UnlockPrice(*worker_proper), false));
    }
    CapacityButton();
    TimeButton();
    LevelButton();
}

void StoreRoomPanel::CapacityButton() {
    const int L = roomSave->customersLv;
    // The cap is tested first, so row L below is not asked for once the capacity is reached.
    if (L >= ShopRoomBasic_Proper.MaxCapacity) {
        SetLook(customersNum_Nbtn, Look::Max);
        TopUp(customersNum_Nbtn, nullptr);
        return;
    }
    // Row L - 1 holds the price for leaving the current seat level, row L the shop level the next
    // one requires. At customersLv 3 the price comes from row 2 and the requirement from row 3.
    const auto& cur = ShelfUnlock_DataGetter::GetDataBySameID(roomSave->id, L - 1);
    const auto& next = ShelfUnlock_DataGetter::GetDataBySameID(roomSave->id, L);
    SetText(customersNumUpGoldNum_text, ::Display(cur.UpgradeExpense));
    // The shop's level is too low, which gold cannot change, so the button goes grey without a
    // top-up offer.
    if (roomSave->roomLevel < next.UnlockZoneLv) {
        SetLook(customersNum_Nbtn, Look::Gray);
        TopUp(customersNum_Nbtn, nullptr);
    } else if (Mgr().CheckGold(cur.UpgradeExpense, false)) {
        SetLook(customersNum_Nbtn, Look::Normal);
        TopUp(customersNum_Nbtn, nullptr);
    } else {
        SetLook(customersNum_Nbtn, Look::Gray);
        // Gold is all that is missing here, so the price goes to the top-up.
        TopUp(customersNum_Nbtn, &cur.UpgradeExpense);
    }
}

// Relies on TimeBlock having loaded this shop's time row. Unlike the other two upgrade buttons,
// this one never offers a top-up.
void StoreRoomPanel::TimeButton() {
    if (roomSave->CurTimeLv >= shopRoomTime_Proper.MaxLevel) {
        SetLook(TimeUp_Nbtn, Look::Max);
        return;
    }
    const bool can = Mgr().CheckGold(GlobalMethod::Multiplication(roomSave->upTimeGold, PriceFactor()), false);
    SetLook(TimeUp_Nbtn, can ? Look::Normal : Look::Gray);
}

void StoreRoomPanel::LevelButton() {
    if (roomSave->roomLevel >= 100) {
        SetLook(UpRoom_Nbtn, Look::Max);
        TopUp(UpRoom_Nbtn, nullptr);
        return;
    }
    // A 9 at the end means the next upgrade completes a ten, for example 29 to 30. That step has
    // its own caption and may require mall stars as well as gold.
    const int d = roomSave->roomLevel % 10;
    SetLang(UpRoom_text, 1, d == 9 ? 8 : 4);
    const engine::BigInteger price = GlobalMethod::Multiplication(roomSave->upRoomGold, PriceFactor());
    SetText(UpRoomGold_text, ::Display(price));
    if (d == 9) {
        // The stage row is the one LevelBlock read last, so LevelBlock must run after a level
        // change and before this. A requirement of 0 hides the star.
        const int need = ShopRoomStage_Proper.AdvanceStar;
        RoomsUi::Display(star_obj, need > 0);
        SetText(star_Text, std::to_string(need));
        const Vantor::ConstMgr& k = Vantor::ConstMgr::Get();
        // Missing stars end the method before gold is looked at, because no amount of gold would
        // allow this step.
        if (!Mgr().CheckMallStar(need)) {
            SetColor(star_Text, k.color_red);
            SetLook(UpRoom_Nbtn, Look::Gray);
            TopUp(UpRoom_Nbtn, nullptr);
            return;
        }
        SetColor(star_Text, k.color_blue);
    } else {
        RoomsUi::Display(star_obj, false);
        TopUp(UpRoom_Nbtn, nullptr);
    }
    if (Mgr().CheckGold(price, false)) {
        SetLook(UpRoom_Nbtn, Look::Normal);
        TopUp(UpRoom_Nbtn, nullptr);
    } else {
        SetLook(UpRoom_Nbtn, Look::Gray);
        // A top-up is offered only for the step that completes a ten; for the other levels it was
        // already closed above.
        if (d == 9) TopUp(UpRoom_Nbtn, &price);
    }
}

// Returns true only if the level was raised. The sound and the hiding of the task pointer happen
// even when the upgrade is refused.
bool StoreRoomPanel::UpRoomEvent() {
    Sound(static_cast<int>(MusicEffType::M_Up));
    if (TaskManager::taskTipsType == TaskType::UpShoopRoom) TipsMgr::Inst()->HideTaskTipsUi();
    if (!roomSave || roomSave->roomLevel >= 100) return false;
    // The button's look can be about a second old, so stars and gold are tested afresh before
    // anything is changed.
    const int d = roomSave->roomLevel % 10;
    if (d == 9 && !Mgr().CheckMallStar(ShopRoomStage_Proper.AdvanceStar)) return false;
    if (!Mgr().CheckGold(GlobalMethod::Multiplication(roomSave->upRoomGold, PriceFactor()), true)) return false;
    Mgr().UpShopRoomLevel(Index(), -1);
    // The loaded mall's hub; a panel shown without a mall (its tests) changes the save alone.
    if (RoomMgrController* hub = RoomMgrController::Existing()) hub->UpdateRoomLevel(RoomType::ShopRoom, roomSave->id - 1);
    // Read from the save after the upgrade: 29 has become 30, so 0 here means a ten was just
    // completed.
    const int nd = roomSave->roomLevel % 10;
    if (nd == 0) {
        // Completing a ten pays PromoteStoreLevel mall stars; the details panel adds up the same
        // amounts from the level.
        Mgr().SetMallStar(ShopRoomBasic_Proper.PromoteStoreLevel, -1);
        ShopRoomStage_Proper = StoreAreaStage_DataGetter::GetDataBySameID(roomSave->id, Stage(roomSave->roomLevel));
        Play(upLv2Eff);
        if (WorkerAreaShown())
            if (AutoShow* a = workerAutoShow.get()) a->OnHide();
    }
    // ButtonsBlock is needed as well as LevelBlock: a new shop level can unlock the next seat, and
    // the next price differs.
    LevelBlock();
    ButtonsBlock();
    Scene().Effect("UpShopRoomEff", Index());
    // The effect moves along the level bar at 30 units per level: 34 puts it at 120, and a
    // completed ten at 300, the full end.
    if (engine::GameObject* h = upLvEffHolder.get())
        h->transform()->setLocalPosition({nd == 0 ? 300.0f : nd * 30.0f, 0, 0});
    Play(upLvEff);
    return true;
}

bool StoreRoomPanel::UpCustomersNum() {
    Sound(static_cast<int>(MusicEffType::M_Click));
    if (TaskManager::taskTipsType == TaskType::addCusNum) TipsMgr::Inst()->HideTaskTipsUi();
    if (!roomSave) return false;
    // The cap comes before the table lookups for the same reason as in CapacityButton, and the
    // rows are chosen the same way; the two must agree or the button would promise what the click
    // refuses.
    const int L = roomSave->customersLv;
    if (L >= ShopRoomBasic_Proper.MaxCapacity) return false;
    if (roomSave->roomLevel < ShelfUnlock_DataGetter::GetDataBySameID(roomSave->id, L).UnlockZoneLv) return false;
    if (!Mgr().CheckGold(ShelfUnlock_DataGetter::GetDataBySameID(roomSave->id, L - 1).UpgradeExpense, true)) return false;
    Mgr().UpCustomersNum(*roomSave);
    ShowUI();
    // The shop in the scene is told only if a mall is loaded and has a shop at this index; the
    // save has already changed either way.
    if (ShopRoom* shop = ShopRoomMgr::Existing() ? ShopRoomMgr::Existing()->At(Index()) : nullptr) shop->UpCustomersNum();
    Scene().Effect("UpShopRoomCusoms", Index());
    // Going from 3 seats to 4 opens the button at index 3, so the new level less one is the seat
    // just opened. The bounds test covers a capacity larger than the number of buttons.
    const int opened = roomSave->customersLv - 1;
    if (opened >= 0 && opened < static_cast<int>(sitBtnArr.size()))
        if (ui::UIParticleSystem* e = unlockSitEff.get())
            if (ui::Button* seat = sitBtnArr[static_cast<size_t>(opened)].get())
                e->transform()->setPosition(seat->transform()->position());
    Play(unlockSitEff);
    if (WorkerAreaShown())
        if (AutoShow* a = workerAutoShow.get()) a->OnHide();
    return true;
}

// Pays starsEach at a quarter, half, three quarters and all of maxLevel, and returns what was
// paid, 0 if nothing was due. With maxLevel 10 the marks are 2.5, 5, 7.5 and 10, so levels 3, 5, 8
// and 10 pay.
int StoreRoomPanel::GrantTimeMilestones(Vantor::ClassRoomSave& save, int maxLevel, int starsEach) {
    // The flags are created on first use, and a list that is too short is lengthened with false,
    // so milestones already paid stay paid.
    if (!save.upTimeAddStar) save.upTimeAddStar = std::vector<bool>(4, false);
    auto& flags = *save.upTimeAddStar;
    if (flags.size() < 4) flags.resize(4, false);
    const float L = static_cast<float>(save.CurTimeLv);
    const float M = static_cast<float>(maxLevel);
    const float marks[4] = {0.25f * M, 0.5f * M, 0.75f * M, M};
    // One milestone per upgrade, the first one due; a level that reaches several pays the
    // others on the next upgrades (the data keeps MaxLevel at 5 or more, so none is left over).
    for (size_t k = 0; k < 4; ++k) {
        // The flag is what prevents a second payment: the level stays above a mark once it has
        // passed it, so the level alone could not tell.
        if (flags[k] || L < marks[k]) continue;
        flags[k] = true;
        Mgr().SetMallStar(starsEach, -1);
        return starsEach;
    }
    return 0;
}

bool StoreRoomPanel::UpRoomTime() {
    Sound(static_cast<int>(MusicEffType::M_upTime));
    if (TaskManager::taskTipsType == TaskType::addRoomTime) TipsMgr::Inst()->HideTaskTipsUi();
    if (!roomSave) return false;
    // Read again here, so the cap check does not depend on an earlier TimeBlock.
    shopRoomTime_Proper = ShoppingTime_DataGetter::GetDataByID(roomSave->id);
    if (roomSave->CurTimeLv >= shopRoomTime_Proper.MaxLevel) return false;
    if (!Mgr().CheckGold(GlobalMethod::Multiplication(roomSave->upTimeGold, PriceFactor()), true)) return false;
    Mgr().UpShopRoomTime(Index(), -1);
    const int max = shopRoomTime_Proper.MaxLevel;
    // Turns the effect clockwise round the time ring to the end of the filled part: level 5 of 20
    // gives -90 degrees.
    if (engine::GameObject* h = upTimeEffHolder.get())
        h->transform()->setLocalEulerAngles({0, 0, -(max > 0 ? static_cast<float>(roomSave->CurTimeLv) / max : 1.0f) * 360.0f});
    Play(upTimeEff);
    // Must follow the upgrade, because it compares the save's new time level with the marks.
    GrantTimeMilestones(*roomSave, max, ShopRoomBasic_Proper.StageReward);
    ShowUI();
    return true;
}

// Called by the manager panel after each change of that manager, both unlocking and levelling. A
// shop that already has and shows a manager needs just a redraw.
void StoreRoomPanel::ChangeWorker(const Vantor::WorkerSave& worker) {
    if (!roomSave) return;
    if (roomSave->shopMgrId > 0 && Shown(workericonbg_obj)) {
        ShowUI();
        return;
    }
    if (roomSave->shopMgrId != 1) {
        // Set before the ShowUI at the end, because WorkerBlock chooses between the lock and the
        // portrait by shopMgrId.
        roomSave->shopMgrId = worker.id;
        RoomsUi::Display(incomeArrowUp_obj, true);
        RoomsUi::Display(incomeArrowDown_obj, false);
        // The gain shown is the new manager's main skill effect. It stays visible until the next
        // OnShow.
        SetText(incomeUp_Text, GetWorkerSkillSign::SetSkillText(2, worker.Skill1Effect()));
        RoomsUi::Display(incomeUp_obj, true);
        workerSave = Mgr().GetWorkerSave(worker.id);
        if (ShopRoom* shop = ShopRoomMgr::Existing() ? ShopRoomMgr::Existing()->At(Index()) : nullptr) shop->UnlockWorker();
        Scene().ChangeShopCol(Index());
    }
    ShowUI();
}

bool StoreRoomPanel::WorkerAreaShown() const { return Shown(workerArea); }

void StoreRoomPanel::ToggleWorkerArea() {
    const bool show = !WorkerAreaShown();
    RoomsUi::Display(workerArea, show);
    // The arrow is flipped by a negative vertical scale while the area is hidden.
    if (engine::GameObject* arrow = btnicon_trans.get()) arrow->transform()->setLocalScale({1, show ? 1.0f : -1.0f, 1});
    if (show)
        if (AutoShow* a = workerAutoShow.get()) a->OnShow();
}

void StoreRoomPanel::ShowDetails() {
    Sound(static_cast<int>(MusicEffType::M_Click));
    // The details panel gets the save itself, not copied figures, and works its numbers out when
    // it is shown.
    if (roomSave) Vantor::UIMgr::Inst()->ShowUI<StoreRoomPanel_Details>(std::make_shared<ClassRoomDetailsPanelData>(roomSave));
}

void StoreRoomPanel::OpenWorker() {
    if (!worker_proper) return;
    // The id is copied because LevelBlock and WorkerBlock repoint worker_proper while the manager
    // panel may still be open. The callback looks the save up when it runs, since a manager not
    // yet owned may have none when the panel opens.
    const int id = worker_proper->ID;
    engine::Handle<StoreRoomPanel> self(this);
    Vantor::UIMgr::Inst()->ShowUI<StoreManagerInfoPanel>(std::make_shared<WorkerInfoPanelData>(id, [self, id] {
        if (!self) return;
        if (auto w = Mgr().GetWorkerSave(id)) self->ChangeWorker(*w);
    }));
}

// Gives the guide the real button under the level button, or null when it was not bound.
ui::Button* StoreRoomPanel::Guide_GetUI1() { return UpRoom_Nbtn ? UpRoom_Nbtn->button() : nullptr; }
ui::Button* StoreRoomPanel::Guide_GetUI2() { return customersNum_Nbtn ? customersNum_Nbtn->button() : nullptr; }

// Copies the caption and price as they stand on the level button, so LevelButton must have filled
// them. Either target may be null and is then skipped.
void StoreRoomPanel::Guide_SetUpBtnText(ui::Text* upText, ui::Text* numText) {
    if (upText) upText->text = GetText(UpRoom_text);
    if (numText) numText->text = GetText(UpRoomGold_text);
}

// ---- details --------------------------------------------------------------------------------

std::vector<Vantor::WidgetDecl> StoreRoomPanel_Details::Widgets() {
    using Vantor::Widget;
    return {Widget<ui::Text>("Title_Text"),       Widget<ui::Text>("head1_Text"),  Widget<ui::Text>("head2_Text"),
            Widget<ui::Text>("head3_Text"),       Widget<ui::Text>("prob1_Text"),  Widget<ui::Text>("prob2_Text"),
            Widget<ui::Text>("prob3_Text"),       Widget<ui::Button>("CloseBtn_Btn"), Widget<ui::Button>("BG_btn"),
            Vantor::List<DetailsItem>("detailsItemList", kRows)};
}

void StoreRoomPanel_Details::OnInit() {
    Vantor::PanelBinder b(*this, Widgets());
    SetLang(TextH(b.Get<ui::Text>("Title_Text")), 38, 1);
    SetLang(TextH(b.Get<ui::Text>("head1_Text")), 38, 2);
    SetLang(TextH(b.Get<ui::Text>("head2_Text")), 38, 3);
    SetLang(TextH(b.Get<ui::Text>("head3_Text")), 38, 4);
    prob1_Text = TextH(b.Get<ui::Text>("prob1_Text"));
    prob2_Text = TextH(b.Get<ui::Text>("prob2_Text"));
    prob3_Text = TextH(b.Get<ui::Text>("prob3_Text"));
    engine::Handle<StoreRoomPanel_Details> self(this);
    // One handler serves both the close button and the background, so a press outside the window
    // closes it too.
    auto close = [self] {
        if (!self) return;
        Sound(static_cast<int>(MusicEffType::M_Return));
        self->ClosePanel();
    };
    OnClick(ButtonH(b.Get<ui::Button>("CloseBtn_Btn")), close);
    OnClick(ButtonH(b.Get<ui::Button>("BG_btn")), close);
    rows = b.ChildObjects("detailsItemList");
}

void StoreRoomPanel_Details::OnShow(UIDataPtr data) {
    // Data of another type leaves the earlier save in place; with no save at all, the panel opens
    // without filling its rows.
    if (auto d = std::dynamic_pointer_cast<ClassRoomDetailsPanelData>(data)) roomSave = d->roomSave;
    Sound(static_cast<int>(MusicEffType::M_panelClick));
    if (!roomSave) return;
    const auto& basic = StoreAreaBasic_DataGetter::GetDataByID(roomSave->id);
    SetText(prob1_Text, GlobalMethod::Inst()->NumberExtension(Vantor::SkillBonusMgr::Inst()->GetShopRoomRevenue(roomSave->id, true)));
    SetText(prob2_Text, FloatText(Vantor::SkillBonusMgr::Inst()->GetShoppingProb(roomSave->id, -1)) + "%");
    // Stars earned from level upgrades so far, one payment per completed ten. The division drops
    // the remainder: at level 37 with 2 stars per ten it shows 2 * 3 = 6.
    SetText(prob3_Text, std::to_string(basic.PromoteStoreLevel * (roomSave->roomLevel / 10)));
    // The row's position tells the item which detail to show. Rows beyond kRows, and children
    // without a DetailsItem, are left alone.
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kRows); ++i)
        if (auto* item = rows[i]->GetComponent<DetailsItem>()) item->OnInit(*roomSave, static_cast<int>(i));
}
