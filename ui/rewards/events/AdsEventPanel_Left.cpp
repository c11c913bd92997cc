/*
 * Shows one tapped mall event and hands out its reward. OnShow picks the event type, finds its
 * table row and saved record, pauses the event and lets FillEventView work out the terms and write
 * them into that record. The main button then leads to GrantTouchAdReward, directly for the
 * investor's first use and otherwise through a rewarded advert whose callbacks are tied to
 * adRequest_. The grant pays what the record holds, so the terms must be filled in before it runs.
 * OnHide cancels an open advert request and lets the event go on.
 */
#include "ui/rewards/events/AdsEventPanel_Left.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "debug/InputTestMgr.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "mall/events/TouchAdMgr.h"
#include "player/MallEventRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveMath.h"
#include "player/TipsMgr.h"
#include "services/RewardedAdMgr.h"
#include "tables/AppConst.h"
#include "ui/PanelScreens.h"
#include "ui/store/StoreScreens.h"

using Vantor::PlayerDataMgr;
using namespace PanelUi;
namespace ui = engine::ui;

namespace {
// The table's first factor means something different per event type: a duration, a price
// multiplier or a customer span. An empty list reads as 0, so it yields a zero result instead of
// reading past the end.
float Factor0(const AdsEventRight_PropertyBase& r) { return r.RewardFactor.empty() ? 0.0f : r.RewardFactor[0]; }
// Turns a skill's percent bonus into a multiplier: a bonus of 15 gives 1.15, and no bonus gives 1,
// which leaves a price unchanged.
float Skill(Vantor::TechType t) { return 1.0f + PlayerDataMgr::Inst()->GetSkillBonusCount(t) * 0.01f; }
// The position in this list is the enum's number, since ToText indexes it by value. A new event
// type has to be added at the matching place.
const std::vector<std::string_view>& TouchAdTypeNames() {
    static const std::vector<std::string_view> names = {"T_SpeedUp", "T_Investor", "T_Bus", "T_Down"};
    return names;
}
}  // namespace

std::string AdsEventPanel_LeftData::ToText() const {
    // The cast to an unsigned size makes a negative value huge, so the single bounds check catches
    // both ends and falls back to printing the number.
    const auto v = static_cast<size_t>(touchAdType);
    return "touchAdType=" + (v < TouchAdTypeNames().size() ? std::string(TouchAdTypeNames()[v]) : std::to_string(v));
}

std::shared_ptr<AdsEventPanel_LeftData> AdsEventPanel_LeftData::FromText(const PanelTextData& text) {
    return std::make_shared<AdsEventPanel_LeftData>(static_cast<TouchAdType>(text.Enum("touchAdType", TouchAdTypeNames(), 0)));
}

AdsEventPanel_Left::AdsEventPanel_Left() { uiLevel = Vantor::UILevel::Dialog; }

// OnInit looks its widgets up by these same paths, with a slash leading to a child, so a renamed
// node has to be changed in both places.
std::vector<Vantor::WidgetDecl> AdsEventPanel_Left::Widgets() {
    using Vantor::Widget;
    using Vantor::Node;
    return {Widget<ui::Button>("BgCloseBtn"), Widget<ui::Button>("Close_btn"), Widget<ui::Image>("icon_img"),
            Widget<ui::Text>("Name_text"), Widget<ui::Text>("Desc_Text"), Widget<ui::Text>("RewardUpDesc_text"),
            Widget<ui::Text>("Profit_Text"), Node("RewardDescbg_obj"), Widget<ui::Text>("RewardDescbg_obj/RewardDesc_Text"),
            Node("ShopReward_obj"), Widget<ui::Text>("ShopReward_obj/ProfitGold_Text"),
            Widget<ui::Text>("ShopReward_obj/RewardGoldCount_Text"), Widget<ComButton>("Ad_Nbtn"),
            Widget<ui::Text>("Ad_Nbtn/Btn_Text"), Widget<ui::Button>("Ad_Nbtn/AdIcon_btn"), Node("freeAds_obj"),
            Widget<ui::Text>("freeAds_obj/freeAds_Text"), Widget<ui::Button>("freeAds_obj/freeAds_btn"),
            Widget<ui::Text>("freeAds_obj/freeAds_btn/freeAdsBtn_Text")};
}

void AdsEventPanel_Left::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    auto text = [&](const char* p) { return TextH(bind.Get<ui::Text>(p)); };
    Name_text = text("Name_text");
    Desc_Text = text("Desc_Text");
    RewardUpDesc_text = text("RewardUpDesc_text");
    Profit_Text = text("Profit_Text");
    RewardDesc_Text = text("RewardDescbg_obj/RewardDesc_Text");
    ProfitGold_Text = text("ShopReward_obj/ProfitGold_Text");
    RewardGoldCount_Text = text("ShopReward_obj/RewardGoldCount_Text");
    Btn_Text = text("Ad_Nbtn/Btn_Text");
    freeAds_Text = text("freeAds_obj/freeAds_Text");
    freeAdsBtn_Text = text("freeAds_obj/freeAds_btn/freeAdsBtn_Text");
    icon_img = ImageH(bind.Get<ui::Image>("icon_img"));
    RewardDescbg_obj = ObjectH(bind.Object("RewardDescbg_obj"));
    ShopReward_obj = ObjectH(bind.Object("ShopReward_obj"));
    freeAds_obj = ObjectH(bind.Object("freeAds_obj"));
    Close_btn = ButtonH(bind.Get<ui::Button>("Close_btn"));
    BgCloseBtn = ButtonH(bind.Get<ui::Button>("BgCloseBtn"));
    freeAds_btn = ButtonH(bind.Get<ui::Button>("freeAds_obj/freeAds_btn"));
    AdIcon_btn = ButtonH(bind.Get<ui::Button>("Ad_Nbtn/AdIcon_btn"));
    Ad_Nbtn = ComButtonH(bind.Get<ComButton>("Ad_Nbtn"));
    investorPriceTime = -1;
    LanguageMgr::SetTranstionStr(freeAdsBtn_Text.get(), 37, 18);
    LanguageMgr::SetTranstionStr(freeAds_Text.get(), 37, 19);
    LanguageMgr::SetTranstionStr(Profit_Text.get(), 37, 11);
    TextH gold = ProfitGold_Text;
    // The label is a table text plus a colon, so a callback composes it. The callback holds its
    // own copy of the handle and needs nothing from the panel.
    LanguageMgr::SetTranstionStr(ProfitGold_Text.get(), [gold] { SetText(gold, LanguageMgr::GetTranstionStr(37, 17) + ":"); });
    OnClick(Ad_Nbtn, [this] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
        if (!touchAdSave) return;
        // The investor's first use skips the advert. The flag is cleared before the grant, so the
        // next click on this record takes the advert route.
        if (type == TouchAdType::T_Investor && touchAdSave->frist_use) {
            touchAdSave->frist_use = false;
            GrantTouchAdReward();
            return;
        }
        // A second click while the advert is pending must not open another request, as adRequest_
        // can hold just one and OnHide could then not cancel the first.
        if (adRequest_ && RewardedAdMgr::Inst()->IsWaiting(adRequest_)) return;
        // Speed-up and bus have their own placements; the investor and T_Down share the last one.
        const AdPlacement where = type == TouchAdType::T_SpeedUp ? AdPlacement::ad_tycoon3
                                  : type == TouchAdType::T_Bus   ? AdPlacement::ad_tycoon2
                                                                 : AdPlacement::ad_tycoon1;
        adRequest_ = RewardedAdMgr::Inst()->ShowRewardedAd(
            [this] {
                // Cleared before the grant, because the grant closes the panel and OnHide should
                // find no finished request left to cancel.
                adRequest_ = 0;
                GrantTouchAdReward();
            },
            [this] { adRequest_ = 0; }, where, this);
    });
    auto close = [this] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
        ClosePanel();
        RewardedAdMgr::Inst()->CountPlainRewardTaken();
    };
    OnClick(Close_btn, close);
    OnClick(BgCloseBtn, close);
    OnClick(freeAds_btn, [] { Vantor::Served<IStoreScreens>::Get().ShowStorePanel(StoreType::S_FreeAds); });
}

void AdsEventPanel_Left::OnShow(UIDataPtr data) {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_panelClick);
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    Active(AdIcon_btn, !mgr->GetFreeOfAds());
    // Without a data record the type of the previous opening stays in force.
    if (auto d = PanelRecord<AdsEventPanel_LeftData>(data)) type = d->touchAdType;
    // The row is fetched by the enum's number, so the sheet's row order has to follow the enum.
    touchAdRow = AdsEventRight_DataGetter::GetDataByIndex(static_cast<int>(type), -1);
    // Dropped first, so that an event with no saved record leaves this empty instead of keeping
    // the last event's record. FillEventView, the main button and the grant all stop on an empty
    // record.
    touchAdSave.reset();
    if (auto* all = mgr->GetAllTouchAdSaveList(-1))
        for (auto& [k, v] : *all)
            if (k == type) touchAdSave = v;
    // Paired with the call in OnHide, which uses the same type; the type must therefore not change
    // while the panel is open.
    if (auto* m = Vantor::TouchAdMgr::Existing()) m->PauseEvent(type, true);
    FillEventView();
    // Has to follow FillEventView, which writes the button text itself and would replace this
    // label.
    if (touchAdSave && touchAdSave->frist_use && type == TouchAdType::T_Investor) {
        Active(AdIcon_btn, false);
        LanguageMgr::SetTranstionStr(Btn_Text.get(), 1, 19);
    }
    InputTestMgr* itm = InputTestMgr::Instance();
    Active(freeAds_obj, !itm || itm->isHaveStore);
}

void AdsEventPanel_Left::OnHide() {
    if (adRequest_) RewardedAdMgr::Inst()->CancelRewardedAd(adRequest_);
    adRequest_ = 0;
    if (auto* m = Vantor::TouchAdMgr::Existing()) m->PauseEvent(type, false);
}

void AdsEventPanel_Left::FillEventView() {
    if (!touchAdSave) return;
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    GlobalMethod* gm = GlobalMethod::Inst();
    const auto& c = Const_DataGetter::Data();
    if (auto* img = icon_img.get()) {
        img->sprite = ResMgr::Inst()->LoadTexture("touchad", touchAdRow.EventIcon);
        img->SetNativeSize();
    }
    SetText(Name_text, LanguageMgr::GetTranstionStr(touchAdRow.ActivityName));
    SetText(Desc_Text, LanguageMgr::GetTranstionStr(touchAdRow.ActivityDetail));
    // The text number follows the enum's value: value 0 reads entry 13, value 1 reads entry 14.
    // The bus case and the advert-free label further down replace it.
    LanguageMgr::SetTranstionStr(Btn_Text.get(), 37, 13 + static_cast<int>(type));
    const engine::BigInteger N = mgr->GetShoppingMallRevenue_NotBuff(-1);
    const bool freeAds = mgr->GetFreeOfAds();
    switch (type) {
        case TouchAdType::T_SpeedUp:
            // The speed-up's terms go into the saved record on each opening; the grant for this
            // type pays no gold of its own.
            touchAdSave->upSpeedDownTime = Factor0(touchAdRow);
            touchAdSave->AddRevenue_f = touchAdRow.BonusGold;
            SetText(RewardUpDesc_text, LanguageMgr::GetTranstionStr(touchAdRow.IncomeDesc, {touchAdSave->upSpeedDownTime}));
            Active(RewardDescbg_obj, false);
            Active(ShopReward_obj, false);
            break;
        case TouchAdType::T_Investor: {
            const double now = engine::Time::timeAsDouble();
            // The offer is held for ten seconds, so reopening the panel does not reroll it with
            // the current revenue. Priced at second 100, it is still the same at 108 and is worked
            // out anew at 111.
            if (investorPriceTime < 0 || now - investorPriceTime > kInvestorPriceSeconds) {
                investorPriceTime = now;
                // Revenue times the table factor times both skills. With revenue 1000, factor 3
                // and bonuses of 10 and 20 percent: 3000, then 3300, then 3960.
                engine::BigInteger price = GlobalMethod::Multiplication(N, Factor0(touchAdRow));
                price = GlobalMethod::Multiplication(price, Skill(Vantor::TechType::skill10));
                price = GlobalMethod::Multiplication(price, Skill(Vantor::TechType::skill11));
                if (freeAds) price = GlobalMethod::Multiplication(price, c.FreeAdReveneCoe);
                touchAdSave->RevenuePer = price;
            }
            SetText(RewardDesc_Text, gm->NumberExtension(touchAdSave->RevenuePer));
            Active(ShopReward_obj, false);
            Active(RewardDescbg_obj, true);
            break;
        }
        case TouchAdType::T_Bus: {
            LanguageMgr::SetTranstionStr(Btn_Text.get(), 30, 6);
            // A count above zero means this bus already has its terms, so both the customers and
            // the price stay as they were on the earlier opening.
            if (touchAdSave->surplusConsumersCount <= 0) {
                // The factor is in seconds and the rate per minute: 90 seconds at 15 a minute
                // gives 22.5, cut to 22.
                const float n = std::trunc(Factor0(touchAdRow) / 60.0f * static_cast<float>(mgr->CalculateStudentsPerMinute(-1)));
                touchAdSave->surplusConsumersCount = Vantor::SaveMath::SaturatedInt(n);
                engine::BigInteger price = GlobalMethod::Multiplication(N, touchAdRow.BonusGold);
                price = GlobalMethod::Multiplication(price, Skill(Vantor::TechType::skill4));
                price = GlobalMethod::Multiplication(price, Skill(Vantor::TechType::skill11));
                if (freeAds) price = GlobalMethod::Multiplication(price, c.FreeAdReveneCoe);
                touchAdSave->RevenuePer = price;
            }
            // Runs for a kept count as well as a fresh one. The upper bound is raised to at least
            // the lower, because std::clamp is undefined when they are reversed: bounds 8 and 3
            // act as 8 and 8.
            if (c.touchAdsCustomerCount.size() >= 2)
                touchAdSave->surplusConsumersCount =
                    std::clamp<int32_t>(touchAdSave->surplusConsumersCount, c.touchAdsCustomerCount[0],
                                        std::max(c.touchAdsCustomerCount[0], c.touchAdsCustomerCount[1]));
            SetText(RewardUpDesc_text, LanguageMgr::GetTranstionStr(touchAdRow.IncomeDesc, {touchAdSave->surplusConsumersCount}));
            SetText(RewardGoldCount_Text, gm->NumberExtension(touchAdSave->RevenuePer));
            Active(ShopReward_obj, true);
            Active(RewardDescbg_obj, false);
            break;
        }
        case TouchAdType::T_Down: break;
    }
    // Stands after the switch so that it wins over the labels set for the single types.
    if (freeAds) LanguageMgr::SetTranstionStr(Btn_Text.get(), 32, 21);
}

void AdsEventPanel_Left::GrantTouchAdReward() {
    // Only a record in the Start state pays, so a call that comes after the event has moved on
    // does nothing.
    if (!touchAdSave || touchAdSave->touchAdState != TouchAdState::Start) return;
    if (type == TouchAdType::T_Investor || type == TouchAdType::T_Bus) {
        // The gold must be paid before the next line, which replaces the price with -1.
        PlayerDataMgr::Inst()->SetGold(touchAdSave->RevenuePer, true, -1);
        touchAdSave->RevenuePer = engine::BigInteger(-1);
    } else {
        Vantor::TipsMgr::Inst()->SetResEff(RestId::balloon);
    }
    if (auto* m = Vantor::TouchAdMgr::Inst()) m->BeginDisposeIng(type);
    ClosePanel();
    RewardedAdMgr::Inst()->CountAdRewardTaken();
}
