/*
 * Holds three panels for scene events, each fed by a data record that can also be written to and
 * read from text. The thief panel first plays a timed catch over the thief, then shows the reward,
 * paid plain or with an advert bonus. The lazy cashier panel follows the cashier with an animation
 * and closes itself when its timer ends. The super customer panel compares the workers' total
 * value with what the event demands and pays gold or gems. The first two count down in Update and
 * use a negative timer to mean finished, so their agents have to stay reachable until then.
 */
#include "ui/rewards/events/SceneEventPanels.h"

#include <optional>

#include "agents/staff/AiCashier.h"
#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/StringNameMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/resources/ResMgr.h"
#include "mall/events/ConstMgr.h"
#include "mall/events/SceneEventMgr.h"
#include "player/MallEventRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/TipsMgr.h"
#include "services/RewardedAdMgr.h"
#include "tables/PictorialBook.h"
#include "tables/SuperCustomerBase.h"
#include "ui/PanelScreens.h"
#include "ui/rewards/IRewardScene.h"

using Vantor::PlayerDataMgr;
using namespace PanelUi;
namespace ui = engine::ui;

namespace {
engine::BigInteger Revenue() { return PlayerDataMgr::Inst()->GetShoppingMallRevenue_NotBuff(-1); }
// Places the animation over a world object on the screen. It does nothing when the object or the
// animation is gone, or when the animation does not sit on a RectTransform, so callers may pass
// null.
void Follow(engine::Transform* target, const engine::Handle<ui::SkeletonGraphic>& anim) {
    auto* a = anim.get();
    if (!target || !a) return;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(a->transform()))
        GlobalMethod::Inst()->SetScreenPos(target->position(), rt);
}
}  // namespace

// ---- AiThiefPanel ---------------------------------------------------------------------------

std::string AiThiefPanelData::ToText() const { return "stolenGold=" + stolenGold.ToString(); }

std::shared_ptr<AiThiefPanelData> AiThiefPanelData::FromText(const PanelTextData& text) {
    const std::string gold = text.Field("stolenGold");
    std::optional<engine::BigInteger> stolen = engine::BigInteger::TryParse(gold);
    // An absent field is accepted silently as 0; only text that is present but unreadable is
    // logged, and it then counts as 0 too.
    if (!gold.empty() && !stolen) engine::Log::Warning("面板数据无法识别: stolenGold=" + gold);
    // Text cannot name a thief, so this record carries none. The panel copes with that: the catch
    // timer runs and the reward appears, without camera change or despawn.
    return std::make_shared<AiThiefPanelData>(stolen.value_or(engine::BigInteger(0)), nullptr);
}

AiThiefPanel::AiThiefPanel() {
    uiLevel = Vantor::UILevel::Dialog;
    // The catch is timed in Update, so the panel needs its per-frame hook; without it the reward
    // part would never appear.
    SetFrameHooks(true, false, false);
}

std::vector<Vantor::WidgetDecl> AiThiefPanel::Widgets() {
    using Vantor::Widget;
    return {Widget<ui::Button>("bg_btn"), Widget<ui::SkeletonGraphic>("anim_obj"), Vantor::Node("uiPanel_obj"),
            Widget<ui::Text>("uiPanel_obj/Title_Text"), Widget<ui::Text>("uiPanel_obj/rewardDec_Text"),
            Widget<ui::Text>("uiPanel_obj/score_Text"), Widget<ui::Button>("uiPanel_obj/ordinary_btn"),
            Widget<ui::Text>("uiPanel_obj/ordinary_btn/ordinary_Text"), Widget<ui::Button>("uiPanel_obj/award_btn"),
            Widget<ui::Text>("uiPanel_obj/award_btn/award_Text"), Widget<ui::Button>("uiPanel_obj/CloseBtn_Btn")};
}

void AiThiefPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    bg_btn = ButtonH(bind.Get<ui::Button>("bg_btn"));
    // Two handles to one node: this one drives the animation and its position, the next one shows
    // and hides the object.
    anim_ = engine::Handle<ui::SkeletonGraphic>(bind.Get<ui::SkeletonGraphic>("anim_obj"));
    anim_obj = ObjectH(bind.Object("anim_obj"));
    uiPanel_obj = ObjectH(bind.Object("uiPanel_obj"));
    Title_Text = TextH(bind.Get<ui::Text>("uiPanel_obj/Title_Text"));
    rewardDec_Text = TextH(bind.Get<ui::Text>("uiPanel_obj/rewardDec_Text"));
    score_Text = TextH(bind.Get<ui::Text>("uiPanel_obj/score_Text"));
    ordinary_btn = ButtonH(bind.Get<ui::Button>("uiPanel_obj/ordinary_btn"));
    ordinary_Text = TextH(bind.Get<ui::Text>("uiPanel_obj/ordinary_btn/ordinary_Text"));
    award_btn = ButtonH(bind.Get<ui::Button>("uiPanel_obj/award_btn"));
    award_Text = TextH(bind.Get<ui::Text>("uiPanel_obj/award_btn/award_Text"));
    CloseBtn_Btn = ButtonH(bind.Get<ui::Button>("uiPanel_obj/CloseBtn_Btn"));
    // All three ways out pay the plain reward, so the player cannot close the panel and lose it.
    for (const auto& b : {bg_btn, CloseBtn_Btn, ordinary_btn}) OnClick(b, [this] { PayThiefReward(); });
    OnClick(award_btn, [this] {
        // Refuses a click after payment and a second request while one is waiting.
        if (paid || (adRequest_ && RewardedAdMgr::Inst()->IsWaiting(adRequest_))) return;
        adRequest_ = RewardedAdMgr::Inst()->ShowRewardedAd(
            [this] {
                // Cleared first, as the payment closes the panel and OnHide should not cancel a
                // request that is done.
                adRequest_ = 0;
                PayThiefAdReward();
            },
            [this] { adRequest_ = 0; }, AdPlacement::ad_Thief, this);
    });
    LanguageMgr::SetTranstionStr(ordinary_Text.get(), 73, 4);
    LanguageMgr::SetTranstionStr(Title_Text.get(), 73, 1);
    LanguageMgr::SetTranstionStr(rewardDec_Text.get(), 73, 2);
    LanguageMgr::SetTranstionStr(award_Text.get(), 73, 3);
}

// Worked out from the revenue at the moment of the call, once for the display and once more for
// the payment, and not stored in between.
engine::BigInteger AiThiefPanel::AdvertBonus() {
    return GlobalMethod::Multiplication(Revenue(), Vantor::ConstMgr::Get().thiefAwardTime);
}

void AiThiefPanel::OnShow(UIDataPtr data) {
    // The panel object may be reused, so the payment flag and the thief of the last opening are
    // cleared before the new data is read.
    paid = false;
    engine::BigInteger stolen(0);
    thief_ = nullptr;
    if (auto d = PanelRecord<AiThiefPanelData>(data)) {
        stolen = d->stolenGold;
        thief_ = d->thief;
    }
    // The plain reward is a share of the stolen gold. With 1000 stolen, a ratio of 0.5, revenue
    // 200 and an award time of 10, it is 500, while the score shows 500 plus 2000, the amount the
    // advert would pay.
    thiefReward = GlobalMethod::Multiplication(stolen, Vantor::ConstMgr::Get().thiefAwardRatio);
    SetText(score_Text, GlobalMethod::Inst()->NumberExtension(thiefReward + AdvertBonus()));
    // The panel opens in its catch phase: animation visible, reward part hidden. Update swaps the
    // two when the timer runs out.
    Active(anim_obj, true);
    Active(uiPanel_obj, false);
    catchTimer = kCatchSeconds;
    if (auto* a = anim_.get()) a->animationState().SetAnimation(0, "shoukao", false);
}

void AiThiefPanel::OnHide() {
    if (adRequest_) RewardedAdMgr::Inst()->CancelRewardedAd(adRequest_);
    adRequest_ = 0;
    // Closed by the background during the handcuffs: the catch ends now, or the thief would
    // stand in the mall for good (the frame update that ends it stops with the panel).
    if (catchTimer >= 0) {
        // Any negative value marks the catch as finished, so it cannot be ended a second time.
        catchTimer = -10;
        if (thief_) {
            // The camera size is read from the thief, so this has to come before the despawn.
            Vantor::Served<IRewardScene>::Get().SetCamSize(thief_->camSize());
            thief_->Despawn();
        }
    }
    // The pointer is not owned here and is dropped, so a closed panel keeps no link to a thief
    // that has left.
    thief_ = nullptr;
}

void AiThiefPanel::Update() {
    // Negative means the catch is already over and the reward part is showing.
    if (catchTimer < 0) return;
    engine::Transform* t = thief_ ? thief_->ThiefTransform() : nullptr;
    Follow(t, anim_);
    catchTimer -= engine::Time::deltaTime();
    // Zero counts as over. With 0.01 seconds left and a frame of 0.016, the timer falls to -0.006
    // and the catch ends in this frame.
    if (catchTimer > 0) return;
    // The effect appears one unit above the thief and needs its transform, so it is spawned before
    // the despawn below.
    if (t) Vantor::PoolMgr::Inst()->Spawn(StringNameMgr::roomupgrade_eff_N, nullptr, t->position() + engine::Vector3{0, 1, 0});
    if (thief_) Vantor::Served<IRewardScene>::Get().SetCamSize(thief_->camSize());
    Active(anim_obj, false);
    Active(uiPanel_obj, true);
    // Tells both Update and OnHide that the catch has been dealt with.
    catchTimer = -10;
    if (thief_) thief_->Despawn();
    thief_ = nullptr;
}

void AiThiefPanel::PayThiefReward() {
    // While the advert runs the plain close waits: the advert pays the plain reward too.
    if (paid || (adRequest_ && RewardedAdMgr::Inst()->IsWaiting(adRequest_))) return;
    // Set before the gold is paid and the panel closes, so a second button press or a late advert
    // callback finds the reward already taken.
    paid = true;
    PlayerDataMgr::Inst()->SetGold(thiefReward, true, -1);
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
    ClosePanel();
}

// Reached from the advert's success callback, so there is no check for a waiting request here,
// just for an earlier payment. The bonus comes on top of the plain reward and does not replace it.
void AiThiefPanel::PayThiefAdReward() {
    if (paid) return;
    paid = true;
    PlayerDataMgr::Inst()->SetGold(thiefReward + AdvertBonus(), true, -1);
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
    ClosePanel();
}

// ---- AiLazyPanel ----------------------------------------------------------------------------

AiLazyPanel::AiLazyPanel() {
    uiLevel = Vantor::UILevel::Dialog;
    // The timer that closes the panel runs in Update, so the per-frame hook is required.
    SetFrameHooks(true, false, false);
}

// There is no button among the widgets; the panel ends through its timer.
std::vector<Vantor::WidgetDecl> AiLazyPanel::Widgets() { return {Vantor::Widget<ui::SkeletonGraphic>("anim_obj")}; }

void AiLazyPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    anim_ = engine::Handle<ui::SkeletonGraphic>(bind.Get<ui::SkeletonGraphic>("anim_obj"));
}

namespace {

// A cashier agent as the panel sees it; a cashier gone before the panel closes reads as none.
class CashierAgent : public ILazyCashier {
public:
    explicit CashierAgent(AiCashier* a) : ai(a) {}
    engine::Handle<AiCashier> ai;
    // The handle is tested at each call, since the cashier may leave the mall while the animation
    // is still playing.
    engine::Transform* CashierTransform() override { return ai ? ai->transform() : nullptr; }
    void LazyOver() override {
        if (AiCashier* a = ai.get()) a->LazyOver();
    }
};

}  // namespace

std::shared_ptr<AiLazyPanelData> AiLazyPanelData::Of(AiCashier* cashier) {
    // No cashier still gives a valid record with an empty witer, so the panel can open and time
    // out without one.
    if (!cashier) return std::make_shared<AiLazyPanelData>(nullptr);
    auto agent = std::make_shared<CashierAgent>(cashier);
    // The record gets a bare pointer to the agent here and takes over ownership on the next line.
    // Moving the shared pointer does not move the agent, so witer stays valid as long as the
    // record lives.
    auto d = std::make_shared<AiLazyPanelData>(agent.get());
    d->cashier_ = std::move(agent);
    return d;
}

std::string AiLazyPanelData::ToText() const {
    // Writes the cashier's object name, which FromText searches for. A cashier that has gone is
    // written as none.
    engine::Transform* t = witer ? witer->CashierTransform() : nullptr;
    return "witer=" + (t ? t->gameObject()->name() : std::string("none"));
}

std::shared_ptr<AiLazyPanelData> AiLazyPanelData::FromText(const PanelTextData& text) {
    const std::string who = text.Field("witer");
    // The first cashier with the name wins if several share it. An empty name matches nobody and
    // ends in a record without a cashier.
    for (AiCashier* a : engine::World::Get().FindObjectsOfType<AiCashier>())
        if (!who.empty() && a->name() == who) return Of(a);
    return Of(nullptr);
}

void AiLazyPanel::OnShow(UIDataPtr data) {
    // Kept as a member because the record owns the agent behind witer_; letting it go before the
    // timer ends would leave that pointer dangling.
    mPanelData = PanelRecord<AiLazyPanelData>(data);
    witer_ = mPanelData ? mPanelData->witer : nullptr;
    if (auto* a = anim_.get()) a->animationState().SetAnimation(0, "po1", false);
    // Seconds until Update closes the panel and releases the cashier.
    curTime = 2.5f;
}

void AiLazyPanel::Update() {
    if (curTime < 0) return;
    // The transform is asked for anew each frame, so a cashier that disappears just stops the
    // following and does not break it.
    Follow(witer_ ? witer_->CashierTransform() : nullptr, anim_);
    curTime -= engine::Time::deltaTime();
    if (curTime > 0) return;
    // Marked as finished before the calls below, so another Update cannot run the ending again.
    curTime = -1;
    Vantor::Served<IRewardScene>::Get().SetCamSize(20);
    ClosePanel();
    // Comes after ClosePanel and still uses the agent, so closing must not drop mPanelData. A
    // cashier gone by now is skipped inside the agent.
    if (witer_) witer_->LazyOver();
    witer_ = nullptr;
}

// ---- SuperCustomerPanel ---------------------------------------------------------------------

SuperCustomerPanel::SuperCustomerPanel() { uiLevel = Vantor::UILevel::Dialog; }

std::vector<Vantor::WidgetDecl> SuperCustomerPanel::Widgets() {
    using Vantor::Widget;
    return {Widget<ui::Button>("BgCloseBtn"), Widget<ui::Button>("Close_Btn"), Widget<ui::Text>("Hand_text"),
            Widget<ui::Text>("Desc_text"), Widget<ui::Image>("Icon_img"), Widget<ui::Text>("Item1Hand_Text"),
            Widget<ui::Text>("Item1RightCount_Text"), Widget<ui::Text>("Item2Hand_Text"),
            Widget<ui::Text>("Item2Prower_Text"), Widget<ui::Button>("Item2Gold_btn"), Widget<ComButton>("GreenBtn_Nbtn"),
            Widget<ui::Text>("GreenBtn_Nbtn/btn_Text")};
}

void SuperCustomerPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    auto text = [&](const char* p) { return TextH(bind.Get<ui::Text>(p)); };
    Hand_text = text("Hand_text");
    Desc_text = text("Desc_text");
    Item1Hand_Text = text("Item1Hand_Text");
    Item1RightCount_Text = text("Item1RightCount_Text");
    Item2Hand_Text = text("Item2Hand_Text");
    Item2Prower_Text = text("Item2Prower_Text");
    btn_Text = text("GreenBtn_Nbtn/btn_Text");
    Icon_img = ImageH(bind.Get<ui::Image>("Icon_img"));
    Close_Btn = ButtonH(bind.Get<ui::Button>("Close_Btn"));
    BgCloseBtn = ButtonH(bind.Get<ui::Button>("BgCloseBtn"));
    Item2Gold_btn = ButtonH(bind.Get<ui::Button>("Item2Gold_btn"));
    GreenBtn_Nbtn = ComButtonH(bind.Get<ComButton>("GreenBtn_Nbtn"));
    auto close = [this] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
        ClosePanel();
    };
    OnClick(Close_Btn, close);
    OnClick(BgCloseBtn, close);
    OnClick(GreenBtn_Nbtn, [this] { Claim(); });
    LanguageMgr::SetTranstionStr(Item1Hand_Text.get(), 51, 3);
    LanguageMgr::SetTranstionStr(Item2Hand_Text.get(), 51, 6);
    LanguageMgr::SetTranstionStr(btn_Text.get(), 51, 2);
}

std::string SceneEventsPanelData::ToText() const {
    return "monsterID=" + std::to_string(monsterID) + " id=" + std::to_string(id);
}

// Absent numbers become 0. Since monster numbers start at 1, OnShow reports such a record as
// having no event.
std::shared_ptr<SceneEventsPanelData> SceneEventsPanelData::FromText(const PanelTextData& text) {
    return std::make_shared<SceneEventsPanelData>(text.Int("monsterID", 0), text.Int("id", 0));
}

void SuperCustomerPanel::OnShow(UIDataPtr data) {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    int card = 0;
    monsterID = 0;
    if (auto d = PanelRecord<SceneEventsPanelData>(data)) {
        monsterID = d->monsterID;
        card = d->id;
    }
    // Cleared before the search, so a failed opening cannot leave the last event ready to be
    // claimed.
    eventSave.reset();
    auto* events = PlayerDataMgr::Inst()->GetScenEventSave(-1);
    // Monster numbers count from 1 and the list from 0, so number 3 is entry 2. A missing list, 0
    // or a number past the end finds nothing.
    if (events && monsterID >= 1 && monsterID <= static_cast<int>(events->size()))
        eventSave = (*events)[static_cast<size_t>(monsterID - 1)];
    // The texts stay as they were in this case, and Claim does nothing because there is no record.
    if (!eventSave) {
        engine::Log::Error("场景事件不存在:" + std::to_string(monsterID));
        return;
    }
    // The picture and name are looked up by the record's id, which is separate from the monster
    // number used for the event.
    const auto& book = PictorialBook_DataGetter::GetDataByID(card, -1);
    SetText(Hand_text, LanguageMgr::GetTranstionStr(book.Name));
    LanguageMgr::SetTranstionStr(Desc_text.get(), 51, 4);
    if (auto* img = Icon_img.get()) img->sprite = ResMgr::Inst()->LoadTexture("StudentIcon", book.BigIcon);
    power = PlayerDataMgr::Inst()->GetAllWorkerValue();
    GlobalMethod* gm = GlobalMethod::Inst();
    // Reaching the demand exactly is enough, matching the strict comparison in Claim.
    const bool enough = power >= eventSave->cambatCapacity;
    // The color covers only the player's own value, green when it suffices and red when not; the
    // demand after the slash keeps the normal color. With 80 against 100 the 80 is red.
    SetText(Item1RightCount_Text, std::string(enough ? "<color=#00FF1E>" : "<color=#FF0024>") + gm->NumberExtension(power) +
                                      "</color>/" + gm->NumberExtension(eventSave->cambatCapacity));
    if (auto* b = GreenBtn_Nbtn.get()) enough ? b->SetNormal() : b->SetGray();
    SetText(Item2Prower_Text, gm->NumberExtension(eventSave->Reward_new));
    if (auto* b = Item2Gold_btn.get()) b->setInteractable(eventSave->RewardType == 1);
    // A wrong type is logged but does not stop the panel. Claim pays type 1 in gold and takes its
    // gem branch for the rest, so a further kind needs a branch there as well.
    if (eventSave->RewardType != 1 && eventSave->RewardType != 2)
        engine::Log::Error("场景事件奖励类型错误:" + std::to_string(eventSave->RewardType));
}

void SuperCustomerPanel::Claim() {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    if (!eventSave) return;
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    // Worked out again on the click instead of using the value stored at opening, as the workers
    // may have changed since. A gray button that is still clicked gets this tip.
    if (mgr->GetAllWorkerValue() < eventSave->cambatCapacity) {
        Vantor::TipsMgr::Inst()->OpenTips(TipsType::CommonTips, LanguageMgr::GetTranstionStr(51, 5));
        return;
    }
    // A negative amount is raised to 0, so a claim can never take gold or gems away: -5 pays 0.
    const engine::BigInteger reward = eventSave->Reward_new < engine::BigInteger(0) ? engine::BigInteger(0) : eventSave->Reward_new;
    if (eventSave->RewardType == 1) mgr->SetGold(reward, true, -1);
    else mgr->SetJewel(reward.ToInt64(), true);
    // The number is copied out first because the next line gives up the record it comes from.
    const int id = eventSave->monsterID;
    // Dropped before the event ends and the panel closes, so a second click finds nothing to claim
    // and the reward is paid once.
    eventSave.reset();
    Vantor::SceneEventMgr::Inst()->EventOver(id);
    ClosePanel();
}
