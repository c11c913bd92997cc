/*
 * Takes a lottery spin from the button press to the payout. OnSpinBtn checks the remaining count
 * and charges gems or shows an advert, StartSpin uses up the spin and draws the winner before the
 * wheel moves, FixedUpdate turns the wheel to that result, ShowReward opens the prize box and
 * Collect pays. winSector carries the result through these steps as a 1-based sector number, while
 * busy blocks a new spin and closing from the start of the motion until the prize is collected.
 * RefreshView redraws the button and the progress, and also pays the three-spin bonus.
 */
#include "ui/rewards/turntable/TurntablePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/world/Keyboard.h"
#include "framework/startup/GameConfig.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/helpers/ImageExtension.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "mall/events/SpecialEventMgr.h"
#include "player/MallEventRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "player/TipsMgr.h"
#include "services/RewardedAdMgr.h"
#include "tables/AppConst.h"

using Vantor::PlayerDataMgr;
using namespace PanelUi;
namespace ui = engine::ui;

// ---- TurntableItem --------------------------------------------------------------------------

void TurntableItem::Bind() {
    // Init and SetHighlight can each be the first call, so both bind on demand. The flag is set
    // before the lookups: a missing child leaves its handle empty and is not searched for again.
    if (bound_) return;
    bound_ = true;
    engine::Transform* t = transform();
    auto find = [t](const char* n) { return t->Find(n) ? t->Find(n)->gameObject() : nullptr; };
    if (auto* go = find("icon")) icon = ImageH(go->GetComponent<ui::Image>());
    if (auto* go = find("amount_text")) amount_text = TextH(go->GetComponent<ui::Text>());
    if (auto* go = find("highlight_obj")) highlight_obj = ObjectH(go);
}

// Row and amount are copied into the item because ShowReward and Collect read them back later.
// Gold is therefore paid as the amount worked out when the panel was shown, even if the mall's
// revenue has changed since.
void TurntableItem::Init(const Turntable_PropertyBase& r, const engine::BigInteger& num) {
    Bind();
    row = r;
    rewardNum = num;
    if (auto* img = icon.get()) {
        img->sprite = ResMgr::Inst()->LoadTexture("lotteryicon", r.IconAsset);
        img->SetNativeSize();
    }
    SetText(amount_text, "×" + GlobalMethod::Inst()->NumberExtension(num));
    SetHighlight(false);
}

void TurntableItem::SetHighlight(bool on) {
    Bind();
    Active(highlight_obj, on);
}

namespace TessoraOPS {

namespace {
const char* kWheel = "Wheel/wheel_obj";
// A row can be won only with a non-negative AwardType and an OrderID outside the excluded list. A
// row refused here still keeps its place on the wheel, because SetupSectors does not apply this
// test.
bool Eligible(const Turntable_PropertyBase& r, const std::vector<int32_t>& excluded) {
    return r.AwardType >= 0 && std::find(excluded.begin(), excluded.end(), r.OrderID) == excluded.end();
}
// Null when there is no event manager, so the result has to be tested. The pointer is borrowed
// from the manager and must not be deleted.
Vantor::SpecialEventSave* EventSave() {
    Vantor::SpecialEventMgr* m = Vantor::SpecialEventMgr::Existing();
    return m ? m->eventSave.get() : nullptr;
}
}  // namespace

TurntablePanel::TurntablePanel() {
    uiLevel = Vantor::UILevel::Dialog;
    // Only the third hook is on: all motion runs in FixedUpdate and the class has no per-frame
    // Update.
    SetFrameHooks(false, false, true);
}

// OnInit asks the binder for these same paths, so a widget renamed here must be renamed there too.
std::vector<Vantor::WidgetDecl> TurntablePanel::Widgets() {
    using Vantor::Widget;
    using Vantor::Node;
    return {Widget<ui::Text>("title_text"), Widget<ui::Text>("desc_text"), Widget<ui::Text>("count_text"),
            Node(kWheel), Vantor::List<TurntableItem>(kWheel, kSectors),
            Widget<ComButton>("Spin_Nbtn"), Widget<ui::Text>("Spin_Nbtn/SpinBtn_Text"), Node("Spin_Nbtn/AdIcon_obj"),
            Node("Spin_Nbtn/JewelIcon_obj"), Widget<ui::Text>("Spin_Nbtn/JewelIcon_obj/JewelNum_Text"),
            Vantor::Nodes("Progress/marks", 3), Widget<ui::Image>("Progress/progress_img"),
            Widget<ui::Image>("Progress/bonus_img"), Widget<ui::Text>("Progress/bonus_img/bonusNum_text"),
            Node("Progress/bonus_img/notYet_obj"), Widget<ui::Text>("Progress/BonusState_Text"),
            Node("RewardBox_obj"), Widget<ui::Image>("RewardBox_obj/RewardIcon_img"),
            Widget<ui::Text>("RewardBox_obj/RewardNum_Text"), Widget<ui::Button>("RewardBox_obj/Collect_btn"),
            Widget<ui::Button>("Close_btn"), Widget<ui::Button>("Close2_btn")};
}

void TurntablePanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    title_text = TextH(bind.Get<ui::Text>("title_text"));
    desc_text = TextH(bind.Get<ui::Text>("desc_text"));
    count_text = TextH(bind.Get<ui::Text>("count_text"));
    wheel_obj = ObjectH(bind.Object(kWheel));
    // Items are kept in the order the binder returns them, and SetupSectors gives item i table row
    // i. That order ties a drawn number to a sector, so sorting or skipping entries here would pay
    // the wrong prize.
    items.clear();
    for (TurntableItem* it : bind.Children<TurntableItem>(kWheel)) items.emplace_back(it);
    Spin_Nbtn = ComButtonH(bind.Get<ComButton>("Spin_Nbtn"));
    SpinBtn_Text = TextH(bind.Get<ui::Text>("Spin_Nbtn/SpinBtn_Text"));
    AdIcon_obj = ObjectH(bind.Object("Spin_Nbtn/AdIcon_obj"));
    JewelIcon_obj = ObjectH(bind.Object("Spin_Nbtn/JewelIcon_obj"));
    JewelNum_Text = TextH(bind.Get<ui::Text>("Spin_Nbtn/JewelIcon_obj/JewelNum_Text"));
    marks.clear();
    for (engine::GameObject* m : bind.ChildObjects("Progress/marks")) marks.emplace_back(m);
    progress_img = ImageH(bind.Get<ui::Image>("Progress/progress_img"));
    bonus_img = ImageH(bind.Get<ui::Image>("Progress/bonus_img"));
    bonusNum_text = TextH(bind.Get<ui::Text>("Progress/bonus_img/bonusNum_text"));
    notYet_obj = ObjectH(bind.Object("Progress/bonus_img/notYet_obj"));
    BonusState_Text = TextH(bind.Get<ui::Text>("Progress/BonusState_Text"));
    RewardBox_obj = ObjectH(bind.Object("RewardBox_obj"));
    RewardIcon_img = ImageH(bind.Get<ui::Image>("RewardBox_obj/RewardIcon_img"));
    RewardNum_Text = TextH(bind.Get<ui::Text>("RewardBox_obj/RewardNum_Text"));
    Collect_btn = ButtonH(bind.Get<ui::Button>("RewardBox_obj/Collect_btn"));
    Close_btn = ButtonH(bind.Get<ui::Button>("Close_btn"));
    Close2_btn = ButtonH(bind.Get<ui::Button>("Close2_btn"));

    const auto& c = Const_DataGetter::Data();
    LanguageMgr::SetTranstionStr(title_text.get(), 8, 1);
    // The text and the bonus figure use the same constant that RefreshView pays out, which keeps
    // the promise and the payment equal.
    LanguageMgr::SetTranstionStr(desc_text.get(), 8, 6, {c.playLotter3GetJewel});
    SetText(bonusNum_text, std::to_string(c.playLotter3GetJewel));
    OnClick(Spin_Nbtn, [this] { OnSpinBtn(); });
    OnClick(Collect_btn, [this] { Collect(); });
    OnClick(Close_btn, [this] { Close(); });
    OnClick(Close2_btn, [this] { Close(); });
}

void TurntablePanel::OnShow(UIDataPtr) {
    Vantor::SpecialEventSave* ev = EventSave();
    // Read before PauseEvent, so the flag reflects the event state in which the wheel was opened.
    // Collect uses it much later to decide whether to end the event.
    openedByEvent = ev && ev->eventType == SpecialEventType::ST_Event1 &&
                    (ev->eventState == EventState::ES_Start || ev->eventState == EventState::ES_SettlementIng);
    if (auto* m = Vantor::SpecialEventMgr::Existing()) m->PauseEvent();
    busy = false;
    state = RollState::None;
    Active(RewardBox_obj, false);
    SetWheel(0);
    SetupSectors();
    // The reset has to come before the refresh, or the panel would show the spins left over from
    // the previous period.
    CheckDailyReset();
    RefreshView();
}

void TurntablePanel::OnHide() {
    // The advert callbacks hold a bare this and would start a spin on a hidden panel, so a pending
    // request is cancelled. A request id of 0 means that none is pending.
    if (adRequest_) RewardedAdMgr::Inst()->CancelRewardedAd(adRequest_);
    adRequest_ = 0;
    busy = false;
    // With state None, FixedUpdate no longer moves the wheel and cannot reach ShowReward for a
    // spin that was cut short.
    state = RollState::None;
    if (auto* m = Vantor::SpecialEventMgr::Existing()) m->ContinueEvent();
}

void TurntablePanel::SetupSectors() {
    const auto& rows = Turntable_DataGetter::GetArray();
    engine::BigInteger R = PlayerDataMgr::Inst()->GetShoppingMallRevenue(-1);
    // A mall without revenue would make each gold prize zero, so 5000 stands in. With a PrizeValue
    // of 60 the sector then shows 300,000.
    if (R == engine::BigInteger(0)) R = engine::BigInteger(5000);
    for (size_t i = 0; i < items.size(); ++i) {
        TurntableItem* it = items[i].get();
        if (!it) continue;
        // With fewer table rows than sectors, the spare sectors are hidden instead of showing
        // stale content.
        if (i >= rows.size()) {
            it->gameObject()->SetActive(false);
            continue;
        }
        const auto& r = rows[i];
        engine::BigInteger num(r.PrizeValue);
        // Type 2 scales with revenue and is capped at 20,000,000: revenue 1,000,000 times 60 gives
        // 60,000,000, which is cut to the cap. Other types use PrizeValue as it stands.
        if (r.AwardType == 2) {
            num = R * engine::BigInteger(r.PrizeValue);
            if (num > engine::BigInteger(20000000)) num = engine::BigInteger(20000000);
        }
        it->Init(r, num);
    }
}

bool TurntablePanel::IsNewPeriod(engine::DateTime now, engine::DateTime stored, int h) {
    // A clock set back before the last change starts no new period.
    if (now < stored) return false;
    if (h <= 0) return now.Date() > stored.Date();
    // Finds the latest reset moment that is not after now. With h = 5 and now 03:00 on the 10th,
    // today's reset is still ahead, so the latest is 05:00 on the 9th: a change stored at 04:00 on
    // the 9th starts a new period, one stored at 06:00 does not.
    const engine::DateTime todayAt = now.Date().AddHours(h);
    const engine::DateTime latest = now >= todayAt ? todayAt : todayAt.AddDays(-1);
    return stored < latest;
}

void TurntablePanel::CheckDailyReset() {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    auto lottery = mgr->GetLotteryDataSave();
    if (!lottery) return;
    const int h = Const_DataGetter::Data().LotteryResetTime;
    if (!IsNewPeriod(DataTimeHelp::Now(), lottery->LotteryTime, h)) return;
    if (h > 0) engine::Log::Info("每日占卜跨点");
    mgr->ResetLotteryTimes();
}

// This does more than draw: it also pays the bonus, so calling it can change the save. The button
// rules here mirror those in OnSpinBtn and must change together with them: without adverts, spins
// are free while three or more are left and cost gems for the last two.
void TurntablePanel::RefreshView() {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    auto lottery = mgr->GetLotteryDataSave();
    if (!lottery) return;
    const auto& c = Const_DataGetter::Data();
    const int count = lottery->LotteryCount;
    LanguageMgr::SetTranstionStr(count_text.get(), 8, 2, {engine::Format("<color=yellow>{0}</color>", count)});
    ComButton* spin = Spin_Nbtn.get();
    if (mgr->GetFreeOfAds()) {
        Active(AdIcon_obj, false);
        if (count >= 3) {
            Active(JewelIcon_obj, false);
            LanguageMgr::SetTranstionStr(SpinBtn_Text.get(), 1, 19);
            if (spin) spin->SetNormal();
        } else if (count <= 0) {
            Active(JewelIcon_obj, false);
            LanguageMgr::SetTranstionStr(SpinBtn_Text.get(), 1, 18);
            if (spin) spin->SetGray();
        } else {
            Active(JewelIcon_obj, true);
            SetText(SpinBtn_Text, "");
            SetText(JewelNum_Text, std::to_string(c.LotteryNeedJewel));
            if (spin) mgr->GetJewel() < c.LotteryNeedJewel ? spin->SetGray() : spin->SetNormal();
        }
    } else {
        Active(AdIcon_obj, true);
        Active(JewelIcon_obj, false);
        LanguageMgr::SetTranstionStr(SpinBtn_Text.get(), 8, 3);
        if (spin) count <= 0 ? spin->SetGray() : spin->SetNormal();
    }
    // Spins used are derived from the spins left. If LotteryMaxTimesEvery is 5 and 3 are left, 2
    // are used: two marks are lit and the bar is half full. The bar stays empty for 0 or 1 and is
    // full from 3 on.
    const int used = c.LotteryMaxTimesEvery - count;
    for (size_t k = 0; k < marks.size(); ++k) Active(marks[k], used > static_cast<int>(k));
    SetFill(progress_img, used < 2 ? 0.0f : used == 2 ? 0.5f : 1.0f);
    // isReceive is set together with the payment, so later refreshes on the same record do not pay
    // again.
    if (!lottery->isReceive && used > 2) {
        mgr->SetJewel(c.playLotter3GetJewel, true);
        lottery->isReceive = true;
        Active(notYet_obj, false);
        LanguageMgr::SetTranstionStr(BonusState_Text.get(), 8, 3);
    }
    if (auto* img = bonus_img.get()) lottery->isReceive ? ImageExtension::SetGray(img) : ImageExtension::SetNormal(img);
    Active(notYet_obj, !lottery->isReceive);
}

void TurntablePanel::OnSpinBtn() {
    if (busy) {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
        return;
    }
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_lottery);
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    // The panel can stay open across the reset hour, so the period is checked again before the
    // count is read.
    CheckDailyReset();
    auto lottery = mgr->GetLotteryDataSave();
    if (!lottery) return;
    if (lottery->LotteryCount <= 0) {
        Vantor::TipsMgr::Inst()->OpenTips(LanguageMgr::GetTranstionStr(8, 5));
        return;
    }
    if (mgr->GetFreeOfAds()) {
        const int price = Const_DataGetter::Data().LotteryNeedJewel;
        // The price applies when 2 or 1 spins are left. The balance is tested before it is
        // charged, so the charge cannot push it below zero.
        if (lottery->LotteryCount <= 2) {
            if (mgr->GetJewel() < price) return;
            mgr->SetJewel(-static_cast<int64_t>(price), false);
        }
        StartSpin();
        return;
    }
    // Nothing is used up while the advert runs: the spin is taken in StartSpin, which only the
    // first callback reaches. The second callback just clears the request and busy, leaving the
    // count as it was.
    adRequest_ = RewardedAdMgr::Inst()->ShowRewardedAd(
        [this] {
            adRequest_ = 0;
            busy = true;
            RewardedAdMgr::Inst()->CountAdRewardTaken();
            StartSpin();
        },
        [this] {
            adRequest_ = 0;
            busy = false;
        },
        AdPlacement::ad_turntable, this);
}

// Payment must be settled before this call. The count is lowered first so that RefreshView already
// shows the new number and pays the bonus if this was the third spin.
void TurntablePanel::StartSpin() {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    mgr->SetLotteryTimes(-1);
    CheckDailyReset();
    RefreshView();
    // A wheel that is already turning keeps its drawn winner and its target. Drawing again in
    // mid-spin would replace the prize the wheel is heading for.
    const bool running = state != RollState::None;
    busy = true;
    if (running) return;
    elapsed = 0;
    currentAngle = 0;
    winSector = Draw(Turntable_DataGetter::GetArray(), mgr->GetLotteryHasRewardList());
    if (mgr->GetLotteryHasRewardList().size() > 5 || winSector < 0) {
        // Nothing left to win: the wheel cannot stop anywhere, so the panel closes.
        busy = false;
        ClosePanel();
        return;
    }
    // The random part keeps the stop at least 10 degrees from a sector border. For winSector 3 the
    // target lies between 100 and 140; SectorAt adds 30, giving 130 to 170, which is sector index
    // 2, the third one.
    targetAngle = engine::Random::Range(10.0f, 50.0f) + static_cast<float>(winSector) * 60.0f - 90.0f;
    state = RollState::SpeedUp;
    engine::Log::Info("rollID: " + std::to_string(winSector));
}

// Adds up the weights in table order and stops at the first row whose running sum reaches t. With
// weights 10 and 20, t from 0 to 10 gives the first row and 11 to 30 the second. Negative weights
// count as zero.
int TurntablePanel::DrawWith(const std::vector<Turntable_PropertyBase>& rows, const std::vector<int32_t>& excluded,
                             int t) {
    int sum = 0;
    for (const auto& r : rows) {
        if (!Eligible(r, excluded)) continue;
        sum += std::max(0, r.PrizeWeight);
        if (sum >= t) {
            engine::Log::Info("随机数：" + std::to_string(t) + ",随机id：" + std::to_string(r.OrderID));
            return r.OrderID;
        }
    }
    // Reached when no row is eligible, or when t is larger than the sum of the eligible weights.
    engine::Log::Error("没有随机到，随机数为：" + std::to_string(t));
    return -1;
}

int TurntablePanel::Draw(const std::vector<Turntable_PropertyBase>& rows, const std::vector<int32_t>& excluded) {
    int total = 0;
    // The total must use the same eligibility test and the same clamped weights as DrawWith,
    // otherwise t could lie beyond the end of the walk.
    for (const auto& r : rows)
        if (Eligible(r, excluded)) total += std::max(0, r.PrizeWeight);
    const int t = engine::Random::Range(0, total + 1);
    return DrawWith(rows, excluded, t);
}

int TurntablePanel::SectorAt(float wheelAngle) {
    // Sector 0 is centred on angle 0, so it spans -30 to 30 and the shift by 30 makes its lower
    // edge zero. fmod keeps the sign: an angle of -40 gives -10, which becomes 350 and falls into
    // sector 5.
    float p = std::fmod(wheelAngle + 30.0f, 360.0f);
    if (p < 0) p += 360.0f;
    int s = static_cast<int>(p / 60.0f);
    // Rounding can turn a tiny negative angle plus 360 into exactly 360, which would give sector
    // 6; the clamp keeps the index within the wheel.
    return s < 0 ? 0 : s > kSectors - 1 ? kSectors - 1 : s;
}

void TurntablePanel::SetWheel(float angle) {
    wheelAngle_ = angle;
    if (auto* w = wheel_obj.get()) w->transform()->setLocalEulerAngles(engine::Vector3{0, 0, angle});
}

void TurntablePanel::FixedUpdate() {
    // The developer key, in debug mode only: a full day's spins.
    if (Vantor::GameConfig::IsDebugModel() && engine::Keyboard::GetKey("a"))
        if (auto lottery = PlayerDataMgr::Inst()->GetLotteryDataSave()) {
            lottery->LotteryCount = 5;
            RefreshView();
        }
    const float dt = engine::Time::fixedDeltaTime();
    if (state == RollState::SpeedUp) {
        elapsed += dt;
        // The speed rises linearly to spinSpeed over rampTime and then holds until spinTime. With
        // the defaults, the wheel turns at 500 degrees per second after half a second and at 1000
        // from one second to three.
        const float ramp = std::min(elapsed / rampTime, 1.0f);
        SetWheel(std::fmod(wheelAngle_ + ramp * spinSpeed * dt, 360.0f));
        if (elapsed >= spinTime) {
            currentAngle = pointerAngle;
            state = RollState::SpeedDown;
        }
    } else if (state == RollState::SpeedDown) {
        // Each step covers a fixed share of the remaining angle, so the wheel slows as it nears
        // the target. The clamp stops a long step from overshooting.
        currentAngle += (targetAngle - currentAngle) * std::clamp(dt * settleRate, 0.0f, 1.0f);
        SetWheel(currentAngle);
        // The approach never quite arrives, so 5 degrees is close enough. The target is at least
        // 10 degrees from a border, so the wheel still rests inside the drawn sector.
        if (std::fabs(currentAngle - targetAngle) <= 5.0f) {
            engine::Log::Info(engine::Format("指针停下时的角度：{0}_{1}", targetAngle, pointerAngle));
            state = RollState::None;
            ShowReward();
        }
    }
    float p = std::fmod(wheelAngle_ + 30.0f, 360.0f);
    pointerAngle = p < 0 ? p + 360.0f : p;
    const int s = SectorAt(wheelAngle_);
    // Highlights are touched only when the sector changes. The starting value of -1 makes the
    // first step light a sector without having to clear one.
    if (s != highlighted_) {
        if (highlighted_ >= 0 && highlighted_ < static_cast<int>(items.size()))
            if (auto* it = items[static_cast<size_t>(highlighted_)].get()) it->SetHighlight(false);
        if (s < static_cast<int>(items.size()))
            if (auto* it = items[static_cast<size_t>(s)].get()) it->SetHighlight(true);
        highlighted_ = s;
    }
}

void TurntablePanel::ShowReward() {
    const int index = winSector - 1;
    // An invalid result releases busy, since without a prize box Collect could not do so and the
    // panel would refuse to close.
    if (index < 0 || index >= static_cast<int>(items.size()) || !items[static_cast<size_t>(index)]) {
        engine::Log::Error("奖励类型错误");
        busy = false;
        return;
    }
    TurntableItem* it = items[static_cast<size_t>(index)].get();
    Active(RewardBox_obj, true);
    if (auto* img = RewardIcon_img.get()) img->sprite = ResMgr::Inst()->LoadTexture("LotteryIcon", it->row.IconAsset);
    switch (it->row.AwardType) {
        case 1: SetText(RewardNum_Text, std::to_string(it->row.PrizeValue)); break;
        case 2:
        case 3: SetText(RewardNum_Text, GlobalMethod::Inst()->NumberExtension(it->rewardNum)); break;
        default: engine::Log::Error("奖励类型错误"); break;
    }
}

void TurntablePanel::Collect() {
    // The open prize box is the token for one payout: it is hidden below before anything is paid,
    // so a second press does nothing.
    if (!Shown(RewardBox_obj)) return;
    busy = false;
    SetWheel(0);
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    Active(RewardBox_obj, false);
    const int index = winSector - 1;
    if (index >= 0 && index < static_cast<int>(items.size()))
        if (TurntableItem* it = items[static_cast<size_t>(index)].get()) {
            PlayerDataMgr* mgr = PlayerDataMgr::Inst();
            switch (it->row.AwardType) {
                case 3: mgr->SetBook(it->rewardNum, true); break;
                case 2: mgr->SetGold(it->rewardNum, true, -1); break;
                case 1: mgr->SetJewel(it->row.PrizeValue, true); break;
                default: break;
            }
        }
    // Only the event that opened the wheel ends with it (another event may be settling).
    if (openedByEvent)
        if (auto* m = Vantor::SpecialEventMgr::Existing()) m->EventOver();
    ClosePanel();
}

void TurntablePanel::Close() {
    // Closing is refused while the wheel turns or a prize waits, so a drawn prize is not lost
    // through the close buttons.
    if (busy) return;
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
    ClosePanel();
    RewardedAdMgr::Inst()->CountPlainRewardTaken();
}

}  // namespace TessoraOPS
