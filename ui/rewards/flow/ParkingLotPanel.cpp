/*
 * Drives a dialog with two views: one raises the car park's level, the other raises the customer
 * flow and starts timed boosts. OnShow picks the view from its data and redraws both, so the
 * Refresh methods can run whichever view is open. Upgrades and purchases are decided by FlowRules,
 * and a refused one leaves the figures as they were. Gold changes reach the publicity side through
 * GameGoldChangeEvent, while the parking button, the car count and the countdown are polled once a
 * second in Update. OnHide releases the listener slot and any open advert request.
 */
#include "ui/rewards/flow/ParkingLotPanel.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "framework/audio/AudioMgr.h"
#include "framework/language/LanguageMgr.h"
#include "player/MallEventRecords.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveMath.h"
#include "services/RewardedAdMgr.h"
#include "tables/CustomerFlow.h"
#include "tables/CustomerFlowAds.h"
#include "tables/ParkingLot1F.h"
#include "ui/PanelScreens.h"
#include "mall/events/TaskManager.h"
#include "player/TipsMgr.h"
#include "ui/rewards/IRewardScene.h"
#include "ui/rewards/flow/FlowRules.h"

using Vantor::PlayerDataMgr;
using namespace PanelUi;
namespace ui = engine::ui;

namespace TessoraOPS {

namespace {
constexpr int kTabs = 4;
// Without a save the result is 0, which SpacesColour treats as full.
int AllSpaces() {
    auto save = PlayerDataMgr::Inst()->GetParkingLotSave(-1);
    return save ? save->parkingSpacNum_1F + save->parkingSpacNum_2F : 0;
}
// Gives the coloured note after the flow figure, or nothing at 0. A negative number brings its own
// sign, so just the plus is added: 15 becomes (+15%) in green, -10 becomes (-10%) in red.
std::string Modifier() {
    const int m = FlowRules::FlowModifier();
    if (m == 0) return "";
    return engine::Format(" <color=#{0}>({1}{2}%)</color>", m < 0 ? "E30606" : "05E242", m < 0 ? "" : "+", m);
}
}  // namespace

// Works on the percentage with its fraction cut off, so 199 cars on 200 spaces give 99 and stay
// orange until the last space is taken. No spaces at all counts as 100, which also avoids dividing
// by zero.
const char* ParkingLotPanel::SpacesColour(int cars, int spaces) {
    const int p = spaces > 0 ? Vantor::SaveMath::SaturatedInt(std::trunc(static_cast<float>(cars) / spaces * 100.0f)) : 100;
    return p >= 100 ? "FD001A" : p >= 80 ? "FD7700" : "035CE0";
}

ParkingLotPanel::ParkingLotPanel() {
    uiLevel = Vantor::UILevel::Dialog;
    SetFrameHooks(true, false, false);
}

std::vector<Vantor::WidgetDecl> ParkingLotPanel::Widgets() {
    using Vantor::Widget;
    using Vantor::Node;
    // OnInit fetches these widgets by the same path strings, so a renamed or moved widget must
    // change in both places.
    return {Widget<ui::Text>("title_text"), Widget<ui::Button>("Close_btn"), Widget<ui::Button>("ParkingTab_btn"),
            Widget<ui::Button>("PublicityTab_btn"), Node("guide_obj"), Node("Parking_obj"),
            Widget<ui::Text>("Parking_obj/carsPerMin_text"), Widget<ui::Text>("Parking_obj/spaces_text"),
            Widget<ui::Text>("Parking_obj/parkLevel_text"), Widget<ui::Image>("Parking_obj/parkFill_img"),
            Node("Parking_obj/nextSpaces_obj"), Widget<ui::Text>("Parking_obj/nextSpaces_obj/nextSpaces_text"),
            Widget<ComButton>("Parking_obj/UpParking_Nbtn"), Widget<ui::Text>("Parking_obj/UpParking_Nbtn/parkPrice_text"),
            Node("Publicity_obj"), Widget<ui::Text>("Publicity_obj/flow_text"),
            Widget<ui::Text>("Publicity_obj/flowLevel_text"), Widget<ui::Image>("Publicity_obj/flowFill_img"),
            Widget<ui::Text>("Publicity_obj/nextFlow_text"), Widget<ComButton>("Publicity_obj/UpFlow_Nbtn"),
            Widget<ui::Text>("Publicity_obj/UpFlow_Nbtn/flowPrice_text"), Vantor::List<ComButton>("Publicity_obj/Tabs", kTabs),
            Widget<ui::Text>("Publicity_obj/effect_text"), Widget<ui::Text>("Publicity_obj/time_text"),
            Widget<ui::Image>("Publicity_obj/timeFill_img"), Widget<ui::Text>("Publicity_obj/running_text"),
            Widget<ComButton>("Publicity_obj/Boost_Nbtn")};
}

void ParkingLotPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    auto text = [&](const char* p) { return TextH(bind.Get<ui::Text>(p)); };
    title_text = text("title_text");
    carsPerMin_text = text("Parking_obj/carsPerMin_text");
    spaces_text = text("Parking_obj/spaces_text");
    parkLevel_text = text("Parking_obj/parkLevel_text");
    nextSpaces_text = text("Parking_obj/nextSpaces_obj/nextSpaces_text");
    parkPrice_text = text("Parking_obj/UpParking_Nbtn/parkPrice_text");
    flow_text = text("Publicity_obj/flow_text");
    flowLevel_text = text("Publicity_obj/flowLevel_text");
    nextFlow_text = text("Publicity_obj/nextFlow_text");
    flowPrice_text = text("Publicity_obj/UpFlow_Nbtn/flowPrice_text");
    effect_text = text("Publicity_obj/effect_text");
    time_text = text("Publicity_obj/time_text");
    running_text = text("Publicity_obj/running_text");
    parkFill_img = ImageH(bind.Get<ui::Image>("Parking_obj/parkFill_img"));
    flowFill_img = ImageH(bind.Get<ui::Image>("Publicity_obj/flowFill_img"));
    timeFill_img = ImageH(bind.Get<ui::Image>("Publicity_obj/timeFill_img"));
    Parking_obj = ObjectH(bind.Object("Parking_obj"));
    Publicity_obj = ObjectH(bind.Object("Publicity_obj"));
    nextSpaces_obj = ObjectH(bind.Object("Parking_obj/nextSpaces_obj"));
    guide_obj = ObjectH(bind.Object("guide_obj"));
    UpParking_Nbtn = ComButtonH(bind.Get<ComButton>("Parking_obj/UpParking_Nbtn"));
    UpFlow_Nbtn = ComButtonH(bind.Get<ComButton>("Publicity_obj/UpFlow_Nbtn"));
    Boost_Nbtn = ComButtonH(bind.Get<ComButton>("Publicity_obj/Boost_Nbtn"));
    tabs.clear();
    for (ComButton* t : bind.Children<ComButton>("Publicity_obj/Tabs")) tabs.emplace_back(t);
    FlowRules::LabelBoostTabs(tabs);
    Close_btn = ButtonH(bind.Get<ui::Button>("Close_btn"));
    ParkingTab_btn = ButtonH(bind.Get<ui::Button>("ParkingTab_btn"));
    PublicityTab_btn = ButtonH(bind.Get<ui::Button>("PublicityTab_btn"));
    LanguageMgr::SetTranstionStr(running_text.get(), 29, 11);

    OnClick(Close_btn, [this] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
        ClosePanel();
    });
    OnClick(UpParking_Nbtn, [this] { UpgradeParking(); });
    OnClick(UpFlow_Nbtn, [this] { UpgradeFlow(); });
    OnClick(Boost_Nbtn, [this] { BuyBoost(); });
    // Switching views is a full OnShow with new data, so the sound, both refreshes and the quest
    // hint run again and selectedBoost is chosen afresh.
    OnClick(ParkingTab_btn, [this] { OnShow(std::make_shared<ParkingLotPanelData>(ParkingLotPanelData::View::Parking)); });
    OnClick(PublicityTab_btn, [this] { OnShow(std::make_shared<ParkingLotPanelData>(ParkingLotPanelData::View::Publicity)); });
    for (size_t i = 0; i < tabs.size(); ++i) {
        // Boost ids start at 1 while the vector starts at 0, so the first tab selects boost 1 and
        // the fourth selects boost 4.
        const int k = static_cast<int>(i) + 1;
        if (auto* t = tabs[i].get())
            t->onClick().AddListener([this, k] {
                AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
                // A running boost fixes the selection; otherwise RefreshBoost would show the
                // effect of a boost that is not the one running.
                if (FlowRules::BoostRunning()) return;
                selectedBoost = k;
                RefreshBoost();
            });
    }
}

std::string ParkingLotPanelData::ToText() const { return isParkingView ? "isParkingView=true" : "isParkingView=false"; }

std::shared_ptr<ParkingLotPanelData> ParkingLotPanelData::FromText(const PanelTextData& text) {
    return std::make_shared<ParkingLotPanelData>(text.Bool("isParkingView", true) ? View::Parking : View::Publicity);
}

void ParkingLotPanel::OnShow(UIDataPtr data) {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_panelClick);
    // Data that yields no record leaves publicity unchanged, so the panel reopens on the view it
    // last had.
    if (auto d = PanelRecord<ParkingLotPanelData>(data)) publicity = !d->isParkingView;
    RefreshParking();
    RefreshParkingButton();
    LanguageMgr::SetTranstionStr(title_text.get(), 15, publicity ? 1 : 3);
    if (auto* b = ParkingTab_btn.get()) b->setInteractable(publicity);
    if (auto* b = PublicityTab_btn.get()) b->setInteractable(!publicity);
    Active(Parking_obj, !publicity);
    Active(Publicity_obj, publicity);
    auto flow = PlayerDataMgr::Inst()->GetCustomerFlowSave(-1);
    // A negative saved id means that no boost is stored, and the last of the four tabs is then
    // preselected.
    selectedBoost = !flow || flow->curAddSpeedId < 0 ? 4 : flow->curAddSpeedId;
    const auto* running = flow && flow->curAddSpeedId > 0 ? FlowRules::BoostRow(flow->curAddSpeedId) : nullptr;
    // Update divides by this length to draw the time bar. With no running row it stays 0, which
    // Update shows as a full bar.
    boostFullTime = running ? static_cast<float>(running->time) : 0.0f;
    RefreshPublicity();
    RefreshBoost();
    // There is one listener slot, so showing this panel replaces whoever held it. This must come
    // after the widgets are bound, because a gold change redraws the publicity view at once.
    GlobalMethod::GameGoldChangeEvent = this;
    SetTaskTips();
}

void ParkingLotPanel::OnHide() {
    if (Vantor::TaskManager::taskTipsType == TaskType::UpCustomerFlow || Vantor::TaskManager::taskTipsType == TaskType::parkingLot)
        Vantor::TipsMgr::Inst()->HideTaskTipsUi();
    // Another listener may have taken the slot since, and clearing it blindly would cut off that
    // listener's updates.
    if (GlobalMethod::GameGoldChangeEvent == this) GlobalMethod::GameGoldChangeEvent = nullptr;
    // The advert's callbacks capture this panel, so a request still open is withdrawn when the
    // panel hides.
    if (adRequest_) RewardedAdMgr::Inst()->CancelRewardedAd(adRequest_);
    adRequest_ = 0;
}

void ParkingLotPanel::RefreshParking() {
    const int lv = FlowRules::ParkingLevel();
    const int n = FlowRules::ParkingLevels();
    if (lv < 1 || n <= 0) return;
    // Levels count from 1 and rows from 0, so level 3 reads row 2. The min keeps a level beyond
    // the table on the last row.
    const auto& row = ParkingLot1F_DataGetter::GetDataByIndex(std::min(lv, n) - 1);
    SetText(carsPerMin_text, engine::Format("{0}/{1}", row.Attribute, LanguageMgr::GetTranstionStr(1, 2)));
    const int cars = Vantor::Served<IRewardScene>::Get().GetCurAllCarNum();
    SetText(spaces_text, engine::Format("{0}/{1}", cars, AllSpaces()));
    SetText(parkLevel_text, engine::Format("LV.{0}", lv));
    SetFill(parkFill_img, static_cast<float>(lv) / static_cast<float>(n));
    if (lv >= n) {
        Active(nextSpaces_obj, false);
        return;
    }
    Active(nextSpaces_obj, true);
    // Row lv belongs to the next level and exists because the return above has dealt with lv >= n.
    // The text shows the gain in spaces: going from 8 + 2 to 10 + 4 gives 4.
    const auto& next = ParkingLot1F_DataGetter::GetDataByIndex(lv);
    SetText(nextSpaces_text, LanguageMgr::GetTranstionStr(15, 10, next.num1 + next.num2 - row.num1 - row.num2));
    SetText(parkPrice_text, GlobalMethod::Inst()->NumberExtension(row.price));
}

void ParkingLotPanel::RefreshParkingButton() {
    ComButton* b = UpParking_Nbtn.get();
    if (!b) return;
    if (FlowRules::ParkingLevel() >= FlowRules::ParkingLevels()) return b->SetMaxLevSprite();
    // A price equal to the gold held is still affordable. Gold changes do not trigger this method,
    // so Update repeats it.
    FlowRules::ParkingUpgradePrice() <= PlayerDataMgr::Inst()->GetGold(-1) ? b->SetNormal() : b->SetGray();
}

void ParkingLotPanel::RefreshPublicity() {
    const int lv = FlowRules::FlowLevel();
    const int n = FlowRules::FlowLevels();
    if (lv < 1 || n <= 0) return;
    const int f = CustomerFlow_DataGetter::GetDataByIndex(std::min(lv, n) - 1).Attributes;
    SetText(flow_text, engine::Format("{0}/{1}", f, LanguageMgr::GetTranstionStr(1, 2)) + Modifier());
    ComButton* up = UpFlow_Nbtn.get();
    // At the top there is no next row, so this branch must return before row lv is read. It prints
    // n for both numbers, so level 12 in a table of 10 reads 10/10.
    if (lv >= n) {
        SetText(nextFlow_text, "");
        SetText(flowLevel_text, engine::Format("Lv.{0}/{1}", n, n));
        SetFill(flowFill_img, 1);
        if (up) up->SetMaxLevSprite();
        return;
    }
    const int d = CustomerFlow_DataGetter::GetDataByIndex(lv).Attributes - f;
    SetText(nextFlow_text, LanguageMgr::GetTranstionStr(15, 11, d));
    SetText(flowLevel_text, engine::Format("Lv.{0}/{1}", lv, n));
    SetFill(flowFill_img, static_cast<float>(lv) / static_cast<float>(n));
    const engine::BigInteger price = FlowRules::FlowUpgradePrice();
    SetText(flowPrice_text, GlobalMethod::Inst()->NumberExtension(price));
    if (up) price > PlayerDataMgr::Inst()->GetGold(-1) ? up->SetGray() : up->SetNormal();
}

// Draws the selected boost in one of two states. While a boost runs, the tabs are grey and the
// running text replaces the buy button; otherwise the button is grey or normal by whether the
// player can pay.
void ParkingLotPanel::RefreshBoost() {
    const auto* row = FlowRules::BoostRow(selectedBoost);
    if (!row) return;
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    const bool running = FlowRules::BoostRunning();
    for (auto& t : tabs)
        if (auto* b = t.get()) running ? b->SetGray() : b->SetNormal();
    Active(Boost_Nbtn, !running);
    Active(running_text, running);
    if (ComButton* b = Boost_Nbtn.get(); b && !running) {
        // goldORjewel picks the payment: 1 compares the gold price, 2 compares jewels with
        // goldNum, and other values, such as the 3 that BuyBoost answers with an advert, need no
        // funds.
        if (row->goldORjewel == 1) FlowRules::BoostGoldPrice(selectedBoost) > mgr->GetGold(-1) ? b->SetGray() : b->SetNormal();
        else if (row->goldORjewel == 2) mgr->GetJewel() < row->goldNum ? b->SetGray() : b->SetNormal();
        else b->SetNormal();
    }
    SetText(effect_text, engine::Format("+{0}%", row->Effect));
    auto flow = mgr->GetCustomerFlowSave(-1);
    const int t = running && flow ? static_cast<int>(flow->downTime) : row->time;
    SetText(time_text, LanguageMgr::GetTranstionStr(1, 17) + GlobalMethod::TimeToString(t));
}

void ParkingLotPanel::UpgradeParking() {
    if (Vantor::TaskManager::taskTipsType == TaskType::parkingLot) Vantor::TipsMgr::Inst()->HideTaskTipsUi();
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Up);
    if (!FlowRules::UpgradeParking()) return;
    RefreshParking();
    RefreshParkingButton();
    // The publicity buttons depend on the same gold that a parking upgrade spends, so they are
    // redrawn as well.
    RefreshPublicity();
    RefreshBoost();
    ApplyParkingMarkers();
}

void ParkingLotPanel::ApplyParkingMarkers() {
    auto save = PlayerDataMgr::Inst()->GetParkingLotSave(-1);
    if (!save) return;
    // One marker stands for two spaces. With 6 spaces open the result is 3, so markers 0 to 2 are
    // hidden and those from 3 on stay visible; an odd 7 also gives 3.
    const int open = save->parkingSpacNum_2F / 2;
    const std::vector<engine::GameObject*> markers = Vantor::Served<IRewardScene>::Get().ParkingLotLvTab();
    for (size_t i = 0; i < markers.size(); ++i)
        if (markers[i]) markers[i]->SetActive(static_cast<int>(i) >= open);
}

void ParkingLotPanel::SetTaskTips() {
    Vantor::TipsMgr* tips = Vantor::TipsMgr::Inst();
    const TaskType t = Vantor::TaskManager::taskTipsType;
    // Each of the two tasks belongs to one view, and the hint is placed just when that view is
    // open. OnShow must therefore set publicity before it calls this.
    if (t == TaskType::UpCustomerFlow && publicity) tips->SetTaskTipsUiPos(UpFlow_Nbtn.get());
    else if (t == TaskType::parkingLot && !publicity) tips->SetTaskTipsUiPos(UpParking_Nbtn.get());
    else tips->HideTaskTipsUi();
}

void ParkingLotPanel::UpgradeFlow() {
    if (Vantor::TaskManager::taskTipsType == TaskType::UpCustomerFlow) Vantor::TipsMgr::Inst()->HideTaskTipsUi();
    if (!FlowRules::UpgradeFlow()) return;
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Up);
    Vantor::Served<IRewardScene>::Get().UpPerMinute();
    RefreshPublicity();
    RefreshBoost();
}

void ParkingLotPanel::BuyBoost() {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    if (FlowRules::BoostRunning()) return;
    const auto* row = FlowRules::BoostRow(selectedBoost);
    if (!row) return;
    // The id is copied because the tabs stay usable while an advert is pending. If boost 4 was
    // requested and tab 2 is tapped meanwhile, boost 4 is still the one that starts.
    const int r = selectedBoost;
    auto started = [this, r] {
        adRequest_ = 0;
        FlowRules::StartBoost(r);
        if (const auto* rr = FlowRules::BoostRow(r)) boostFullTime = static_cast<float>(rr->time);
        RefreshPublicity();
        RefreshBoost();
    };
    if (row->goldORjewel == 3) {
        if (static_cast<int>(PlayerDataMgr::Inst()->GetCurGuideRate()) == 1) return started();
        // A second tap while the request is waiting must not open another advert.
        if (adRequest_ && RewardedAdMgr::Inst()->IsWaiting(adRequest_)) return;
        adRequest_ = RewardedAdMgr::Inst()->ShowRewardedAd(started, [this] { adRequest_ = 0; }, AdPlacement::ad_publicity, this);
        return;
    }
    // Rows paid in gold or jewels end here. A refused purchase skips the redraw and keeps the old
    // boostFullTime.
    if (FlowRules::BuyBoostWithCurrency(r)) {
        boostFullTime = static_cast<float>(row->time);
        RefreshPublicity();
        RefreshBoost();
    }
}

void ParkingLotPanel::Update() {
    accumulator_ += engine::Time::deltaTime();
    if (accumulator_ < 1) return;
    // The surplus is dropped, so one frame of 3 seconds causes one refresh, not three.
    accumulator_ = 0;
    RefreshParkingButton();
    const int cars = Vantor::Served<IRewardScene>::Get().GetCurAllCarNum();
    const int spaces = AllSpaces();
    SetText(spaces_text, engine::Format("<color=#{0}>{1}</color>/{2}", SpacesColour(cars, spaces), cars, spaces));
    auto flow = PlayerDataMgr::Inst()->GetCustomerFlowSave(-1);
    if (flow && flow->curAddSpeedId >= 0) {
        SetText(time_text, LanguageMgr::GetTranstionStr(1, 17) + GlobalMethod::TimeToString(static_cast<int>(flow->downTime)));
        // The bar shows the share of the full length: 150 seconds of 600 fill a quarter.
        SetFill(timeFill_img, boostFullTime > 0 ? flow->downTime / boostFullTime : 1.0f);
    } else if (!Shown(Boost_Nbtn)) {
        // RefreshBoost hides the buy button while a boost runs, so a hidden button without a
        // stored boost means that it has ended. Redrawing brings the button back, and this branch
        // then stays quiet.
        RefreshBoost();
    }
}

}  // namespace TessoraOPS
