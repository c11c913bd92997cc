/*
 * Shows what the mall earned during an absence, lets the player multiply it, and pays it out when
 * the panel is closed. RefreshEarnings measures the absence and RefreshView draws the result; the
 * amounts come from OfflineEarnings with the rules gathered in CurrentRules. The advert and jewel
 * buttons just set payoutMultiplier, which PayOut applies once at the end. The paid flag ties
 * these steps together: it is cleared in OnShow, set in PayOut, and blocks further payment or
 * multipliers. While the panel is open the game runs at a hundredth of its speed and the guide
 * overlay is hidden; OnHide undoes both.
 */
#include "ui/rewards/offline/OfflineEarningsPanel.h"

#include <cmath>

#include "debug/InputTestMgr.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/GameObjectExtension.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveEnums.h"
#include "player/SaveMath.h"
#include "services/RewardedAdMgr.h"
#include "tables/AppConst.h"
#include "tables/StoreMgr.h"
#include "ui/rewards/IRewardScene.h"
#include "ui/store/StoreScreens.h"

using Vantor::PlayerDataMgr;
using namespace PanelUi;
namespace ui = engine::ui;

namespace {
// Serves both as the name for CheckUIisShow and as the object name compared in OnShow, so both
// must agree.
constexpr const char* kGuidePanel = "GameGuidePanel";
constexpr const char* kOfflinePanel = "OfflineEarningsPanel";
IScreens& Screens() { return Vantor::Served<IScreens>::Get(); }
// Without an InputTestMgr the store counts as available; an existing one can switch the offer off.
bool StoreOn() {
    InputTestMgr* m = InputTestMgr::Instance();
    return !m || m->isHaveStore;
}
}  // namespace

// In the store's layer: the store its offer opens comes to the front over it, and this panel
// comes back to the front when the store closes (pop-ups of the store stay above both).
OfflineEarningsPanel::OfflineEarningsPanel() { uiLevel = Vantor::UILevel::View; }

std::vector<Vantor::WidgetDecl> OfflineEarningsPanel::Widgets() {
    using Vantor::Widget;
    using Vantor::Node;
    // OnInit binds by these same paths, so a change to the panel's hierarchy has to be made here
    // and there together.
    return {Widget<ui::Text>("Title_Text"), Widget<ui::Text>("DuringSchool_Text"), Widget<ui::Text>("offlineDec_Text"),
            Widget<ui::Text>("Bonus_Text"), Widget<ui::Text>("Revenue_Text"), Widget<ui::Text>("x2Text_text"),
            Widget<ui::Text>("MaxTime_Text"), Widget<ui::Text>("Tips_Text"),
            Node("Thief_obj"), Widget<ui::Text>("Thief_obj/lazyNum_Text"), Widget<ui::Text>("Thief_obj/laztGold_Text"),
            Node("NotBuyBG_obj"), Widget<ui::Text>("NotBuyBG_obj/Name_Text"), Widget<ui::Text>("NotBuyBG_obj/Desc_Text"),
            Widget<ui::Text>("NotBuyBG_obj/Desc2_Text"), Vantor::WidgetSetting<ComButton>("NotBuyBG_obj/Buy_Nbtn", "m_MaxLevSprite"),
            Widget<ui::Text>("NotBuyBG_obj/Buy_Nbtn/BuyBtn_Text"), Widget<ui::Text>("NotBuyBG_obj/BuyMax_obj/BuyMax_Text"),
            Widget<ui::Button>("Ad_Btn"), Widget<ui::Text>("Ad_Btn/AdBtn_Text"), Widget<ui::Button>("Ad_Btn/AdIcon_btn"),
            Widget<ComButton>("Jewel_Nbtn"), Widget<ui::Text>("Jewel_Nbtn/JewelBtn_Text"),
            Widget<ui::Text>("Jewel_Nbtn/JewelCount_text"),
            Widget<ui::Button>("Continue_btn"), Widget<ui::Text>("Continue_btn/ContinueBtn_Text"),
            Widget<ui::Button>("CloseBtn_Btn")};
}

void OfflineEarningsPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    auto text = [&](const char* path) { return TextH(bind.Get<ui::Text>(path)); };
    Title_Text = text("Title_Text");
    DuringSchool_Text = text("DuringSchool_Text");
    offlineDec_Text = text("offlineDec_Text");
    Bonus_Text = text("Bonus_Text");
    Revenue_Text = text("Revenue_Text");
    x2Text_text = text("x2Text_text");
    MaxTime_Text = text("MaxTime_Text");
    Tips_Text = text("Tips_Text");
    lazyNum_Text = text("Thief_obj/lazyNum_Text");
    laztGold_Text = text("Thief_obj/laztGold_Text");
    Name_Text = text("NotBuyBG_obj/Name_Text");
    Desc_Text = text("NotBuyBG_obj/Desc_Text");
    Desc2_Text = text("NotBuyBG_obj/Desc2_Text");
    BuyBtn_Text = text("NotBuyBG_obj/Buy_Nbtn/BuyBtn_Text");
    AdBtn_Text = text("Ad_Btn/AdBtn_Text");
    JewelBtn_Text = text("Jewel_Nbtn/JewelBtn_Text");
    JewelCount_text = text("Jewel_Nbtn/JewelCount_text");
    ContinueBtn_Text = text("Continue_btn/ContinueBtn_Text");
    Thief_obj = ObjectH(bind.Object("Thief_obj"));
    NotBuyBG_obj = ObjectH(bind.Object("NotBuyBG_obj"));
    Buy_Nbtn = ComButtonH(bind.Get<ComButton>("NotBuyBG_obj/Buy_Nbtn"));
    Jewel_Nbtn = ComButtonH(bind.Get<ComButton>("Jewel_Nbtn"));
    Ad_Btn = ButtonH(bind.Get<ui::Button>("Ad_Btn"));
    AdIcon_btn = ButtonH(bind.Get<ui::Button>("Ad_Btn/AdIcon_btn"));
    Continue_btn = ButtonH(bind.Get<ui::Button>("Continue_btn"));
    CloseBtn_Btn = ButtonH(bind.Get<ui::Button>("CloseBtn_Btn"));

    LanguageMgr::SetTranstionStr(Title_Text.get(), 31, 8);
    LanguageMgr::SetTranstionStr(DuringSchool_Text.get(), 38, 5);
    LanguageMgr::SetTranstionStr(ContinueBtn_Text.get(), 31, 6);
    LanguageMgr::SetTranstionStr(BuyBtn_Text.get(), 32, 6);
    // The offer's bought look: the manager is owned.
    LanguageMgr::SetTranstionStr(bind.Get<ui::Text>("NotBuyBG_obj/BuyMax_obj/BuyMax_Text"), 32, 43);
    LanguageMgr::SetTranstionStr(Bonus_Text.get(), 31, 10);
    LanguageMgr::SetTranstionStr(Name_Text.get(), 32, 5);
    LanguageMgr::SetTranstionStr(offlineDec_Text.get(), 31, 1);
    LanguageMgr::SetTranstionStr(Desc_Text.get(), 31, 12);
    LanguageMgr::SetTranstionStr(Desc2_Text.get(), 31, 13, {std::string("\n")});
    // The caption joins a translated word with a fixed suffix, so it is given as a function. The
    // lambda keeps a copy of the handle and does not depend on the panel itself.
    TextH adText = AdBtn_Text;
    LanguageMgr::SetTranstionStr(AdBtn_Text.get(), [adText] { SetText(adText, LanguageMgr::GetTranstionStr(1, 21) + "X2"); });
    SetText(JewelCount_text, GlobalMethod::Inst()->NumberExtension(Const_DataGetter::Data().doubleOfflineJewel));
    Active(Jewel_Nbtn, false);

    OnClick(Ad_Btn, [this] { OnAdBtn(); });
    OnClick(Jewel_Nbtn, [this] { OnJewelBtn(); });
    OnClick(Buy_Nbtn, [this] { OnBuyBtn(); });
    // This button and Continue_btn both pay out in full. They differ in the argument: just this
    // one lets Close call GreneAdminiModel.
    OnClick(CloseBtn_Btn, [this] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
        Close(true);
    });
    OnClick(Continue_btn, [this] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
        Close(false);
    });
}

void OfflineEarningsPanel::OnShow(UIDataPtr) {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_panelClick);
    SetText(x2Text_text, "X2");
    spawnManagerOnClose = false;
    // The multiplier and the paid flag are reset before RefreshEarnings, because RefreshView
    // chooses the visible buttons by the multiplier.
    payoutMultiplier = 1;
    paid = false;
    adRequest_ = 0;
    RefreshEarnings();
    Active(AdIcon_btn, !PlayerDataMgr::Inst()->GetFreeOfAds());
    Active(x2Text_text, false);
    transform()->SetAsLastSibling();
    // Last, so a show offers the advert in both regimes (the view alone hides it with the manager).
    Active(Ad_Btn, true);
    // Set before the early return below, so that a repeated show slows the game as well.
    engine::Time::setTimeScale(0.01f);
    // A show again (back from the store) while the overlay this panel hid is still hidden keeps
    // it to bring back on close. "Showing" is the panel manager's shown set.
    if (guideWasHidden && hiddenGuide_.get() && !hiddenGuide_.get()->activeSelf()) return;
    guideWasHidden = false;
    hiddenGuide_ = {};
    if (Screens().CheckUIisShow(kGuidePanel)) {
        // The overlay is made inactive, not closed, so it stays in the shown set and OnHide can
        // simply switch it on again. The handle remembers which object that was.
        if (Vantor::UIMgr* mgr = Vantor::UIMgr::Existing())
            for (engine::GameObject* go : mgr->ShownPanelObjects())
                if (go->name() == kGuidePanel && go->activeSelf()) {
                    go->SetActive(false);
                    hiddenGuide_ = ObjectH(go);
                    guideWasHidden = true;
                }
    }
}

void OfflineEarningsPanel::OnHide() {
    // Must run whenever the panel goes away, or the game would stay at the slow speed set in
    // OnShow.
    engine::Time::setTimeScale(1);
    // A result that arrives after the panel closed pays nothing.
    if (adRequest_) RewardedAdMgr::Inst()->CancelRewardedAd(adRequest_);
    adRequest_ = 0;
    // Restores the overlay only if this panel hid it, so one that was already inactive is not
    // switched on by mistake.
    if (guideWasHidden) Active(hiddenGuide_, true);
    guideWasHidden = false;
    hiddenGuide_ = {};
}

// Collects the constants, the store row and the player's state into plain values, so the
// arithmetic needs no access to the save or the tables. It is built anew for each refresh, which
// picks up a manager bought in the meantime.
OfflineEarnings::Rules OfflineEarningsPanel::CurrentRules() {
    const auto& c = Const_DataGetter::Data();
    OfflineEarnings::Rules r;
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    r.manager = mgr->GetAdministrator();
    r.offlineMaxTime = c.OfflineMaxTime;
    r.offlineMallCoe = c.OfflineMallCoe;
    r.offlineLazy.assign(c.offlineLazy.begin(), c.offlineLazy.end());
    // The income bands sit in the first store row. With an empty table both lists stay empty, and
    // with the manager the earnings and the shown cap are then 0.
    if (StoreMgr_DataGetter::GetArrayLenth() > 0) {
        const auto& row = StoreMgr_DataGetter::GetDataByIndex(0);
        r.incomeInterval.assign(row.IncomeInterval.begin(), row.IncomeInterval.end());
        r.revenueMultiplier.assign(row.RevenueMultiplier.begin(), row.RevenueMultiplier.end());
    }
    r.skillBonus = mgr->GetSkillBonusCount(Vantor::TechType::skill12);
    return r;
}

void OfflineEarningsPanel::RefreshEarnings() {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    offlineMinutes = OfflineEarnings::Minutes(mgr->SeenNow(), mgr->GetOfflineTime(-1));
    const OfflineEarnings::Rules rules = CurrentRules();
    // RefreshView branches on this copy, so it has to be set before that call.
    manager_ = rules.manager;
    // This figure stands with the manager. Without one, RefreshView replaces it by the amount left
    // after the lazy-staff loss.
    earnings = OfflineEarnings::Earnings(mgr->GetShoppingMallRevenue(-1), offlineMinutes, rules);
    transform()->SetAsLastSibling();
    RefreshView();
}

void OfflineEarningsPanel::RefreshAfterManagerBought() {
    spawnManagerOnClose = true;
    RefreshEarnings();
}

void OfflineEarningsPanel::RefreshView() {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    const auto& c = Const_DataGetter::Data();
    const OfflineEarnings::Rules rules = CurrentRules();
    GlobalMethod* gm = GlobalMethod::Inst();
    if (!StoreOn()) Active(NotBuyBG_obj, false);
    else if (auto* b = Buy_Nbtn.get()) manager_ ? b->SetMaxLevSprite() : b->SetNormal();

    // The hours go into the translated text and a remainder is added just when there is one: 150
    // minutes give 2 hours and 30 minutes, 120 give 2 hours alone.
    const int M = OfflineEarnings::CapMinutes(rules);
    std::string cap = LanguageMgr::GetTranstionStr(31, 4, M / 60);
    if (M % 60 > 0) cap += engine::Format(" {0}{1}", M % 60, LanguageMgr::GetTranstionStr(1, 2));
    SetText(MaxTime_Text, cap);
    SetText(JewelBtn_Text, LanguageMgr::GetTranstionStr(1, 21) + engine::Format(" X{0}", c.OfflineJewelMuil));

    // At a whole multiplier of 1 a bonus is still on offer: the advert without the manager, the
    // jewels with it. Once it is higher, both buttons go and the multiplier label appears.
    const int k = Vantor::SaveMath::SaturatedInt(std::trunc(payoutMultiplier));
    Active(x2Text_text, k > 1);
    Active(Ad_Btn, k == 1 && !manager_);
    Active(Jewel_Nbtn, k == 1 && manager_);
    if (k == 1 && manager_)
        if (auto* b = Jewel_Nbtn.get()) b->CheckJewel(c.doubleOfflineJewel);

    auto* bg = NotBuyBG_obj.get() ? dynamic_cast<engine::RectTransform*>(NotBuyBG_obj.get()->transform()) : nullptr;
    if (manager_) {
        // The block is taller with the manager, when the thief block is hidden, and shorter when
        // that block needs its room.
        if (bg) GameObjectExtension::SetSizeHeight(bg, 180);
        Active(Thief_obj, false);
        lazyLoss = engine::BigInteger(0);
        // The product fits an int because Minutes caps its result at 2147483647 / 60.
        SetText(Tips_Text, LanguageMgr::GetTranstionStr(31, 5, GlobalMethod::TimeToString2(offlineMinutes * 60)));
    } else {
        if (bg) GameObjectExtension::SetSizeHeight(bg, 105);
        Active(Thief_obj, true);
        // The loss is taken from the earnings as computed before it (a refresh recomputes both).
        const OfflineEarnings::Amount a =
            OfflineEarnings::Compute(mgr->GetShoppingMallRevenue(-1), offlineMinutes, rules);
        earnings = a.earnings;
        lazyLoss = a.lazyLoss;
        SetText(Tips_Text, LanguageMgr::GetTranstionStr(31, 2, a.incidents, gm->NumberExtension(lazyLoss)));
        SetText(lazyNum_Text, std::to_string(a.incidents) + "   ");
        SetText(laztGold_Text, "-" + gm->NumberExtension(lazyLoss));
    }
    SetText(Revenue_Text, gm->NumberExtension(earnings));
}

void OfflineEarningsPanel::OnAdBtn() {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    // After the payment a multiplier would have nothing left to act on.
    if (paid) return;
    adRequest_ = RewardedAdMgr::Inst()->ShowRewardedAd(
        [this] {
            adRequest_ = 0;
            // Checked again because the result arrives later, and the panel may have paid out in
            // the meantime.
            if (paid) return;
            // The earnings and their text stay as they are; the factor takes effect in PayOut.
            payoutMultiplier = static_cast<float>(Const_DataGetter::Data().OfflineAdMuil);
            AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
            Active(Ad_Btn, false);
            Active(x2Text_text, true);
        },
        [this] { adRequest_ = 0; }, AdPlacement::ad_offline, this);
}

void OfflineEarningsPanel::OnJewelBtn() {
    const auto& c = Const_DataGetter::Data();
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    // Too few jewels end the call before anything changes, so the multiplier is never granted
    // without its price.
    if (paid || mgr->GetJewel() < c.OfflineJewelCount) return;
    payoutMultiplier = static_cast<float>(c.OfflineJewelMuil);
    // The price is passed as a negative amount, widened to 64 bits before the sign is turned.
    mgr->SetJewel(-static_cast<int64_t>(c.OfflineJewelCount), false);
    // Both offers disappear, because a further purchase would replace the multiplier instead of
    // adding to it.
    Active(Ad_Btn, false);
    Active(Jewel_Nbtn, false);
    SetText(x2Text_text, engine::Format("X{0}", c.OfflineJewelMuil));
    Active(x2Text_text, true);
}

void OfflineEarningsPanel::OnBuyBtn() {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    // Closed, the store shows this panel again from the start: the manager may be owned now, and
    // a multiplier watched or paid for before the visit is gone.
    engine::Handle<OfflineEarningsPanel> self(this);
    // The callback holds a handle instead of this, since the panel may be destroyed while the
    // store is open. It also checks that the panel is still shown, so one that was closed and paid
    // out is not started again.
    Vantor::Served<IStoreScreens>::Get().ShowStorePanel(StoreType::S_Offline, [self] {
        if (self && Screens().CheckUIisShow(kOfflinePanel)) self->OnShow(nullptr);
    });
}

void OfflineEarningsPanel::PayOut() {
    if (paid) return;
    // Set before the gold is handed over, so that a call coming back here during the payment finds
    // it done.
    paid = true;
    // Multiplies the amount left after the loss: 5400 at a multiplier of 2 pays 10800. The field
    // is overwritten, so a second run would multiply twice if the paid flag did not stop it.
    earnings = GlobalMethod::Multiplication(earnings, payoutMultiplier);
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    mgr->SetGold(earnings, true, -1);
    // Minutes counts from this stored time, so it is renewed together with the payment and the
    // same absence is not counted again.
    mgr->SetOfflineTime(-1);
}

// The order matters: the advert is withdrawn first so that it cannot alter the multiplier, then
// the gold is paid, and the panel closes last. A second tap on either closing button stops at the
// paid check.
void OfflineEarningsPanel::Close(bool spawnManager) {
    if (paid) return;
    // The advert still running cannot pay on a closed panel.
    if (adRequest_) RewardedAdMgr::Inst()->CancelRewardedAd(adRequest_);
    adRequest_ = 0;
    PayOut();
    // Needs both the caller's consent and a manager bought during this show, as noted by
    // RefreshAfterManagerBought.
    if (spawnManager && spawnManagerOnClose) Vantor::Served<IRewardScene>::Get().GreneAdminiModel();
    ClosePanel();
}
