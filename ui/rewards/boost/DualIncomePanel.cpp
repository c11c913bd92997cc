/*
 * Runs the double-income screen on top of the saved store data. OnShow resets the daily counters
 * when a new day has begun, and RefreshView draws the panel's state from the save. A press on the
 * advert button goes to OnAdBtn, which grants a boost at once, asks for an advert first, or pays
 * the gem reward. Both kinds of boost end in AddDoubleTime, which changes the save and redraws.
 * The countdown is not lowered here: Update only reads it, shows it and redraws once it has run
 * out.
 */
#include "ui/rewards/boost/DualIncomePanel.h"

#include "debug/InputTestMgr.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/world/Animation.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/helpers/GameObjectExtension.h"
#include "framework/language/LanguageMgr.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "services/RewardedAdMgr.h"
#include "tables/AppConst.h"
#include "ui/IScreens.h"
#include "ui/store/StoreScreens.h"

using Vantor::PlayerDataMgr;
using namespace PanelUi;
namespace ui = engine::ui;

namespace {
constexpr const char* kMid = "Mid_trans";
// Builds a path below the middle node: P("Ad_Nbtn") gives "Mid_trans/Ad_Nbtn".
std::string P(const std::string& rest) { return std::string(kMid) + "/" + rest; }
bool FreeOfAds() { return PlayerDataMgr::Inst()->GetFreeOfAds(); }
// Today's date is later than the stamp's: a clock set back starts no new day.
bool NewDay(engine::DateTime now, engine::DateTime stamp) { return now.Date() > stamp.Date(); }
// Switches the object's parent and leaves the object's own flag alone. RefreshView sets both for
// the advert icon, which is seen only when both are on.
void ShowParent(const ObjectH& o, bool on) {
    if (auto* go = o.get())
        if (auto* parent = go->transform()->parent()) parent->gameObject()->SetActive(on);
}
}  // namespace

DualIncomePanel::DualIncomePanel() {
    uiLevel = Vantor::UILevel::Dialog;
    SetFrameHooks(true, false, false);
}

// OnInit looks widgets up by these same paths, so a path changed here has to change there too.
std::vector<Vantor::WidgetDecl> DualIncomePanel::Widgets() {
    using Vantor::Widget;
    using Vantor::Node;
    return {Widget<ui::Button>("BG_btn"), Node(kMid),
            Widget<ui::Text>(P("title_text")), Widget<ui::Text>(P("name_text")), Widget<ui::Text>(P("Desc_text")),
            Widget<ui::Text>(P("RewardDesc_Text")), Widget<ui::Text>(P("leftDownDec_Text")),
            Widget<ui::Text>(P("leftDownDec2_Text")), Widget<ui::Text>(P("Profit_Text")),
            Widget<ui::Text>(P("Profit2_Text")), Widget<ui::Image>(P("TimeFill_img")),
            Widget<ui::Text>(P("timeFill_Text")), Widget<engine::Animator>(P("doubleTime_Animator")),
            Widget<ui::UIParticleSystem>(P("doubleTime_Eff")), Node(P("RewardGoldbg_obj")),
            Vantor::Nodes(P("RewardGoldbg_obj/tabCount"), kPips), Node(P("RewardGoldbg_obj/Over/over_obj")),
            Widget<ui::Text>(P("RewardGoldbg_obj/Over/GetJewelNum_Text")),
            Widget<ui::Text>(P("RewardGoldbg_obj/Over/playAdGetJewel_Text")), Widget<ComButton>(P("Ad_Nbtn")),
            Node(P("Ad_Nbtn/AdMark/AdIcon_obj")), Widget<ui::Text>(P("Ad_Nbtn/Btn_Text")),
            Widget<ui::Text>(P("Ad_Nbtn/Btn2_Text")), Vantor::WidgetSetting<ComButton>(P("Buy_Nbtn"), "m_MaxLevSprite"),
            Widget<ui::Text>(P("Buy_Nbtn/Buy_Text")), Widget<ui::Text>(P("BuyMax_obj/BuyMax_Text")), Widget<ui::Button>(P("Close_btn"))};
}

void DualIncomePanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    auto text = [&](const std::string& path) { return TextH(bind.Get<ui::Text>(P(path))); };
    title_text = text("title_text");
    name_text = text("name_text");
    Desc_text = text("Desc_text");
    RewardDesc_Text = text("RewardDesc_Text");
    leftDownDec_Text = text("leftDownDec_Text");
    leftDownDec2_Text = text("leftDownDec2_Text");
    Profit_Text = text("Profit_Text");
    Profit2_Text = text("Profit2_Text");
    timeFill_Text = text("timeFill_Text");
    GetJewelNum_Text = text("RewardGoldbg_obj/Over/GetJewelNum_Text");
    playAdGetJewel_Text = text("RewardGoldbg_obj/Over/playAdGetJewel_Text");
    Btn_Text = text("Ad_Nbtn/Btn_Text");
    Btn2_Text = text("Ad_Nbtn/Btn2_Text");
    Buy_Text = text("Buy_Nbtn/Buy_Text");
    TimeFill_img = ImageH(bind.Get<ui::Image>(P("TimeFill_img")));
    doubleTime_Animator = engine::Handle<engine::Animator>(bind.Get<engine::Animator>(P("doubleTime_Animator")));
    doubleTime_Eff = engine::Handle<ui::UIParticleSystem>(bind.Get<ui::UIParticleSystem>(P("doubleTime_Eff")));
    // Cleared first so that a second init cannot append the pips twice. Their order matters,
    // because RefreshView lights them by index.
    tabCount.clear();
    for (engine::GameObject* pip : bind.ChildObjects(P("RewardGoldbg_obj/tabCount"))) tabCount.emplace_back(pip);
    AdIcon_obj = ObjectH(bind.Object(P("Ad_Nbtn/AdMark/AdIcon_obj")));
    over_obj = ObjectH(bind.Object(P("RewardGoldbg_obj/Over/over_obj")));
    RewardGoldbg_obj = ObjectH(bind.Object(P("RewardGoldbg_obj")));
    Mid_trans = ObjectH(bind.Object(kMid));
    BG_btn = ButtonH(bind.Get<ui::Button>("BG_btn"));
    Close_btn = ButtonH(bind.Get<ui::Button>(P("Close_btn")));
    Ad_Nbtn = ComButtonH(bind.Get<ComButton>(P("Ad_Nbtn")));
    Buy_Nbtn = ComButtonH(bind.Get<ComButton>(P("Buy_Nbtn")));

    storeData = PlayerDataMgr::Inst()->GetStoreData();
    const auto& c = Const_DataGetter::Data();
    LanguageMgr::SetTranstionStr(title_text.get(), 35, 1);
    LanguageMgr::SetTranstionStr(name_text.get(), 35, 2);
    LanguageMgr::SetTranstionStr(Desc_text.get(), 35, 3);
    LanguageMgr::SetTranstionStr(RewardDesc_Text.get(), 35, 4);
    LanguageMgr::SetTranstionStr(leftDownDec_Text.get(), 1, 13);
    LanguageMgr::SetTranstionStr(Buy_Text.get(), 1, 15);
    // The offer's bought look: the manager is owned.
    LanguageMgr::SetTranstionStr(bind.Get<ui::Text>(P("BuyMax_obj/BuyMax_Text")), 32, 43);
    SetText(Profit2_Text, engine::Format("+{0}%", c.doubleIncomeCoe));
    SetText(Profit_Text, engine::Format("+{0}%", c.offlineDoubleIncomeCoe));
    SetText(leftDownDec2_Text, engine::Format("+{0}%", c.offlineDoubleIncomeCoe));
    SetText(GetJewelNum_Text, std::to_string(c.playads5GetJewel));

    OnClick(Ad_Nbtn, [this] { OnAdBtn(); });
    OnClick(Buy_Nbtn, [this] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
        Vantor::Served<IStoreScreens>::Get().ShowStorePanel(StoreType::S_Offline);
        // Set after the store call because OnHide clears the flag: a hide during that call would
        // otherwise lose it. Update waits on it to redraw once the store has closed.
        storeVisit_ = true;
    });
    auto close = [this] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
        ClosePanel();
    };
    OnClick(Close_btn, close);
    OnClick(BG_btn, close);
}

void DualIncomePanel::OnShow(UIDataPtr data) {
    // Kept so that Update can repeat this call with the same data after a visit to the store.
    kept_ = data;
    if (!storeData) storeData = PlayerDataMgr::Inst()->GetStoreData();
    // The animator stays off until AddDoubleTime plays the grant animation, and the countdown text
    // goes back to its normal size.
    if (auto* a = doubleTime_Animator.get()) a->setEnabled(false);
    if (auto* t = timeFill_Text.get()) t->transform()->setLocalScale(engine::Vector3{1, 1, 1});
    // Compares calendar dates, not elapsed hours: a boost granted at 23:50 and a show at 00:05
    // count as two days. The stamp is the time of the last grant, written by AddDoubleTime.
    if (storeData && NewDay(DataTimeHelp::Now(), storeData->DoubleIncomeTime)) {
        storeData->isReceive = false;
        storeData->DoubleIncome_Count = 0;
    }
    RefreshView();
}

void DualIncomePanel::OnHide() {
    viewRefreshed = false;
    panelActive = false;
    storeVisit_ = false;
    // The advert callbacks capture this panel, so a pending request is cancelled before its id is
    // dropped. An id of 0 means that no request is open.
    if (adRequest_) RewardedAdMgr::Inst()->CancelRewardedAd(adRequest_);
    adRequest_ = 0;
}

void DualIncomePanel::ShowTime(float countdown) {
    // The bar is measured against the total granted since the countdown last started from zero.
    // With 900 s left of 1800 it is half full. The fallback avoids dividing by zero when no total
    // is saved.
    const float max = storeData && storeData->maxTime > 0 ? storeData->maxTime : kMaxSeconds;
    SetFill(TimeFill_img, countdown / max);
    SetText(timeFill_Text, GlobalMethod::TimeToString(countdown));
}

void DualIncomePanel::Update() {
    // The store the offer opened has closed: show again with the kept data.
    if (storeVisit_ && !Vantor::Served<IScreens>::Get().CheckUIisShow("StorePanel")) {
        storeVisit_ = false;
        OnShow(kept_);
    }
    if (!panelActive || !storeData) return;
    const float t = storeData->DoubleIncome_DownTime;
    if (t > 0) {
        // Arms one redraw for the end of the countdown. RefreshView sets the flag again, so the
        // check below does not redraw on each frame.
        viewRefreshed = false;
        ShowTime(t);
    }
    if (!viewRefreshed && t < 0) RefreshView();
}

// Draws from the save and the player's gems, so it can follow any change to them. Several widgets
// are set more than once on the way and the last write wins, so the order of the steps is part of
// the result.
void DualIncomePanel::RefreshView() {
    viewRefreshed = true;
    panelActive = true;
    if (!storeData) return;
    const auto& c = Const_DataGetter::Data();
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    if (auto* b = Buy_Nbtn.get()) storeData->buyAdministrator ? b->SetMaxLevSprite() : b->SetNormal();
    InputTestMgr* itm = InputTestMgr::Instance();
    // The gem reward row shows by default; only an existing InputTestMgr with isHaveStore off
    // hides it.
    Active(RewardGoldbg_obj, !itm || itm->isHaveStore);

    const bool freeAds = FreeOfAds();
    // Only a RectTransform has a height to set; with any other transform the resize is skipped.
    auto* mid = Mid_trans.get() ? dynamic_cast<engine::RectTransform*>(Mid_trans.get()->transform()) : nullptr;
    ShowParent(AdIcon_obj, !freeAds);
    Active(Btn2_Text, freeAds);
    if (freeAds) SetText(Btn2_Text, GlobalMethod::Inst()->NumberExtension(c.haveFreeAdsDoubleUseJewel));
    // Advert-free owners get a lower panel, since the row holding over_obj is hidden for them just
    // below.
    if (mid) GameObjectExtension::SetSizeHeight(mid, freeAds ? 360 : 530);
    ShowParent(over_obj, !freeAds);

    const float t = storeData->DoubleIncome_DownTime;
    if (t > 0) {
        ShowTime(t);
        // While a boost runs, an advert-free owner pays gems to extend it, so the price is shown
        // and the button greys out when gems are short. At a price of 20, 19 gems grey it and 20
        // do not. With no boost running the start costs nothing, so the other branch hides the
        // price.
        if (freeAds) {
            ShowParent(AdIcon_obj, false);
            Active(Btn2_Text, true);
            if (auto* b = Ad_Nbtn.get())
                mgr->GetJewel() >= c.haveFreeAdsDoubleUseJewel ? b->SetNormal() : b->SetGray();
        } else {
            ShowParent(AdIcon_obj, true);
            Active(Btn2_Text, false);
        }
    } else {
        SetFill(TimeFill_img, 1);
        SetText(timeFill_Text, "00:00");
        if (auto* b = Ad_Nbtn.get()) b->SetNormal();
        ShowParent(AdIcon_obj, true);
        Active(Btn2_Text, false);
    }
    // A count of 2 lights pips 0 and 1; a count at or above the number of pips lights them all.
    for (size_t i = 0; i < tabCount.size(); ++i) Active(tabCount[i], static_cast<int>(i) < storeData->DoubleIncome_Count);
    Active(over_obj, false);
    Active(GetJewelNum_Text, true);
    SetText(playAdGetJewel_Text, LanguageMgr::GetTranstionStr(35, 6, c.playads5GetJewel));
    if (storeData->isReceive) {
        Active(over_obj, true);
        Active(GetJewelNum_Text, false);
        SetText(playAdGetJewel_Text, "");
        LanguageMgr::SetTranstionStr(Btn_Text.get(), 8, 3);
    } else if (storeData->DoubleIncome_Count > 5) {
        LanguageMgr::SetTranstionStr(Btn_Text.get(), 33, 3);
        Active(AdIcon_obj, false);
    } else {
        LanguageMgr::SetTranstionStr(Btn_Text.get(), 8, 3);
    }
    if (freeAds || storeData->DoubleIncome_first) {
        Active(AdIcon_obj, false);
        LanguageMgr::SetTranstionStr(Btn_Text.get(), 1, 19);
    } else {
        Active(AdIcon_obj, true);
    }
}

void DualIncomePanel::OnAdBtn() {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    if (!storeData) return;
    const auto& c = Const_DataGetter::Data();
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    // Counts 0 to 5 lead to a boost. The sixth advert raises the count to 6, so the next press
    // skips this block and pays the gems. Once isReceive is set, presses lead to boosts again
    // until OnShow starts a new day.
    if (storeData->isReceive || storeData->DoubleIncome_Count < 6) {
        // AddDoubleTime takes the gems without checking the balance, so an extension the player
        // cannot afford has to stop here.
        if (FreeOfAds() && storeData->DoubleIncome_DownTime > 0 && mgr->GetJewel() < c.haveFreeAdsDoubleUseJewel) return;
        if (storeData->DoubleIncome_first) {
            // Cleared before the grant because AddDoubleTime ends in a redraw, which would
            // otherwise still draw the free first boost.
            storeData->DoubleIncome_first = false;
            AddDoubleTime();
            return;
        }
        // One advert at a time; its result pays only while the panel is shown.
        if (adRequest_ && RewardedAdMgr::Inst()->IsWaiting(adRequest_)) return;
        // Both outcomes set the id back to 0 so that the next press can ask again, but only the
        // first callback grants a boost.
        adRequest_ = RewardedAdMgr::Inst()->ShowRewardedAd(
            [this] {
                adRequest_ = 0;
                AddDoubleTime();
            },
            [this] { adRequest_ = 0; }, AdPlacement::ad_doubleProfit, this);
        return;
    }
    // Marks the reward as taken, which keeps later presses out of this branch until the new-day
    // reset.
    storeData->isReceive = true;
    mgr->SetJewel(c.playads5GetJewel, true);
    LanguageMgr::SetTranstionStr(Btn_Text.get(), 8, 3);
    Active(AdIcon_obj, !FreeOfAds());
}

void DualIncomePanel::AddDoubleTime() {
    if (!storeData) return;
    // OnShow left the animator disabled, so it is enabled before playing. Starting at time 0 lets
    // a second grant replay the animation from its beginning.
    if (auto* a = doubleTime_Animator.get()) {
        a->setEnabled(true);
        a->Play("DoubleTime", -1, 0);
    }
    if (auto* e = doubleTime_Eff.get()) e->Play();
    const auto& c = Const_DataGetter::Data();
    const bool freeAds = FreeOfAds();
    // A countdown that has run out may be slightly below zero. Without the reset, -0.5 plus 1800
    // would give 1799.5, and the bar would be measured against the previous total. This branch
    // also charges no gems, so starting a boost is free for advert-free owners and only extending
    // costs them.
    if (storeData->DoubleIncome_DownTime <= 0) {
        storeData->DoubleIncome_DownTime = 0;
        storeData->maxTime = 0;
    } else if (freeAds) {
        PlayerDataMgr::Inst()->SetJewel(-static_cast<int64_t>(c.haveFreeAdsDoubleUseJewel), false);
    }
    // The table value is in minutes and the countdown in seconds: 30 becomes 1800.
    const float add = static_cast<float>(c.doubleIncomeTime) * 60.0f;
    storeData->DoubleIncome_DownTime += add;
    storeData->maxTime += add;
    // With 2400 s left, adding 1800 gives 4200, which is cut to 3600. The total is set to the same
    // value, so the bar shows full.
    if (storeData->DoubleIncome_DownTime > kMaxSeconds) {
        storeData->DoubleIncome_DownTime = kMaxSeconds;
        storeData->maxTime = kMaxSeconds;
    }
    // This stamp is what OnShow compares with today to decide whether the counters start over.
    storeData->DoubleIncomeTime = DataTimeHelp::Now();
    // Boosts of advert-free owners are not counted, so they do not move towards the gem reward.
    if (!freeAds) ++storeData->DoubleIncome_Count;
    RefreshView();
}
