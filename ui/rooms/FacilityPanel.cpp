/*
 * Shows one facility, the canteen or the toilets as kind_ says, and sells its items, seats and
 * service time. OnShow fetches the save record into roomSave, and ShowUI redraws the item entries,
 * the buttons, the seats and the time ring from it. A tap on an entry goes through ChooseItem,
 * which moves curChooseIndex and redraws the buttons for that item. Each purchase follows the same
 * path: check the limits, take the gold, change the save, redraw, then play the effects. Update
 * places the task hint shortly after opening and keeps the sales buttons in position.
 */
#include "ui/rooms/FacilityPanel.h"

#include "agents/AgentTypes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/audio/AudioMgr.h"
#include "framework/helpers/ImageExtension.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/AutoShow.h"
#include "mall/events/TaskManager.h"
#include "mall/rooms/RoomMgrController.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/SkillBonusMgr.h"
#include "player/TipsMgr.h"
#include "ui/IScreens.h"
#include "ui/hud/TopmostPanel.h"
#include "ui/rooms/IRoomScene.h"

using namespace RoomsUi;
using Vantor::TaskManager;
using Vantor::TipsMgr;
namespace ui = engine::ui;
namespace FR = FacilityRules;

namespace {
std::string Num(const engine::BigInteger& n) { return GlobalMethod::Inst()->NumberExtension(n); }
IRoomScene& Scene() { return Vantor::Served<IRoomScene>::Get(); }
std::string Item(int i) { return "IconLayout_trans/toletsItem" + std::to_string(i); }
// The loaded mall's hub; a panel shown without a mall (its tests) changes the save alone.
void Hub(bool sit, RoomType kind, int index) {
    RoomMgrController* hub = RoomMgrController::Existing();
    if (!hub) return;
    if (sit) hub->UnlockRoomSit(kind, index);
    else hub->UpdateRoomLevel(kind, index);
}
// Copies the position and not the parent, so an effect can stay under its own holder while it
// plays over any entry. Does nothing when either side is missing.
void MoveTo(engine::GameObject* what, const ObjectH& where) {
    if (what && where) what->transform()->setPosition(where->transform()->position());
}
}  // namespace

// ---- stall entry -------------------------------------------------------------------------------

void FacilityItem::Bind(Vantor::PanelBinder& b, const std::string& p, FacilityPanelBase* panel) {
    // The entry keeps a plain pointer to its panel, and the click handler keeps one to the entry.
    // The entry must therefore stay at the same address while its button exists.
    panel_ = panel;
    root = ObjectH(b.Object(p));
    up_obj = ObjectH(b.Object(p + "/up_obj"));
    lv_obj = ObjectH(b.Object(p + "/lv_obj"));
    lv_text = TextH(b.Get<ui::Text>(p + "/lv_obj/lv_text"));
    canUnlock_obj = ObjectH(b.Object(p + "/canUnlock_obj"));
    lock_obj = ImageH(b.Get<ui::Image>(p + "/lock_obj"));
    lovkIcon_obj = ObjectH(b.Object(p + "/lovkIcon_obj"));
    choose_obj = ObjectH(b.Object(p + "/choose_obj"));
    max_obj = ObjectH(b.Object(p + "/max_obj"));
    icon_img = ImageH(b.Get<ui::Image>(p + "/icon_img"));
    choose_btn = ButtonH(b.Get<ui::Button>(p + "/choose_btn"));
    OnClick(choose_btn, [this] { Tap(); });
}

void FacilityItem::OnInit(const FR::Record& record, int i) {
    // Every full refresh drops the guide mark; SetTaskTips sets it again only when it places the
    // hint.
    guide = false;
    roomSave = record;
    index = i;
    // Rows are indexed by level minus one, so an item at level 3 reads row 2. A locked item has
    // level 0 and asks for row -1.
    CanteenUp_Proper = FR::Prop(record.kind, i, FR::LevelOf(record, i) - 1);
    if (ui::Image* img = icon_img.get()) img->sprite = ResMgr::Inst()->LoadTexture("wcIcon", CanteenUp_Proper.icon);
}

// Puts the entry into one of its states: owned, at the top level, open for unlocking, or locked.
// The level and row are read again here because ChooseItem reaches this without going through
// OnInit.
void FacilityItem::CheckBtn(int chosen) {
    Display(choose_obj, index == chosen);
    Display(lv_obj, true);
    Display(max_obj, false);
    Vantor::PlayerDataMgr& m = Mgr();
    const int L = FR::LevelOf(roomSave, index);
    CanteenUp_Proper = FR::Prop(roomSave.kind, index, L - 1);
    const auto& row = CanteenUp_Proper;
    if (L > 0) {
        ImageExtension::SetNormal(icon_img.get());
        Display(canUnlock_obj, false);
        Display(lock_obj, false);
        Display(lovkIcon_obj, false);
        SetText(lv_text, std::to_string(L));
        if (L >= FR::MaxItemLevel(roomSave.kind)) {
            Display(up_obj, false);
            Display(max_obj, true);
            Display(lv_obj, false);
        } else {
            // The arrow appears only when both gold and stars suffice. Passing false to CheckGold
            // asks without spending, which matters because this runs on every redraw.
            Display(up_obj, m.CheckGold(row.UpNeedGold, false) && m.CheckMallStar(row.upStar));
        }
        return;
    }
    Display(up_obj, false);
    Display(lv_obj, false);
    Display(lock_obj, true);
    // MayChoose separates a locked item that can be bought next from one that cannot be chosen
    // yet. The first keeps its normal icon and shows the unlock mark if it is affordable; the
    // second turns grey with a lock.
    if (FR::MayChoose(roomSave, index)) {
        ImageExtension::SetNormal(icon_img.get());
        Display(canUnlock_obj, m.CheckGold(row.unlockGold, false) && m.CheckMallStar(row.unlockStar));
        Display(lovkIcon_obj, false);
    } else {
        ImageExtension::SetGray(icon_img.get());
        Display(canUnlock_obj, false);
        Display(lovkIcon_obj, true);
    }
}

void FacilityItem::Tap() {
    Sound(static_cast<int>(MusicEffType::M_Click));
    const TaskType hint = roomSave.kind == RoomType::canteen ? TaskType::canteen_prob : TaskType::wc_prob;
    // Only the entry that carries the hint removes it, so a tap on another item leaves the hint in
    // place.
    if (TaskManager::taskTipsType == hint && guide) TipsMgr::Inst()->HideTaskTipsUi();
    // The same test that greys an entry also decides whether its tap counts, so curChooseIndex
    // moves only to an item that may be chosen.
    if (FR::MayChoose(roomSave, index) && panel_) panel_->ChooseItem(index);
}

// ---- panel -------------------------------------------------------------------------------------

FacilityPanelBase::FacilityPanelBase(RoomType kind) : kind_(kind) {
    uiLevel = Vantor::UILevel::View;
    // Only the first hook is on; it serves Update, which runs the hint delay and the sales
    // buttons.
    SetFrameHooks(true, false, false);
}

std::vector<Vantor::WidgetDecl> FacilityPanelBase::Widgets() {
    using Vantor::Node;
    using Vantor::Widget;
    std::vector<Vantor::WidgetDecl> w{
        Node("plan1_obj"), Node("plan2_obj"), Widget<ui::Button>("Close_btn"), Widget<ui::Button>("title2_btn"),
        Widget<ui::Button>("title4_btn"), Widget<ui::Image>("icon_img"), Widget<ui::Image>("chapter1Icon_img"),
        Widget<ComButton>("UpSit_Nbtn"), Node("UpSit_max"), Node("starGroup"), Widget<ComButton>("UnlockSit_Nbtn"),
        Node("UnlockSit_max"), Widget<ComButton>("UpTime_Nbtn"), Node("UpTime_max"), Widget<ui::Image>("TimeFilled_img"),
        Vantor::Nodes("sitGroup/SitIconLayout_trans", kSeatIcons), Node("sitGroup/SitIconLayout_trans"), Vantor::Nodes("IconLayout_trans", kItems),
        Widget<AutoShow>("AutoShow_workerUiParent"), Node("AutoShow_workerUiParent/salesGroup1"),
        Node("AutoShow_workerUiParent/salesGroup2"), Widget<ui::UIParticleSystem>("unlockSitEff"), Node("upTimeEffHolder"),
        Widget<ui::UIParticleSystem>("upTimeEffHolder/upTimeEff"), Widget<ui::UIParticleSystem>("unlockEff"),
        Node("upEffHolder"), Widget<ui::UIParticleSystem>("upEffHolder/upEff")};
    for (const char* t : {"tapNum1_text", "Lv_Text", "Name_Text", "Dec_Text", "tabGoldNum_Text", "UpSit_Nbtn/UpSit_text",
                          "UpSit_Nbtn/UpSitGold_text", "starGroup/upStarNum1_Text", "starGroup/upStarNum2_Text", "sitCount_Text",
                          "UnlockSit_Nbtn/UnlockSit_text", "UnlockSit_Nbtn/UnlockSitGold_text", "UpTime_Nbtn/UpTime_text",
                          "UpTime_Nbtn/UpTimeGold_text", "Time_text", "TimeRec_Text", "title1_Text", "title2_btn/title2_Text",
                          "title3_Text", "title4_btn/title4_Text"})
        w.push_back(Widget<ui::Text>(t));
    // Each entry repeats the same set of widgets under its own path. These names must match the
    // ones FacilityItem::Bind asks for.
    for (int i = 0; i < kItems; ++i) {
        const std::string p = Item(i);
        for (const char* n : {"", "/up_obj", "/lv_obj", "/canUnlock_obj", "/lovkIcon_obj", "/choose_obj", "/max_obj"})
            w.push_back(Node(p + n));
        w.push_back(Widget<ui::Text>(p + "/lv_obj/lv_text"));
        w.push_back(Widget<ui::Image>(p + "/lock_obj"));
        w.push_back(Widget<ui::Image>(p + "/icon_img"));
        w.push_back(Widget<ui::Button>(p + "/choose_btn"));
    }
    // Each seat icon needs two children: ShowSitLevel uses the first for an owned seat and the
    // second for one still to buy.
    for (int i = 0; i < kSeatIcons; ++i) w.push_back(Vantor::Nodes("sitGroup/SitIconLayout_trans/SitIcon" + std::to_string(i), 2));
    auto add = [&w](std::vector<Vantor::WidgetDecl> more) { w.insert(w.end(), more.begin(), more.end()); };
    add(workerSceneBtn::Widgets("AutoShow_workerUiParent/cashier_SceneBtn0"));
    // Sales buttons 0 and 1 sit under group 1, the others under group 2. OnInit builds the same
    // paths, so both places must split at the same number.
    for (int k = 0; k < kSalesButtons; ++k)
        add(workerSceneBtn::Widgets(engine::Format("AutoShow_workerUiParent/salesGroup{0}/sales_SceneBtn{1}", k < 2 ? 1 : 2, k)));
    add(StoreRoomPanel_Worker::Widgets("workerPanel"));
    add(StoreRoomPanel_Right::Widgets("classRoomRightPanel"));
    return w;
}

void FacilityPanelBase::OnInit() {
    Vantor::PanelBinder b(*this, Widgets());
    auto text = [&](const std::string& p) { return TextH(b.Get<ui::Text>(p)); };
    auto object = [&](const std::string& p) { return ObjectH(b.Object(p)); };
    auto particle = [&](const std::string& p) { return ParticleH(b.Get<ui::UIParticleSystem>(p)); };
    // Ties each button to its marker object for the top level, so the marker is in place before
    // ShowBtn first sets a look.
    auto combutton = [&](const std::string& p, const std::string& marker) {
        ComButtonH c(b.Get<ComButton>(p));
        if (c) c->m_MaxLevSprite = object(marker);
        return c;
    };
    const bool plan2 = RoomUiPlan2();
    Display(object("plan1_obj"), !plan2);
    Display(object("plan2_obj"), plan2);
    tapNum1_text = text("tapNum1_text");
    Lv_Text = text("Lv_Text");
    Name_Text = text("Name_Text");
    Dec_Text = text("Dec_Text");
    tabGoldNum_Text = text("tabGoldNum_Text");
    UpSit_text = text("UpSit_Nbtn/UpSit_text");
    UpSitGold_text = text("UpSit_Nbtn/UpSitGold_text");
    upStarNum1_Text = text("starGroup/upStarNum1_Text");
    upStarNum2_Text = text("starGroup/upStarNum2_Text");
    starGroup = object("starGroup");
    sitCount_Text = text("sitCount_Text");
    UnlockSitGold_text = text("UnlockSit_Nbtn/UnlockSitGold_text");
    UpTimeGold_text = text("UpTime_Nbtn/UpTimeGold_text");
    Time_text = text("Time_text");
    title1_Text = text("title1_Text");
    title3_Text = text("title3_Text");
    icon_img = ImageH(b.Get<ui::Image>("icon_img"));
    chapter1Icon_img = ImageH(b.Get<ui::Image>("chapter1Icon_img"));
    TimeFilled_img = ImageH(b.Get<ui::Image>("TimeFilled_img"));
    UpSit_Nbtn = combutton("UpSit_Nbtn", "UpSit_max");
    UnlockSit_Nbtn = combutton("UnlockSit_Nbtn", "UnlockSit_max");
    UpTime_Nbtn = combutton("UpTime_Nbtn", "UpTime_max");
    SitIconLayout_trans = object("sitGroup/SitIconLayout_trans");
    for (engine::GameObject* s : b.ChildObjects("sitGroup/SitIconLayout_trans")) SitIconList.emplace_back(s);
    AutoShow_workerUiParent = engine::Handle<AutoShow>(b.Get<AutoShow>("AutoShow_workerUiParent"));
    salesGroup1 = object("AutoShow_workerUiParent/salesGroup1");
    salesGroup2 = object("AutoShow_workerUiParent/salesGroup2");
    unlockSitEff = particle("unlockSitEff");
    upTimeEffHolder = object("upTimeEffHolder");
    upTimeEff = particle("upTimeEffHolder/upTimeEff");
    unlockEff = particle("unlockEff");
    upEffHolder = object("upEffHolder");
    upEff = particle("upEffHolder/upEff");
    // The entries are bound once here and refilled on each ShowUI; binding again would be needed
    // only for new widgets.
    for (int i = 0; i < kItems; ++i) propList[i].Bind(b, Item(i), this);
    cashier_SceneBtn[0].Bind(b, "AutoShow_workerUiParent/cashier_SceneBtn0", this);
    for (int k = 0; k < kSalesButtons; ++k)
        sales_SceneBtn[k].Bind(b, engine::Format("AutoShow_workerUiParent/salesGroup{0}/sales_SceneBtn{1}", k < 2 ? 1 : 2, k), this);
    workerPanel.Bind(b, "workerPanel", this);
    classRoomRightPanel.Bind(b, "classRoomRightPanel", this);
    workerPanel.Show(false);
    classRoomRightPanel.Show(false);

    SetLang(text("title2_btn/title2_Text"), 25, 9);
    SetLang(text("title4_btn/title4_Text"), 25, 9);
    SetLang(text("UnlockSit_Nbtn/UnlockSit_text"), 1, 9);
    SetLang(text("UpTime_Nbtn/UpTime_text"), 1, 4);
    SetLang(text("TimeRec_Text"), 1, 17);
    // The toilets' titles do not change, so they are set once. The canteen's titles depend on the
    // chapter and are set on each OnShow. The toilets have no cashier, so that button is hidden
    // for good.
    if (!Canteen()) {
        SetLang(title1_Text, 24, 1);
        SetLang(title3_Text, 24, 1);
        Display(chapter1Icon_img, false);
        Display(ObjectH(b.Object("AutoShow_workerUiParent/cashier_SceneBtn0")), false);
    }
    // The click handlers hold a handle instead of this and test it first, so a click that arrives
    // after the panel is gone does nothing.
    engine::Handle<FacilityPanelBase> self(this);
    OnClick(UpSit_Nbtn, [self] {
        if (self) self->UnlockPorp();
    });
    OnClick(UnlockSit_Nbtn, [self] {
        if (self) self->UnlockSit();
    });
    OnClick(UpTime_Nbtn, [self] {
        if (self) self->UpTime();
    });
    OnClick(ButtonH(b.Get<ui::Button>("Close_btn")), [self] {
        if (!self) return;
        Sound(static_cast<int>(MusicEffType::M_Return));
        self->ClosePanel();
    });
    // The side panel must be marked as shown before it is filled: from then on ShowUI sends its
    // refreshes there instead of to the main view.
    auto side = [self] {
        if (!self) return;
        Sound(static_cast<int>(MusicEffType::M_Click));
        self->classRoomRightPanel.Show(true);
        self->classRoomRightPanel.ShowUI(self->roomSave);
    };
    OnClick(ButtonH(b.Get<ui::Button>("title2_btn")), side);
    OnClick(ButtonH(b.Get<ui::Button>("title4_btn")), side);
}

void FacilityPanelBase::OnShow(UIDataPtr) {
    if (Canteen()) {
        // The chapter can differ from one opening to the next, so the title line is chosen here
        // and not in OnInit.
        const int line = Mgr().GetGameChaperId() == 1 ? 6 : 9;
        SetLang(title1_Text, 2, line);
        SetLang(title3_Text, 2, line);
    }
    classRoomRightPanel.Show(false);
    Sound(static_cast<int>(MusicEffType::M_panelClick));
    roomSave = FR::Of(kind_);
    // Each opening starts at the first item, so a choice made during an earlier visit does not
    // carry over.
    curChooseIndex = 0;
    if (!roomSave) {
        // Not built in this mall: nothing to show.
        engine::Log::Error(Canteen() ? "没有这个美食广场" : "没有这个厕所");
        ClosePanel();
        return;
    }
    if (Canteen()) Scene().MoveCameOnPanel("CamTo_Canteen", 0, 35);
    else Scene().MoveCameOnPanel("Lookwc", 0, -1);
    ShowUI();
    // Registers the panel as the single receiver of gold changes; whatever was registered before
    // is replaced.
    GlobalMethod::GameGoldChangeEvent = this;
    // The hint waits 0.2 seconds after opening; Update counts this down.
    hintIn_ = 0.2f;
    Vantor::Served<IScreens>::Get().HideUI("MainMenuPanel");
    if (TopmostPanel* top = TopmostPanel::Live()) top->ShowGoldBrick();
    // Records that the main HUD was hidden, so that OnHide restores it exactly once.
    coversHud_ = true;
    if (AutoShow* a = AutoShow_workerUiParent.get()) a->OnShow();
}

void FacilityPanelBase::OnHide() {
    // Cleared only if this panel is still the receiver, so a panel that registered later keeps its
    // place.
    if (GlobalMethod::GameGoldChangeEvent == this) GlobalMethod::GameGoldChangeEvent = nullptr;
    const TaskType t = TaskManager::taskTipsType;
    if (Canteen()) {
        if (t == TaskType::canteen_prob || t == TaskType::canteenSitNum || t == TaskType::canteenTime) TipsMgr::Inst()->HideTaskTipsUi();
    } else if (t == TaskType::wc_prob || t == TaskType::wcNum) {
        TipsMgr::Inst()->HideTaskTipsUi();
    }
    // A negative value means no hint is pending. Without this, a panel closed within the delay
    // could still place a hint later.
    hintIn_ = -1;
    // Only a show that got as far as covering the HUD gives it back.
    if (!coversHud_) return;
    coversHud_ = false;
    Vantor::Served<IScreens>::Get().ShowUI("MainMenuPanel");
    if (TopmostPanel* top = TopmostPanel::Live()) top->HideGoldBrick();
}

void FacilityPanelBase::Update() {
    // Runs SetTaskTips once, on the frame the delay drops below zero; after that the value stays
    // negative and the block is skipped.
    if (hintIn_ >= 0) {
        hintIn_ -= engine::Time::deltaTime();
        if (hintIn_ < 0) SetTaskTips();
    }
    for (auto& s : sales_SceneBtn) s.Follow();
}

void FacilityPanelBase::ShowUI() {
    if (!roomSave) return;
    // While the side panel is open it covers the refresh: only that panel is redrawn and the main
    // view keeps its last state.
    if (classRoomRightPanel.IsShown()) {
        classRoomRightPanel.ShowUI(roomSave);
        return;
    }
    // The entries must be filled before ShowBtn, which takes its large icon from the chosen entry.
    for (int i = 0; i < kItems; ++i) propList[i].OnInit(roomSave, i);
    if (Canteen())
        if (ui::Image* img = chapter1Icon_img.get()) {
            const int ch = Mgr().GetGameChaperId();
            img->sprite = ResMgr::Inst()->LoadTexture("RoomIcon" + std::to_string(ch), engine::Format("roomIcon{0}_12", ch));
        }
    ShowBtn();
    ShowSitLevel();
    ShowTimeLevel();
}

void FacilityPanelBase::ShowSitLevel() {
    const int seats = *roomSave.CurSitCount;
    const int step = FR::SeatStep(kind_);
    // One icon stands for a whole seat step. With 12 seats at most and a step of 2 there are 6
    // icons, and 4 seats owned mark the first 2 of them.
    const int icons = FR::MaxSeats(kind_) / step;
    if (Canteen())
        if (engine::GameObject* g = SitIconLayout_trans.get())
            if (auto* grid = g->GetComponent<ui::GridLayoutGroup>()) {
                const bool first = Mgr().GetGameChaperId() == 1;
                grid->cellSize = first ? engine::Vector2{56, 56} : engine::Vector2{40, 40};
                grid->constraint = ui::GridConstraint::FixedColumnCount;
                grid->constraintCount = first ? 4 : 3;
                grid->spacing = first ? engine::Vector2{10, 10} : engine::Vector2{40, 4};
            }
    SetText(sitCount_Text, std::to_string(seats) + LanguageMgr::GetTranstionStr(25, 4));
    // All icons are hidden first, so those beyond this facility's limit stay hidden.
    for (auto& s : SitIconList) Display(s, false);
    if (icons > static_cast<int>(SitIconList.size()))
        engine::Log::Error("座位图标不足：" + std::to_string(icons) + " > " + std::to_string(SitIconList.size()));
    // Bounded by both the limit and the icons present, so a layout with too few icons logs an
    // error and shows what it has.
    for (int t = 0; t < icons && t < static_cast<int>(SitIconList.size()); ++t) {
        engine::GameObject* icon = SitIconList[static_cast<size_t>(t)].get();
        if (!icon) continue;
        icon->SetActive(true);
        const bool owned = t < seats / step;
        auto& kids = icon->children();
        if (kids.size() >= 2) {
            kids[0]->SetActive(owned);
            kids[1]->SetActive(!owned);
        }
    }
}

void FacilityPanelBase::ShowTimeLevel() {
    const int max = FR::MaxTimeLevel(kind_);
    // The cast avoids integer division: level 3 of 12 fills a quarter. A limit of zero shows a
    // full ring instead of dividing by zero.
    SetFill(TimeFilled_img, max > 0 ? static_cast<float>(*roomSave.TimeLevel) / max : 1.0f);
    SetText(Time_text, engine::ToString(*roomSave.time, "0.0"));
}

// Redraws all that depends on the chosen item or on the player's gold and stars, the other entries
// included, because the choice mark moves between them. It only asks what is affordable and spends
// nothing.
void FacilityPanelBase::ShowBtn() {
    if (!roomSave) return;
    Vantor::PlayerDataMgr& m = Mgr();
    const int i = curChooseIndex;
    const int L = FR::LevelOf(roomSave, i);
    Vantor::SkillBonusMgr* bonus = Vantor::SkillBonusMgr::Inst();
    SetText(tapNum1_text, Num(Canteen() ? bonus->GetCanteenRevenue() : bonus->GetToiletsRevenue(false)));
    CanteenUp_Proper = FR::Prop(kind_, i, L - 1);
    const auto& row = CanteenUp_Proper;
    if (ui::Image* img = icon_img.get())
        if (ui::Image* entry = propList[i].icon_img.get()) img->sprite = entry->sprite;
    SetText(Lv_Text, engine::Format("LV.{0}", L));
    SetLang(Name_Text, row.PropNae);
    SetLang(Dec_Text, row.PropDesc);
    // Fills exactly one of the two star texts and empties the other, so the requirement appears in
    // the style for enough or for too few stars.
    auto stars = [&](int need) {
        const bool enough = m.CheckMallStar(need);
        SetText(upStarNum1_Text, enough ? "" : std::to_string(need));
        SetText(upStarNum2_Text, enough ? std::to_string(need) : "");
    };
    // Level 0 uses the unlock prices, the top level has nothing left to sell, and the levels
    // between use the upgrade prices.
    if (L == 0) {
        SetText(UpSitGold_text, Num(row.unlockGold));
        SetLang(UpSit_text, 1, 9);
        SetText(tabGoldNum_Text, "  +" + row.price.ToString());
        Display(starGroup, row.unlockStar > 0);
        if (m.CheckGold(row.unlockGold, false) && m.CheckMallStar(row.unlockStar)) SetLook(UpSit_Nbtn, Look::Yellow);
        else SetLook(UpSit_Nbtn, Look::Gray);
        stars(row.unlockStar);
    } else if (L >= FR::MaxItemLevel(kind_)) {
        SetLook(UpSit_Nbtn, Look::Max);
        SetText(tabGoldNum_Text, row.price.ToString());
        Display(starGroup, false);
    } else {
        // Row L - 1 is the current level, so row L is the next one. At level 3 with prices 30 in
        // row 2 and 45 in row 3 the text reads 30 followed by a green +15. The check for the top
        // level above keeps this from asking for a row past the end.
        nextUp_Proper = FR::Prop(kind_, i, L);
        SetText(tabGoldNum_Text, Num(row.price) + "<color=#00D763>+" + Num(nextUp_Proper.price - row.price) + "</color>");
        SetText(UpSitGold_text, Num(row.UpNeedGold));
        SetLang(UpSit_text, 1, 4);
        SetLook(UpSit_Nbtn, m.CheckGold(row.UpNeedGold, false) && m.CheckMallStar(row.upStar) ? Look::Normal : Look::Gray);
        Display(starGroup, row.upStar > 0);
        stars(row.upStar);
    }
    for (auto& item : propList) item.CheckBtn(i);
    if (Canteen()) {
        cashier_SceneBtn[0].OnInit(roomSave, WorkerType::cashier, 0);
        Display(salesGroup1, true);
        Display(salesGroup2, false);
        for (int k = 0; k < 2; ++k) sales_SceneBtn[k].OnInit(roomSave, WorkerType::sales, k);
    } else {
        // The toilets use a different button group from chapter 2 on. Its buttons start at 2 while
        // the worker slots start at 0, hence k - 2: button 2 serves slot 0.
        const bool first = m.GetGameChaperId() == 1;
        Display(salesGroup1, first);
        Display(salesGroup2, !first);
        if (first)
            for (int k = 0; k < 2; ++k) sales_SceneBtn[k].OnInit(roomSave, WorkerType::sales, k);
        else
            for (int k = 2; k < kSalesButtons; ++k) sales_SceneBtn[k].OnInit(roomSave, WorkerType::sales, k - 2);
    }
    engine::BigInteger seatPrice;
    // A false result means there is no further seat to buy, and seatPrice is then not used.
    if (FR::NextSeatPrice(roomSave, seatPrice)) {
        SetText(UnlockSitGold_text, Num(seatPrice));
        SetLook(UnlockSit_Nbtn, m.CheckGold(seatPrice, false) ? Look::Normal : Look::Gray);
    } else {
        SetLook(UnlockSit_Nbtn, Look::Max);
    }
    SetText(UpTimeGold_text, Num(*roomSave.UpTimeGold));
    if (*roomSave.TimeLevel >= FR::MaxTimeLevel(kind_)) SetLook(UpTime_Nbtn, Look::Max);
    else SetLook(UpTime_Nbtn, m.CheckGold(*roomSave.UpTimeGold, false) ? Look::Normal : Look::Gray);
}

// Expects an index below kItems that passed MayChoose, as Tap ensures; it is used directly to
// index the entries.
void FacilityPanelBase::ChooseItem(int index) {
    curChooseIndex = index;
    ShowBtn();
}

void FacilityPanelBase::ShowWorkerPanel(WorkerType kind, int slot) {
    workerPanel.Show(true);
    workerPanel.OnShow(roomSave, kind, slot);
}

void FacilityPanelBase::FadeStaff() {
    if (AutoShow* a = AutoShow_workerUiParent.get()) a->OnHide();
}

// Sells the next level of the chosen item, where the first level counts as an unlock. Returns true
// only if a level was bought; each refusal leaves before the save is changed.
bool FacilityPanelBase::UnlockPorp() {
    if (!roomSave) return false;
    Vantor::PlayerDataMgr& m = Mgr();
    const int i = curChooseIndex;
    const int L = FR::LevelOf(roomSave, i);
    // The row is copied before the level rises, so the star reward below still belongs to the
    // level that was paid for.
    const FR::PropRow row = FR::Prop(kind_, i, L - 1);
    if (L >= FR::MaxItemLevel(kind_) || !FR::MayChoose(roomSave, i)) return false;
    if (L == 0) {
        // Stars are checked before gold because CheckGold with true takes the money. The short
        // circuit means that a player short of stars loses no gold.
        if (!m.CheckMallStar(row.unlockStar) || !m.CheckGold(row.unlockGold, true)) return false;
        if (Canteen()) m.UpCanteenLevel(i, -1);
        else m.UpWcLevel(i, -1);
        // Mall stars are granted only for an unlock; the upgrade path below grants none.
        m.SetMallStar(row.UpProbAddStart, -1);
        // Redrawn after the level has changed, so the entry already looks unlocked when the
        // effects start.
        ShowUI();
        Scene().Effect(Canteen() ? "UnlockCanteenProb" : "UnlockWcProb", i);
        Hub(false, kind_, i);
        FadeStaff();
        if (ui::UIParticleSystem* e = unlockEff.get()) MoveTo(e->gameObject(), propList[i].root);
        Play(unlockEff);
        return true;
    }
    if (!m.CheckMallStar(row.upStar) || !m.CheckGold(row.UpNeedGold, true)) return false;
    Sound(static_cast<int>(MusicEffType::M_Up));
    if (Canteen()) m.UpCanteenLevel(i, -1);
    else m.UpWcLevel(i, -1);
    ShowUI();
    // On an upgrade only the toilets refresh the scene and the mall's hub; the canteen changes
    // just the save and this panel.
    if (!Canteen()) {
        Scene().Effect("UnlockWcProb", i);
        Hub(false, kind_, i);
    }
    FadeStaff();
    MoveTo(upEffHolder.get(), propList[i].root);
    Play(upEff);
    return true;
}

// Buys one seat step, not always a single seat. The task hint goes away on the press, whether or
// not the purchase succeeds.
bool FacilityPanelBase::UnlockSit() {
    Sound(static_cast<int>(MusicEffType::M_upSit));
    const TaskType hint = Canteen() ? TaskType::canteenSitNum : TaskType::wcNum;
    if (TaskManager::taskTipsType == hint) TipsMgr::Inst()->HideTaskTipsUi();
    if (!roomSave) return false;
    engine::BigInteger price;
    // NextSeatPrice has to run first, as it fills the price and refuses at the limit. Gold is
    // taken last, so a refused purchase costs nothing.
    if (!FR::NextSeatPrice(roomSave, price) || !Mgr().CheckGold(price, true)) return false;
    *roomSave.CurSitCount += FR::SeatStep(kind_);
    Hub(true, kind_, 0);
    Mgr().SetMallStar(FR::SeatStars(kind_), -1);
    ShowUI();
    if (Canteen()) Scene().Effect("UnlockCanteenSit", *roomSave.CurSitCount);
    else Scene().Effect("UnlockToiletSitEff", *roomSave.CurSitCount);
    // The count is already raised here, so the last owned icon is the new one: going from 4 to 6
    // seats in steps of 2 gives 6 / 2 - 1 = 2, the third icon.
    const int icon = *roomSave.CurSitCount / FR::SeatStep(kind_) - 1;
    if (ui::UIParticleSystem* e = unlockSitEff.get()) {
        // If there is no icon for the new seats, the effect plays where it last was.
        if (icon >= 0 && icon < static_cast<int>(SitIconList.size())) MoveTo(e->gameObject(), SitIconList[static_cast<size_t>(icon)]);
        e->Play();
    }
    FadeStaff();
    return true;
}

bool FacilityPanelBase::UpTime() {
    const TaskType hint = Canteen() ? TaskType::canteenTime : TaskType::wcTime;
    if (TaskManager::taskTipsType == hint) TipsMgr::Inst()->HideTaskTipsUi();
    Sound(static_cast<int>(MusicEffType::M_upTime));
    if (!roomSave) return false;
    // The gateway raises the level without an upper check: the limit is checked here, before
    // anything is spent.
    const int max = FR::MaxTimeLevel(kind_);
    // Comes before CheckGold, which would take the gold even at the top level.
    if (*roomSave.TimeLevel >= max) return false;
    if (!Mgr().CheckGold(*roomSave.UpTimeGold, true)) return false;
    if (Canteen()) Mgr().UpCanteenTimeLevel(-1);
    else Mgr().UpWcTimeLevel(-1);
    // Called directly because ShowUI returns early while the side panel is open, and the ring
    // would then keep its old level.
    ShowTimeLevel();
    ShowUI();
    // Turns the effect to the end of the filled part of the ring. Level 3 of 12 gives -90 degrees,
    // matching the quarter that ShowTimeLevel fills.
    if (engine::GameObject* h = upTimeEffHolder.get())
        h->transform()->setLocalEulerAngles({0, 0, -(max > 0 ? static_cast<float>(*roomSave.TimeLevel) / max : 1.0f) * 360.0f});
    Play(upTimeEff);
    return true;
}

// Points the task hint at the widget the current task asks for, or hides it when nothing here
// matches. Needs a filled roomSave, which holds because OnShow starts the delay only after finding
// the record.
void FacilityPanelBase::SetTaskTips() {
    const TaskType t = TaskManager::taskTipsType;
    int firstLocked = -1;
    // Stops at the first item of level 0; -1 remains when all are unlocked, and the item hint is
    // then not placed.
    for (int i = 0; i < kItems; ++i)
        if (FR::LevelOf(roomSave, i) == 0) {
            firstLocked = i;
            break;
        }
    const TaskType probHint = Canteen() ? TaskType::canteen_prob : TaskType::wc_prob;
    if (t == probHint && firstLocked >= 0) {
        if (ui::Image* lock = propList[firstLocked].lock_obj.get()) TipsMgr::Inst()->SetTaskTipsUiPos(lock);
        // Marks the entry as the hint's owner, so that its Tap removes the hint.
        propList[firstLocked].guide = true;
        return;
    }
    if (!Canteen()) {
        if (t == TaskType::wcTime && UpTime_Nbtn) {
            TipsMgr::Inst()->SetTaskTipsUiPos(UpTime_Nbtn.get());
            return;
        }
        if (t == TaskType::wcNum && UnlockSit_Nbtn) {
            TipsMgr::Inst()->SetTaskTipsUiPos(UnlockSit_Nbtn.get());
            return;
        }
    }
    TipsMgr::Inst()->HideTaskTipsUi();
}
