/*
 * Runs the two dialogs of the special event, both working on the one SpecialEventSave they fetch
 * again at each opening. The first shows revenue, review share and the expected reward range, and
 * its ReceiveAward settles the cost, stores the settlement time in the record and asks the manager
 * to begin. Its Update then shows the countdown from that record. The second dialog fixes the
 * amount in RewardRand when it opens and sends both of its buttons through Pay, where the paid
 * flag allows one payment per opening. The AdsEvents helpers turn the record and the reviews into
 * the inputs for both.
 */
#include "ui/rewards/events/AdsEventPanels.h"

#include <cmath>

#include "engine/text/Format.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "mall/events/SpecialEventMgr.h"
#include "player/MallEventRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveEnums.h"
#include "player/SaveMath.h"
#include "services/RewardedAdMgr.h"
#include "tables/AppConst.h"

using Vantor::PlayerDataMgr;
using namespace PanelUi;
namespace ui = engine::ui;

namespace AdsEvents {

float GoodReviewShare() {
    const auto& list = PlayerDataMgr::Inst()->GetEvaluationSaveList(-1);
    if (list.empty()) return 0;
    size_t good = 0;
    // An empty slot adds nothing to the good reviews but still counts in the list's size, so it
    // lowers the share.
    for (const auto& e : list)
        if (e && e->goodReview) ++good;
    // Both counts become floats before the division; as integers, 3 good reviews of 4 would give 0
    // and not 0.75.
    return static_cast<float>(good) / static_cast<float>(list.size());
}

const AdsEventLeft2_PropertyBase* EventRow(const Vantor::SpecialEventSave& save) {
    const auto& rows = AdsEventLeft2_DataGetter::GetArray(-1);
    // The index comes from the save and the table may have fewer rows, so both ends are checked.
    // Callers have to handle a null row.
    if (save.eventIndex < 0 || save.eventIndex >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(save.eventIndex)];
}

bool FirstIsFree(const Vantor::SpecialEventSave& save) {
    // Event kinds count from 1 and the flags from 0, so kind 2 reads slot 1. Kind 0 becomes -1 and
    // is reported as not free, as is a kind beyond the list.
    const int i = static_cast<int>(save.eventType) - 1;
    return i >= 0 && i < static_cast<int>(save.frist.size()) && save.frist[static_cast<size_t>(i)];
}

}  // namespace AdsEvents

namespace {
engine::BigInteger Revenue() { return PlayerDataMgr::Inst()->GetShoppingMallRevenue_NotBuff(-1); }
// A missing row or a short factor list gives 0, which makes the reward built from it 0 as well.
float Factor(const AdsEventLeft2_PropertyBase* row, size_t i) {
    return row && i < row->RewardFloatFactor.size() ? row->RewardFloatFactor[i] : 0.0f;
}
Vantor::SpecialEventMgr* Events() { return Vantor::SpecialEventMgr::Existing(); }
}  // namespace

// ---- AdsEventPanel_Right --------------------------------------------------------------------

AdsEventPanel_Right::AdsEventPanel_Right() {
    uiLevel = Vantor::UILevel::Dialog;
    // The countdown text is refreshed in Update, so the panel needs its per-frame hook.
    SetFrameHooks(true, false, false);
}

std::vector<Vantor::WidgetDecl> AdsEventPanel_Right::Widgets() {
    using Vantor::Widget;
    using Vantor::Node;
    return {Widget<ui::Button>("BG_btn"), Widget<ui::Button>("Close_btn"), Widget<ui::Text>("title_text"),
            Widget<ui::Text>("profit1_Text"), Widget<ui::Text>("profit1Time_Text"), Widget<ui::Text>("profit2_Text"),
            Widget<ui::Text>("profit2Time_Text"), Widget<ui::Text>("Target_Text"), Widget<ui::Text>("Desc_text"),
            Widget<ui::Text>("award_Text"), Widget<ui::Text>("RewardDesc_Text"), Node("Down_obj"),
            Node("DownTime_obj"), Widget<ui::Text>("DownTime_obj/DownTime_Text"), Widget<ComButton>("No_Nbtn"),
            Widget<ui::Text>("No_Nbtn/No_Text"), Widget<ComButton>("Yes_Nbtn"), Widget<ui::Text>("Yes_Nbtn/Yes_Text"),
            Widget<ui::Text>("Yes_Nbtn/Jewel/jewelCount_Text")};
}

void AdsEventPanel_Right::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    auto text = [&](const char* p) { return TextH(bind.Get<ui::Text>(p)); };
    title_text = text("title_text");
    profit1_Text = text("profit1_Text");
    profit1Time_Text = text("profit1Time_Text");
    profit2_Text = text("profit2_Text");
    profit2Time_Text = text("profit2Time_Text");
    Target_Text = text("Target_Text");
    Desc_text = text("Desc_text");
    award_Text = text("award_Text");
    RewardDesc_Text = text("RewardDesc_Text");
    DownTime_Text = text("DownTime_obj/DownTime_Text");
    No_Text = text("No_Nbtn/No_Text");
    Yes_Text = text("Yes_Nbtn/Yes_Text");
    jewelCount_Text = text("Yes_Nbtn/Jewel/jewelCount_Text");
    Down_obj = ObjectH(bind.Object("Down_obj"));
    DownTime_obj = ObjectH(bind.Object("DownTime_obj"));
    Close_btn = ButtonH(bind.Get<ui::Button>("Close_btn"));
    BG_btn = ButtonH(bind.Get<ui::Button>("BG_btn"));
    No_Nbtn = ComButtonH(bind.Get<ComButton>("No_Nbtn"));
    Yes_Nbtn = ComButtonH(bind.Get<ComButton>("Yes_Nbtn"));
    LanguageMgr::SetTranstionStr(title_text.get(), 26, 1);
    LanguageMgr::SetTranstionStr(profit1_Text.get(), 26, 2);
    LanguageMgr::SetTranstionStr(profit2_Text.get(), 26, 3);
    LanguageMgr::SetTranstionStr(Target_Text.get(), 26, 4);
    LanguageMgr::SetTranstionStr(Desc_text.get(), 26, 5);
    LanguageMgr::SetTranstionStr(award_Text.get(), 26, 6);
    LanguageMgr::SetTranstionStr(No_Text.get(), 26, 8);
    LanguageMgr::SetTranstionStr(Yes_Text.get(), 26, 9);
    auto close = [this] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
        ClosePanel();
    };
    OnClick(Close_btn, close);
    OnClick(BG_btn, close);
    // The No button declines without touching the event: it shares the handler of the two close
    // buttons.
    OnClick(No_Nbtn, close);
    OnClick(Yes_Nbtn, [this] { ReceiveAward(); });
    eventSave = PlayerDataMgr::Inst()->GetSpecialEventSave(-1);
}

void AdsEventPanel_Right::OnShow(UIDataPtr) {
    // Fetched at each opening, because the record taken in OnInit may no longer be the current
    // one.
    eventSave = PlayerDataMgr::Inst()->GetSpecialEventSave(-1);
    // Only an offer still waiting for an answer is paused. With the settlement already running no
    // pause is requested, and the panel just displays the time left.
    if (eventSave && eventSave->eventState == EventState::ES_Start)
        if (auto* m = Events()) m->PauseEvent();
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_panelClick);
    InitText();
}

void AdsEventPanel_Right::OnHide() {
    // Sent whatever the state is now, since the event may have left ES_Start while the panel was
    // open.
    if (auto* m = Events()) m->ContinueEvent();
}

void AdsEventPanel_Right::InitText() {
    // The texts and figures below belong to ST_Event2; for another kind, or without a record, the
    // panel keeps what it already shows.
    if (!eventSave || eventSave->eventType != SpecialEventType::ST_Event2) return;
    GlobalMethod* gm = GlobalMethod::Inst();
    const engine::BigInteger N = Revenue();
    const auto* row = AdsEvents::EventRow(*eventSave);
    SetText(profit1Time_Text, "(" + gm->NumberExtension(N) + "/min)");
    // Cut down, not rounded: 2 good reviews of 3 are shown as 66%.
    const float percent = std::trunc(AdsEvents::GoodReviewShare() * 100.0f);
    SetText(profit2Time_Text, engine::Format("({0}%)", Vantor::SaveMath::SaturatedInt(percent)));
    // The range runs from the first factor to the second, before any review share. Revenue 500
    // with factors 2 and 6 shows 1000 to 3000.
    SetText(RewardDesc_Text, "(" + gm->NumberExtension(GlobalMethod::Multiplication(N, Factor(row, 0))) + "~~" +
                                 gm->NumberExtension(GlobalMethod::Multiplication(N, Factor(row, 1))) + ")");
    // The two nodes exclude each other: the offer part before the start, the countdown once
    // settlement runs.
    const bool running = eventSave->eventState == EventState::ES_SettlementIng;
    Active(Down_obj, !running);
    Active(DownTime_obj, running);
    auto* jewel = jewelCount_Text.get();
    // The gem count's parent node is switched, so whatever else sits under that node disappears
    // together with the number when the start is free.
    engine::GameObject* jewelParent = jewel ? jewel->transform()->parent()->gameObject() : nullptr;
    if (AdsEvents::FirstIsFree(*eventSave)) {
        Active(jewelParent, false);
        LanguageMgr::SetTranstionStr(Yes_Text.get(), 1, 19);
        if (auto* b = Yes_Nbtn.get()) b->SetNormal();
    } else {
        const int price = Const_DataGetter::Data().spectEventJewel;
        SetText(jewelCount_Text, std::to_string(price));
        Active(jewelParent, true);
        LanguageMgr::SetTranstionStr(Yes_Text.get(), 26, 9);
        // Gray only shows that the gems fall short; ReceiveAward checks the balance again on the
        // click.
        if (auto* b = Yes_Nbtn.get()) PlayerDataMgr::Inst()->GetJewel() >= price ? b->SetNormal() : b->SetGray();
    }
}

void AdsEventPanel_Right::ReceiveAward() {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    // Starting is possible from ES_Start alone, so a click during the settlement takes no gems.
    if (!eventSave || eventSave->eventState != EventState::ES_Start) return;
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    // Must be asked before the flag is cleared below, or the free start would be charged.
    if (!AdsEvents::FirstIsFree(*eventSave)) {
        // The later starts cost their gems, taken here.
        const int price = Const_DataGetter::Data().spectEventJewel;
        if (mgr->GetJewel() < price) return;
        // SetJewel is given a change and not a new balance, hence the minus. The price is widened
        // to 64 bits before the sign is turned.
        mgr->SetJewel(-static_cast<int64_t>(price), false);
    }
    const int i = static_cast<int>(eventSave->eventType) - 1;
    // Cleared after a paid start too, where it is already false. The bounds check keeps an event
    // kind without a flag from writing outside the list.
    if (i >= 0 && i < static_cast<int>(eventSave->frist.size())) eventSave->frist[static_cast<size_t>(i)] = false;
    const auto* row = AdsEvents::EventRow(*eventSave);
    // The duration goes into the record before BeginDispose, so the manager finds it there when it
    // starts the settlement. Without a table row it is 0.
    eventSave->DisposeDownTime = row ? static_cast<float>(row->SettlementPeriod) : 0.0f;
    if (auto* m = Vantor::SpecialEventMgr::Inst()) m->BeginDispose(false);
    // InitText does not run again until the next opening, so the switch to the countdown is made
    // by hand here.
    Active(Down_obj, false);
    Active(DownTime_obj, true);
}

void AdsEventPanel_Right::Update() {
    // The text is read from the record each frame; the time itself is not counted down here.
    if (eventSave && eventSave->eventType == SpecialEventType::ST_Event2 &&
        eventSave->eventState == EventState::ES_SettlementIng)
        SetText(DownTime_Text, GlobalMethod::TimeToString(eventSave->DisposeDownTime));
}

// ---- AdsEventRewardPanel_Right --------------------------------------------------------------

AdsEventRewardPanel_Right::AdsEventRewardPanel_Right() { uiLevel = Vantor::UILevel::Dialog; }

std::vector<Vantor::WidgetDecl> AdsEventRewardPanel_Right::Widgets() {
    using Vantor::Widget;
    return {Widget<ui::Text>("title_text"), Widget<ui::Text>("award_Text"), Widget<ui::Text>("RewardDesc_Text"),
            Widget<ui::Button>("Yes_btn"), Widget<ui::Text>("Yes_btn/Yes_Text"), Vantor::Node("Yes_btn/ads_obj"),
            Widget<ui::Button>("Close_btn")};
}

void AdsEventRewardPanel_Right::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    title_text = TextH(bind.Get<ui::Text>("title_text"));
    award_Text = TextH(bind.Get<ui::Text>("award_Text"));
    RewardDesc_Text = TextH(bind.Get<ui::Text>("RewardDesc_Text"));
    Yes_Text = TextH(bind.Get<ui::Text>("Yes_btn/Yes_Text"));
    ads_obj = ObjectH(bind.Object("Yes_btn/ads_obj"));
    Yes_btn = ButtonH(bind.Get<ui::Button>("Yes_btn"));
    Close_btn = ButtonH(bind.Get<ui::Button>("Close_btn"));
    LanguageMgr::SetTranstionStr(title_text.get(), 26, 10);
    TextH award = award_Text;
    LanguageMgr::SetTranstionStr(award_Text.get(), [award] { SetText(award, LanguageMgr::GetTranstionStr(33, 4) + "："); });
    LanguageMgr::SetTranstionStr(Yes_Text.get(), 8, 3);
    // Closing is not a refusal: it pays the plain reward. It also works while an advert is
    // pending, and OnHide then cancels that request.
    OnClick(Close_btn, [this] {
        if (paid) return;
        RewardedAdMgr::Inst()->CountPlainRewardTaken();
        Pay(false);
    });
    OnClick(Yes_btn, [this] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
        // Stops a click after payment and a second request while the first still waits.
        if (paid || (adRequest_ && RewardedAdMgr::Inst()->IsWaiting(adRequest_))) return;
        adRequest_ = RewardedAdMgr::Inst()->ShowRewardedAd(
            [this] {
                adRequest_ = 0;
                if (paid) return;
                Pay(true);
                RewardedAdMgr::Inst()->CountAdRewardTaken();
            },
            [this] { adRequest_ = 0; }, AdPlacement::ad_reporter, this);
    });
}

void AdsEventRewardPanel_Right::OnShow(UIDataPtr) {
    // The same panel object can be opened again, so the flag of the last payment has to be taken
    // back.
    paid = false;
    eventSave = PlayerDataMgr::Inst()->GetSpecialEventSave(-1);
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_panelClick);
    // A positive amount already in the record is kept, so reopening does not change it. Otherwise
    // it is revenue times the first factor times the review share: 1000 with factor 4 and share
    // 0.75 gives 3000. With no reviews the result is 0, and it is tried again at the next opening.
    if (eventSave && eventSave->eventType == SpecialEventType::ST_Event2 && eventSave->RewardRand <= engine::BigInteger(0))
        eventSave->RewardRand =
            GlobalMethod::Multiplication(Revenue(), Factor(AdsEvents::EventRow(*eventSave), 0) * AdsEvents::GoodReviewShare());
    SetText(RewardDesc_Text, eventSave ? GlobalMethod::Inst()->NumberExtension(eventSave->RewardRand) : std::string("0"));
    Active(ads_obj, !PlayerDataMgr::Inst()->GetFreeOfAds());
}

void AdsEventRewardPanel_Right::OnHide() {
    // A late advert cannot pay again on a closed panel.
    if (adRequest_) RewardedAdMgr::Inst()->CancelRewardedAd(adRequest_);
    adRequest_ = 0;
}

void AdsEventRewardPanel_Right::Pay(bool withAdvert) {
    if (paid || !eventSave) return;
    // Set before the manager, the gold and the closing are touched, so a callback arriving in
    // between cannot pay twice.
    paid = true;
    if (auto* m = Vantor::SpecialEventMgr::Inst()) m->EventOver();
    engine::BigInteger reward = eventSave->RewardRand;
    if (withAdvert) {
        // The advert doubles first and the skill bonus applies to the doubled sum: 1000 becomes
        // 2000, and 10 percent makes it 2200. The plain reward gets neither.
        reward = reward * engine::BigInteger(2);
        reward = GlobalMethod::Multiplication(
            reward, 1.0f + PlayerDataMgr::Inst()->GetSkillBonusCount(Vantor::TechType::skill11) * 0.01f);
    }
    // The record ends up with the amount really paid, not the base amount shown on opening.
    eventSave->RewardRand = reward;
    PlayerDataMgr::Inst()->SetGold(reward, true, -1);
    ClosePanel();
}
