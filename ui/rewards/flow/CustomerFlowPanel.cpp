/*
 * Draws the publicity screen from FlowRules and turns its clicks into upgrades and speed-ups.
 * OnInit binds the widgets once, OnShow picks a speed-up and draws everything, and a click runs a
 * FlowRules action and then redraws through RefreshFlow and RefreshBoost. While a speed-up runs,
 * the tabs and the buy button are blocked and Update keeps the remaining time current. Adverts are
 * the one payment handled here instead of in FlowRules, so their request id must be cleared or
 * cancelled before the panel goes away.
 */
#include "ui/rewards/flow/CustomerFlowPanel.h"

#include "engine/text/Format.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "mall/events/TaskManager.h"
#include "player/MallEventRecords.h"
#include "player/TipsMgr.h"
#include "player/PlayerDataMgr.h"
#include "services/RewardedAdMgr.h"
#include "tables/CustomerFlow.h"
#include "tables/CustomerFlowAds.h"
#include "tutorial/IGuideMgr.h"
#include "ui/rewards/IRewardScene.h"
#include "ui/rewards/flow/FlowRules.h"

using Vantor::PlayerDataMgr;
using namespace PanelUi;
namespace ui = engine::ui;

namespace TessoraOPS {

namespace {
// RefreshBoost selects row 4 in the first tutorial step, so a smaller count would leave that row
// without a tab to highlight.
constexpr int kTabs = 4;
// Lowest band first, paired by index with the cells in OnInit. Both are fixed text, so a change to
// the percentages in FlowRules::ReviewModifier has to be repeated there by hand.
const char* kBands[] = {" 0~20%: ", "21~40%: ", "41~60%: ", "61~80%: ", "81~100%:"};
bool FirstTutorialStep() { return static_cast<int>(PlayerDataMgr::Inst()->GetCurGuideRate()) == 1; }
}  // namespace

CustomerFlowPanel::CustomerFlowPanel() {
    uiLevel = Vantor::UILevel::Dialog;
    SetFrameHooks(true, false, false);
}

// OnInit looks widgets up by these same path strings, so a rename must be made in both places.
std::vector<Vantor::WidgetDecl> CustomerFlowPanel::Widgets() {
    using Vantor::Widget;
    using Vantor::Node;
    return {Widget<ui::Text>("flow_text"), Widget<ui::Text>("level_text"), Widget<ui::Image>("level_fill"),
            Widget<ComButton>("Up_Nbtn"), Widget<ui::Text>("Up_Nbtn/price_text"), Vantor::List<ComButton>("Tabs", kTabs),
            Widget<ui::Text>("effect_text"), Widget<ui::Text>("time_text"), Widget<ComButton>("Boost_Nbtn"),
            Node("Boost_Nbtn/GoldFace_obj"), Widget<ui::Text>("Boost_Nbtn/GoldFace_obj/boostPrice_text"),
            Node("Boost_Nbtn/AdFace_obj"), Node("Boost_Nbtn/FreeFace_obj"), Vantor::List<ui::Text>("Reviews", 5),
            Widget<ui::Button>("Info_btn"), Node("Info_obj"), Widget<ui::Button>("Info_obj/InfoClose_btn"),
            Widget<ui::Button>("Close_btn"), Widget<ui::Button>("Close2_btn")};
}

void CustomerFlowPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    flow_text = TextH(bind.Get<ui::Text>("flow_text"));
    level_text = TextH(bind.Get<ui::Text>("level_text"));
    level_fill = ImageH(bind.Get<ui::Image>("level_fill"));
    Up_Nbtn = ComButtonH(bind.Get<ComButton>("Up_Nbtn"));
    price_text = TextH(bind.Get<ui::Text>("Up_Nbtn/price_text"));
    // Emptied before filling, so the position in the list stays equal to the speed-up row minus
    // one.
    tabs.clear();
    for (ComButton* t : bind.Children<ComButton>("Tabs")) tabs.emplace_back(t);
    // Needs the filled tab list, because each label is chosen by the tab's position.
    FlowRules::LabelBoostTabs(tabs);
    effect_text = TextH(bind.Get<ui::Text>("effect_text"));
    time_text = TextH(bind.Get<ui::Text>("time_text"));
    Boost_Nbtn = ComButtonH(bind.Get<ComButton>("Boost_Nbtn"));
    GoldFace_obj = ObjectH(bind.Object("Boost_Nbtn/GoldFace_obj"));
    boostPrice_text = TextH(bind.Get<ui::Text>("Boost_Nbtn/GoldFace_obj/boostPrice_text"));
    AdFace_obj = ObjectH(bind.Object("Boost_Nbtn/AdFace_obj"));
    FreeFace_obj = ObjectH(bind.Object("Boost_Nbtn/FreeFace_obj"));
    reviewRows.clear();
    for (ui::Text* t : bind.Children<ui::Text>("Reviews")) reviewRows.emplace_back(t);
    Info_btn = ButtonH(bind.Get<ui::Button>("Info_btn"));
    Info_obj = ObjectH(bind.Object("Info_obj"));
    InfoClose_btn = ButtonH(bind.Get<ui::Button>("Info_obj/InfoClose_btn"));
    Close_btn = ButtonH(bind.Get<ui::Button>("Close_btn"));
    Close2_btn = ButtonH(bind.Get<ui::Button>("Close2_btn"));

    OnClick(Close_btn, [this] { Close(); });
    OnClick(Close2_btn, [this] { Close(); });
    OnClick(Info_btn, [this] { Active(Info_obj, true); });
    OnClick(InfoClose_btn, [this] { Active(Info_obj, false); });
    for (size_t i = 0; i < tabs.size(); ++i) {
        // Tabs count from 0 and speed-up rows from 1: the first tab selects row 1. The listener
        // captures k by value, since the loop variable is gone by the time of a click.
        const int k = static_cast<int>(i) + 1;
        if (auto* t = tabs[i].get()) t->onClick().AddListener([this, k] { SelectBoost(k); });
    }
    OnClick(Boost_Nbtn, [this] { BuyBoost(); });
    OnClick(Up_Nbtn, [this] { UpgradeFlow(); });
    const char* cells[] = {" -50%", " -35%", " -25%", " -10%", " +25%"};
    // Bounded by the rows in the layout and by the five texts, so a layout with more or fewer rows
    // never reads past either.
    for (size_t i = 0; i < reviewRows.size() && i < 5; ++i) {
        TextH row = reviewRows[i];
        const std::string band = kBands[i], cell = cells[i];
        // The callback can run again when the language changes, long after OnInit has returned, so
        // it holds its own copies of the handle and both strings.
        LanguageMgr::SetTranstionStr(row.get(), [row, band, cell] {
            SetText(row, band + LanguageMgr::GetTranstionStr(29, 9) + cell);
        });
    }
}

void CustomerFlowPanel::OnShow(UIDataPtr) {
    close = false;
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_panelClick);
    auto save = PlayerDataMgr::Inst()->GetCustomerFlowSave(-1);
    // A running speed-up reopens on its own tab; with no save or a negative id the first tab is
    // chosen. This must precede RefreshBoost, which draws the selected row.
    selectedBoost = !save || save->curAddSpeedId < 0 ? 1 : save->curAddSpeedId;
    RefreshFlow();
    RefreshBoost();
    Active(Info_obj, false);
    // There is one listener slot, so taking it replaces whichever listener was there before.
    GlobalMethod::GameGoldChangeEvent = this;
    if (Vantor::TaskManager::taskTipsType == TaskType::UpCustomerFlow) Vantor::TipsMgr::Inst()->SetTaskTipsUiPos(Up_Nbtn.get());
    else Vantor::TipsMgr::Inst()->HideTaskTipsUi();
}

void CustomerFlowPanel::OnHide() {
    // Released only if this panel still holds it; a listener that took the slot later must not be
    // cleared.
    if (GlobalMethod::GameGoldChangeEvent == this) GlobalMethod::GameGoldChangeEvent = nullptr;
    // The advert callbacks capture this panel, so a request still pending is cancelled on hiding.
    if (adRequest_) RewardedAdMgr::Inst()->CancelRewardedAd(adRequest_);
    adRequest_ = 0;
}

void CustomerFlowPanel::RefreshFlow() {
    const int n = FlowRules::FlowLevels();
    const int lv = FlowRules::FlowLevel();
    if (n <= 0 || lv < 1) return;
    // Level 3 reads row 2. A saved level above the table is held to the last row: level 12 of 10
    // reads row 9.
    const int row = lv > n ? n - 1 : lv - 1;
    std::string flow = engine::Format("{0}: {1}/{2}", LanguageMgr::GetTranstionStr(15, 2),
                                      CustomerFlow_DataGetter::GetDataByIndex(row).Attribute, LanguageMgr::GetTranstionStr(1, 2));
    const int m = FlowRules::FlowModifier();
    // A negative number brings its own minus sign, so only a gain gets a plus: a -25 band with a
    // +30 speed-up shows (+5%) in green. A sum of zero adds no bracket at all.
    if (m != 0) flow += engine::Format(" <color=#{0}>({1}{2}%)</color>", m < 0 ? "E30606" : "05E242", m < 0 ? "" : "+", m);
    SetText(flow_text, flow);
    ComButton* up = Up_Nbtn.get();
    if (lv >= n) {
        // Prints the table size twice instead of the saved level, so a level beyond the table
        // still reads as the maximum.
        SetText(level_text, engine::Format("Lv.{0}/{1}", n, n));
        SetFill(level_fill, 1);
        if (up) up->SetMaxLevSprite();
    } else {
        SetText(level_text, engine::Format("Lv.{0}/{1}", lv, n));
        // The casts avoid whole-number division, which would give 0 at every level below the top;
        // level 3 of 12 fills 0.25.
        SetFill(level_fill, static_cast<float>(lv) / static_cast<float>(n));
        const engine::BigInteger price = FlowRules::FlowUpgradePrice();
        SetText(price_text, GlobalMethod::Inst()->NumberExtension(price));
        // Gold exactly equal to the price is enough. Grey is only the look chosen here:
        // FlowRules::UpgradeFlow checks the gold again on a click.
        if (up) price > PlayerDataMgr::Inst()->GetGold(-1) ? up->SetGray() : up->SetNormal();
    }
}

void CustomerFlowPanel::RefreshBoost() {
    // Forces the advert lesson's row on every redraw, so picking another tab in this step has no
    // effect.
    if (FirstTutorialStep()) selectedBoost = 4;
    const auto* row = FlowRules::BoostRow(selectedBoost);
    if (!row) return;
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    ComButton* boost = Boost_Nbtn.get();
    if (!FlowRules::BoostRunning()) {
        for (auto& t : tabs)
            if (auto* b = t.get()) b->SetNormal();
        Active(Boost_Nbtn, true);
        // Chooses the button's face by payment: 1 is gold, 2 is gems, and the rest is an advert.
        // Each case sets all three faces, because the one shown for the previous tab would
        // otherwise stay visible.
        switch (row->goldORjewel) {
            case 1: {
                const engine::BigInteger price = FlowRules::BoostGoldPrice(selectedBoost);
                SetText(boostPrice_text, GlobalMethod::Inst()->NumberExtension(price));
                Active(GoldFace_obj, true);
                Active(AdFace_obj, false);
                Active(FreeFace_obj, false);
                if (boost) price > mgr->GetGold(-1) ? boost->SetGray() : boost->SetNormal();
                break;
            }
            case 2:
                // For gems goldNum is the price itself, whereas for gold it multiplies the mall's
                // income.
                SetText(boostPrice_text, std::to_string(row->goldNum));
                Active(GoldFace_obj, true);
                Active(AdFace_obj, false);
                Active(FreeFace_obj, false);
                if (boost) mgr->GetJewel() < row->goldNum ? boost->SetGray() : boost->SetNormal();
                break;
            default:
                if (boost) boost->SetNormal();
                Active(GoldFace_obj, false);
                // Exactly one of these two faces shows: players free of adverts see the free one.
                Active(AdFace_obj, !mgr->GetFreeOfAds());
                Active(FreeFace_obj, mgr->GetFreeOfAds());
                break;
        }
    } else {
        for (auto& t : tabs)
            if (auto* b = t.get()) b->SetGray();
        // Update also relies on this: a hidden button with no speed-up running tells it that one
        // has just ended.
        Active(Boost_Nbtn, false);
    }
    SetText(effect_text, engine::Format("+{0}%", row->Effect));
    // The row's full duration. During a running speed-up, Update overwrites it with the time left.
    SetText(time_text, LanguageMgr::GetTranstionStr(1, 17) + GlobalMethod::TimeToString(row->time));
    // Comes after both branches, since each of them resets the look of every tab, the selected one
    // included.
    if (selectedBoost >= 1 && selectedBoost <= static_cast<int>(tabs.size()))
        if (auto* b = tabs[static_cast<size_t>(selectedBoost - 1)].get()) b->ShowOtherColorBtn();
    // BuyBoost skips the advert in this step, so the free face has to replace whatever the switch
    // chose; placed earlier, it would be overwritten.
    if (FirstTutorialStep() && row->goldORjewel == 3) {
        Active(AdFace_obj, false);
        Active(FreeFace_obj, true);
    }
}

void CustomerFlowPanel::SelectBoost(int k) {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    // The selection stays on the running row, whose effect is on display.
    if (FlowRules::BoostRunning()) return;
    selectedBoost = k;
    RefreshBoost();
}

void CustomerFlowPanel::BuyBoost() {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    if (FlowRules::BoostRunning()) return;
    const auto* row = FlowRules::BoostRow(selectedBoost);
    if (!row) return;
    // Keeps the row that was clicked. Another tab can be selected while the advert is pending, and
    // the reward must not follow it.
    const int r = selectedBoost;
    if (row->goldORjewel == 3) {
        auto start = [this, r] {
            adRequest_ = 0;
            FlowRules::StartBoost(r);
            RefreshFlow();
            RefreshBoost();
        };
        if (FirstTutorialStep()) return start();
        // A second click while the advert is pending asks for no other. The id alone does not
        // block; the manager must also report it as waiting.
        if (adRequest_ && RewardedAdMgr::Inst()->IsWaiting(adRequest_)) return;
        adRequest_ = RewardedAdMgr::Inst()->ShowRewardedAd(start, [this] { adRequest_ = 0; }, AdPlacement::ad_publicity, this);
        return;
    }
    if (FlowRules::BuyBoostWithCurrency(r)) {
        RefreshFlow();
        RefreshBoost();
    }
}

void CustomerFlowPanel::UpgradeFlow() {
    if (Vantor::TaskManager::taskTipsType == TaskType::UpCustomerFlow) Vantor::TipsMgr::Inst()->HideTaskTipsUi();
    if (FlowRules::UpgradeFlow()) {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Up);
        RefreshFlow();
        // The upgrade spent gold, so the speed-up button may now have to turn grey.
        RefreshBoost();
    }
}

void CustomerFlowPanel::Close() {
    close = true;
    // A car park this full is the moment of the parking lesson (once a second shop stands).
    const int cars = Vantor::Served<IRewardScene>::Get().GetCurAllCarNum();
    if (FlowRules::ParkingNearlyFull(cars, FlowRules::AllParkingSpaces()) && PlayerDataMgr::Inst()->GetShopRoomData_toIndex(1, -1))
        Vantor::Served<IGuideMgr>::Get().CheckTriggerGuide(GuideStep::UpParking);
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
    ClosePanel();
}

void CustomerFlowPanel::Update() {
    auto save = PlayerDataMgr::Inst()->GetCustomerFlowSave(-1);
    if (!save) return;
    if (save->curAddSpeedId >= 0) {
        // The cast drops the fraction, so 59.9 left is shown as 59.
        SetText(time_text, LanguageMgr::GetTranstionStr(1, 17) + GlobalMethod::TimeToString(static_cast<int>(save->downTime)));
    } else if (!Shown(Boost_Nbtn)) {
        // Runs once when a speed-up ends: the redraw shows the button again, and later frames then
        // skip this branch.
        RefreshBoost();
    }
}

}  // namespace TessoraOPS
