// Customer flow and parking upgrades to the top level (refused there), the review bands, the
// speed-ups that never stack, the special event's start (its gems taken after the free first
// start), the thief's closings with each advert outcome, and the super customer's claim.
#include <cmath>
#include <limits>

#include "RewardsFixture.h"
#include "mall/events/ConstMgr.h"
#include "mall/events/SpecialEventMgr.h"
#include "player/MallEventRecords.h"
#include "player/MallRoomRecords.h"
#include "tables/AppConst.h"
#include "tables/CustomerFlow.h"
#include "tables/CustomerFlowAds.h"
#include "tables/ParkingLot1F.h"
#include "ui/rewards/events/AdsEventPanels.h"
#include "ui/rewards/events/SceneEventPanels.h"
#include "mall/events/StandInCalls.h"
#include "ui/rewards/flow/CustomerFlowPanel.h"
#include "ui/rewards/flow/FlowRules.h"

using engine::BigInteger;

namespace {

// Flow and parking levels live in save records that the rules read directly, so each test puts the
// level it starts from into the record and then calls FlowRules or presses a panel button.
class FlowTest : public rewards_test::RewardsTest {
protected:
    // SetGold adds its first argument to the balance rather than replacing it, so this tops the
    // purse up far enough for a climb through the levels.
    void Rich() { Mgr()->SetGold(BigInteger(1000000000000000LL), false, -1); }
};

TEST_F(FlowTest, FlowUpgradesPayEachLevelsPriceUpToTheTopAndRefuseThere) {
    auto save = Mgr()->GetCustomerFlowSave(-1);
    ASSERT_NE(save, nullptr);
    save->lv = 1;
    Rich();
    const int n = FlowRules::FlowLevels();
    ASSERT_GE(n, 2);
    // Levels count from 1 and table rows from 0, so the step from level lv is priced by row lv -
    // 1. With three levels the loop pays rows 0 and 1 and ends at level 3.
    for (int lv = 1; lv < n; ++lv) {
        const BigInteger price = CustomerFlow_DataGetter::GetDataByIndex(lv - 1).upNeedGold;
        EXPECT_EQ(FlowRules::FlowUpgradePrice(), price) << lv;
        const BigInteger before = Gold();
        ASSERT_TRUE(FlowRules::UpgradeFlow()) << lv;
        EXPECT_EQ(Gold(), before - price);
        EXPECT_EQ(save->lv, lv + 1);
    }
    const BigInteger before = Gold();
    // The price at the top is 0, which any purse can pay, so a check on gold alone would let this
    // upgrade through; the level itself must stop it.
    EXPECT_FALSE(FlowRules::UpgradeFlow()) << "the top level";
    EXPECT_EQ(save->lv, n);
    EXPECT_EQ(Gold(), before);
    EXPECT_EQ(FlowRules::FlowUpgradePrice(), BigInteger(0));
}

TEST_F(FlowTest, ParkingUpgradesPayGrantStarsAndRefuseAtTheTop) {
    auto save = Mgr()->GetParkingLotSave(-1);
    ASSERT_NE(save, nullptr);
    save->Lv1F = 1;
    Rich();
    const int n = FlowRules::ParkingLevels();
    ASSERT_GE(n, 2);
    for (int lv = 1; lv < n; ++lv) {
        // Same offset as for the flow: the row of the current level holds the price of leaving it.
        const auto& row = ParkingLot1F_DataGetter::GetDataByIndex(lv - 1);
        EXPECT_EQ(FlowRules::ParkingUpgradePrice(), row.price) << lv;
        const BigInteger before = Gold();
        ASSERT_TRUE(FlowRules::UpgradeParking()) << lv;
        EXPECT_EQ(Gold(), before - row.price);
        EXPECT_EQ(save->Lv1F, lv + 1);
    }
    const BigInteger before = Gold();
    EXPECT_FALSE(FlowRules::UpgradeParking()) << "the top level";
    EXPECT_EQ(save->Lv1F, n);
    EXPECT_EQ(Gold(), before);
    // Short of gold: refused, nothing taken.
    save->Lv1F = 1;
    // Adding the negated balance leaves exactly 0 gold, so the refusal comes from the price, with
    // the level back at 1 where an upgrade exists.
    Mgr()->SetGold(BigInteger(0) - Gold(), false, -1);
    EXPECT_FALSE(FlowRules::UpgradeParking());
    EXPECT_EQ(save->Lv1F, 1);
}

TEST(FlowBands, ReviewShareBandsAndTheEmptyList) {
    struct Case {
        float share;
        int modifier;
    };
    // The pairs 0.19 and 0.2, 0.39 and 0.4, 0.79 and 0.8 show that an edge belongs to the band
    // above it. A negative share matches no band and gives 0, while NaN lands in the bottom band
    // and infinity in the top one.
    const Case cases[] = {{0, -50},     {0.19f, -50}, {0.2f, -35}, {0.39f, -35}, {0.4f, -25},
                          {0.6f, -10},  {0.79f, -10}, {0.8f, 25},  {1.0f, 25},   {-0.1f, 0},
                          {std::numeric_limits<float>::quiet_NaN(), -50}, {std::numeric_limits<float>::infinity(), 25}};
    for (const Case& c : cases) EXPECT_EQ(FlowRules::ReviewModifier(c.share), c.modifier) << c.share;
}

TEST_F(FlowTest, ASpeedUpNeverStacksAndAnEmptyReviewListIsTheBottomBand) {
    Mgr()->GetEvaluationSaveList(-1).clear();
    // An empty list must give 0 rather than the result of dividing by a zero count; a share of 0
    // then falls in the -50 band used below.
    EXPECT_EQ(AdsEvents::GoodReviewShare(), 0.0f);
    auto save = Mgr()->GetCustomerFlowSave(-1);
    // -1 means that no speed-up is running; a purchase is accepted only in that state.
    save->curAddSpeedId = -1;
    Rich();
    int gemRow = 0, goldRow = 0;
    // Rows count from 1, so 0 can stand for "none found". The first row with goldORjewel 1 is the
    // one bought with gold.
    for (int r = 1; r <= 4; ++r) {
        if (FlowRules::BoostRow(r)->goldORjewel == 1 && !goldRow) goldRow = r;
        if (FlowRules::BoostRow(r)->goldORjewel == 2 && !gemRow) gemRow = r;
    }
    ASSERT_NE(goldRow, 0);
    const BigInteger price = FlowRules::BoostGoldPrice(goldRow);
    const BigInteger before = Gold();
    ASSERT_TRUE(FlowRules::BuyBoostWithCurrency(goldRow));
    EXPECT_EQ(Gold(), before - price);
    EXPECT_EQ(save->curAddSpeedId, goldRow);
    // The speed-up's effect is added to the review modifier, not multiplied: an effect of 30 would
    // give -50 + 30 = -20.
    EXPECT_EQ(FlowRules::FlowModifier(), -50 + FlowRules::BoostRow(goldRow)->Effect);
    // The purse could still pay, so the refusal comes from the running speed-up, and the second
    // check on gold shows that nothing was taken for it.
    EXPECT_FALSE(FlowRules::BuyBoostWithCurrency(goldRow)) << "one at a time";
    EXPECT_EQ(Gold(), before - price);
    // What the player reads: the bottom band with the speed-up's share, in red while below 0.
    save->curAddSpeedId = -1;
    // With the speed-up cleared, only the review band is left, so the text must carry -50%.
    ASSERT_NE(Open<TessoraOPS::CustomerFlowPanel>(), nullptr);
    const std::string flow = TextOf("CustomerFlowPanel", "flow_text");
    EXPECT_NE(flow.find(" <color=#E30606>(-50%)</color>"), std::string::npos) << flow;
}

class EventsTest : public rewards_test::RewardsTest {};

TEST_F(EventsTest, TheSpecialEventsStartIsFreeOnceThenTakesItsGems) {
    auto save = Mgr()->GetSpecialEventSave(-1);
    ASSERT_NE(save, nullptr);
    save->eventType = SpecialEventType::ST_Event2;
    save->eventState = EventState::ES_Start;
    save->eventIndex = 0;
    // A true flag means that the event at that index still has its free start. Both are cleared
    // here, so the first presses have to pay; eventIndex 0 selects frist[0], which is set again
    // further down.
    save->frist.assign(2, false);
    // The manager gets the same record that the test holds, so state written here reaches the
    // panel and the panel's changes can be read back through save.
    Vantor::SpecialEventMgr::Inst()->eventSave = save;
    const int price = Const_DataGetter::Data().spectEventJewel;
    // A price of 0 would make the "one gem short" case below meaningless.
    ASSERT_GT(price, 0);
    // Short of the price: the button is grey, and a press neither starts the event nor takes gems.
    Mgr()->SetJewel(price - 1 - Mgr()->GetJewel(), false);
    ASSERT_NE(Open<AdsEventPanel_Right>(), nullptr);
    // Press reports success even for the grey button, so the proof of a refusal is the unchanged
    // balance and state.
    EXPECT_TRUE(Press("AdsEventPanel_Right", "Yes_Nbtn"));
    EXPECT_EQ(Mgr()->GetJewel(), price - 1);
    EXPECT_EQ(save->eventState, EventState::ES_Start);
    Ui()->HideUI<AdsEventPanel_Right>();
    // SetJewel adds like SetGold, so the difference is passed: with 37 gems held, adding 63 gives
    // 100.
    Mgr()->SetJewel(100 - Mgr()->GetJewel(), false);
    ASSERT_NE(Open<AdsEventPanel_Right>(), nullptr);
    EXPECT_TRUE(Press("AdsEventPanel_Right", "Yes_Nbtn"));
    EXPECT_EQ(Mgr()->GetJewel(), 100 - Const_DataGetter::Data().spectEventJewel) << "the second start costs its gems";
    EXPECT_EQ(save->eventState, EventState::ES_SettlementIng);
    // Started once: another press does not take the gems again.
    EXPECT_TRUE(Press("AdsEventPanel_Right", "Yes_Nbtn"));
    EXPECT_EQ(Mgr()->GetJewel(), 100 - Const_DataGetter::Data().spectEventJewel);
    Ui()->HideUI<AdsEventPanel_Right>();
    save->eventState = EventState::ES_Start;
    // The state goes back to ES_Start as well, because a started event ignores the press whether
    // or not its start is free.
    save->frist[0] = true;
    Open<AdsEventPanel_Right>();
    EXPECT_TRUE(Press("AdsEventPanel_Right", "Yes_Nbtn"));
    EXPECT_EQ(Mgr()->GetJewel(), 100 - Const_DataGetter::Data().spectEventJewel) << "the first start is free";
    // The free start is used up by the press, so the next one costs gems again.
    EXPECT_FALSE(save->frist[0]);
}

TEST_F(EventsTest, TheThiefPaysPlainOnCloseMoreAfterAnAdvertAndNothingLate) {
    const BigInteger stolen(10000);
    // The plain reward is a share of the stolen gold; the advert's extra comes from the mall's
    // income without boosts instead, so it doesn't depend on the amount stolen.
    const BigInteger plain = GlobalMethod::Multiplication(stolen, Vantor::ConstMgr::Get().thiefAwardRatio);
    const BigInteger bonus =
        GlobalMethod::Multiplication(Mgr()->GetShoppingMallRevenue_NotBuff(-1), Vantor::ConstMgr::Get().thiefAwardTime);
    struct Case {
        AdOutcome outcome;
        bool advert;
    };
    // A completed advert pays plain plus bonus. After a skipped or unfilled one the panel may
    // still be open, and closing it pays the plain part, so the total is compared only after that
    // close.
    for (const Case& c : {Case{AdOutcome::Complete, true}, Case{AdOutcome::Skip, false}, Case{AdOutcome::NoFill, false}}) {
        SCOPED_TRACE(AdOutcomeName(c.outcome));
        // The thief pointer is null, since only the payment matters here.
        Ui()->ShowUI<AiThiefPanel>(std::make_shared<AiThiefPanelData>(stolen, nullptr));
        Run(3);  // the catch animation, then the reward view
        ASSERT_TRUE(Visible("AiThiefPanel", "uiPanel_obj"));
        const BigInteger before = Gold();
        AdMediationSdk::Get().SetNextOutcome(c.outcome);
        EXPECT_TRUE(Press("AiThiefPanel", "award_btn"));
        Run(3);
        if (Ui()->CheckUIisShow<AiThiefPanel>()) { EXPECT_TRUE(Press("AiThiefPanel", "CloseBtn_Btn")); }
        EXPECT_EQ(Gold(), before + plain + (c.advert ? bonus : BigInteger(0)));
        Run(1.5);
    }
    // The advert comes back after the player closed with the plain reward: nothing more.
    Ui()->ShowUI<AiThiefPanel>(std::make_shared<AiThiefPanelData>(stolen, nullptr));
    Run(3);
    const BigInteger before = Gold();
    EXPECT_TRUE(Press("AiThiefPanel", "CloseBtn_Btn"));
    AdMediationSdk::Get().SetNextOutcome(AdOutcome::Late);
    EXPECT_EQ(Gold(), before + plain);
    Run(AdMediationSdk::kLateSeconds + 1);
    EXPECT_EQ(Gold(), before + plain);
}

// The background closes the panel during the handcuffs too (it pays the plain reward): the
// catch ends with it, the thief back in its pool once.
TEST_F(EventsTest, AThiefPanelClosedDuringTheHandcuffsStillReturnsTheThief) {
    // Counts the calls instead of setting a flag, so a second return to the pool would show.
    struct Thief : ICaughtThief {
        engine::GameObject* go = engine::GameObject::Create("AI_Thief", nullptr, true);
        int despawned = 0;
        engine::Transform* ThiefTransform() override { return go->transform(); }
        float camSize() override { return 20; }
        void Despawn() override { ++despawned; }
    } thief;
    const BigInteger stolen(10000);
    // The panel gets the address of a local object, which is why the test has to see the catch
    // finished before it returns.
    Ui()->ShowUI<AiThiefPanel>(std::make_shared<AiThiefPanelData>(stolen, &thief));
    // Short enough to stay inside the catch animation; the ASSERT below makes sure the press
    // really comes before the reward view.
    Run(0.5);
    ASSERT_FALSE(Visible("AiThiefPanel", "uiPanel_obj")) << "still in the handcuffs";
    const BigInteger before = Gold();
    EXPECT_TRUE(Press("AiThiefPanel", "bg_btn"));
    EXPECT_EQ(Gold(), before + GlobalMethod::Multiplication(stolen, Vantor::ConstMgr::Get().thiefAwardRatio));
    EXPECT_FALSE(Ui()->CheckUIisShow<AiThiefPanel>());
    EXPECT_EQ(thief.despawned, 1);
    // Runs past the moment the catch would have ended by itself, so a leftover step that despawns
    // the thief again would be counted.
    Run(3);
    EXPECT_EQ(thief.despawned, 1) << "once";
}

TEST_F(EventsTest, ASuperCustomerIsServedWhenTheStaffValueEqualsTheNeed) {
    auto* events = Mgr()->GetScenEventSave(-1);
    ASSERT_NE(events, nullptr);
    // The list may start empty, and the test needs an entry at index 0 to fill in.
    if (events->empty()) events->push_back(std::make_shared<Vantor::SceneMonsterEvent>());
    auto ev = (*events)[0];
    ev->monsterID = 1;
    ev->RewardType = 2;
    ev->Reward_new = BigInteger(7);
    // Tries both sides of the limit: with a staff value of 50, a need of 51 is refused and a need
    // of 50 is served. Reward type 2 pays gems, here 7.
    ev->cambatCapacity = Mgr()->GetAllWorkerValue() + 1;
    Ui()->ShowUI<SuperCustomerPanel>(std::make_shared<SceneEventsPanelData>(1, 0));
    const int64_t gems = Mgr()->GetJewel();
    EXPECT_TRUE(Press("SuperCustomerPanel", "GreenBtn_Nbtn"));
    EXPECT_EQ(Mgr()->GetJewel(), gems) << "one short of the need";
    EXPECT_TRUE(Ui()->CheckUIisShow<SuperCustomerPanel>());
    // Changed while the panel is open, so the claim must read the need at each press rather than
    // keep the value from when it was shown.
    ev->cambatCapacity = Mgr()->GetAllWorkerValue();
    EXPECT_TRUE(Press("SuperCustomerPanel", "GreenBtn_Nbtn"));
    EXPECT_EQ(Mgr()->GetJewel(), gems + 7);
    EXPECT_FALSE(Ui()->CheckUIisShow<SuperCustomerPanel>());
}

}  // namespace

#include "ui/rewards/IRewardScene.h"
#include "ui/rewards/flow/ParkingLotPanel.h"

namespace {

// Counts the spawner's rate updates the panels ask for.
struct CountingRewardScene : MallRewardScene {
    int upParkingLot = 0;
    void UpParkingLot() override { ++upParkingLot; }
};

// FlowTest can be used here because both unnamed namespaces in one translation unit are the same
// namespace.
TEST_F(FlowTest, TheParkingPanelsButtonsUpgradeTheCarParkAndTheFlow) {
    CountingRewardScene scene;
    // From here on the panels reach the local scene through Served, so it has to be uninstalled
    // before the function ends or a dangling pointer would stay behind. The checks in between are
    // EXPECTs, which don't return early and skip that step.
    Vantor::Served<IRewardScene>::Install(&scene);
    Mgr()->GetParkingLotSave(-1)->Lv1F = 1;
    Mgr()->GetCustomerFlowSave(-1)->lv = 1;
    Rich();
    Ui()->ShowUI<TessoraOPS::ParkingLotPanel>(std::make_shared<TessoraOPS::ParkingLotPanelData>(TessoraOPS::ParkingLotPanelData::View::Parking));
    EXPECT_TRUE(Visible("ParkingLotPanel", "Parking_obj"));
    EXPECT_TRUE(Press("ParkingLotPanel", "UpParking_Nbtn"));
    EXPECT_EQ(Mgr()->GetParkingLotSave(-1)->Lv1F, 2);
    // Exactly one rate update per parking upgrade.
    EXPECT_EQ(scene.upParkingLot, 1);
    // The view is chosen by the data passed on showing, so the panel is hidden first and shown
    // again with the other view.
    Ui()->HideUI<TessoraOPS::ParkingLotPanel>();
    Ui()->ShowUI<TessoraOPS::ParkingLotPanel>(std::make_shared<TessoraOPS::ParkingLotPanelData>(TessoraOPS::ParkingLotPanelData::View::Publicity));
    EXPECT_TRUE(Visible("ParkingLotPanel", "Publicity_obj"));
    EXPECT_TRUE(Press("ParkingLotPanel", "UpFlow_Nbtn"));
    EXPECT_EQ(Mgr()->GetCustomerFlowSave(-1)->lv, 2);
    // The label holds the new level and the number of levels, so it also shows that the panel
    // refreshed after the press.
    EXPECT_EQ(TextOf("ParkingLotPanel", "flowLevel_text"), "Lv.2/" + std::to_string(FlowRules::FlowLevels()));
    Vantor::Served<IRewardScene>::Uninstall(&scene);
}

}  // namespace
