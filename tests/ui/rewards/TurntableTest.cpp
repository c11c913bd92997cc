// The lucky wheel: the weighted draw and its distribution, the daily reset (not on a clock set
// back), the three-spin bonus, a spin on the fixed step that pays the sector it stops on, and the
// special event ended only when the wheel was opened by it, and the developer key in debug mode only.
#include <map>

#include "RewardsFixture.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/world/Keyboard.h"
#include "framework/startup/GameConfig.h"
#include "framework/language/LanguageMgr.h"
#include "mall/events/SpecialEventMgr.h"
#include "player/MallEventRecords.h"
#include "tables/AppConst.h"
#include "ui/rewards/turntable/TurntablePanel.h"

using TessoraOPS::TurntablePanel;

namespace {

// Builds a wheel row for the draw tests. The default type 1 can win; a negative type marks a row
// the draw has to pass over.
Turntable_PropertyBase R(int id, int weight, int type = 1) {
    Turntable_PropertyBase r;
    r.OrderID = id;
    r.PrizeWeight = weight;
    r.AwardType = type;
    r.PrizeValue = 10 * id;
    return r;
}

TEST(TurntableDraw, DistributionFollowsTheWeightsWithTheInclusiveTop) {
    const std::vector<Turntable_PropertyBase> rows = {R(1, 30), R(2, 20), R(3, 20), R(4, 15), R(5, 10), R(6, 5)};
    // A fixed seed makes the 60000 draws the same on each run, so the tolerance below does not
    // fail by chance.
    engine::Random::Seed(11);
    std::map<int, int> hits;
    const int n = 60000;
    for (int i = 0; i < n; ++i) ++hits[TurntablePanel::Draw(rows, {})];
    // t runs 0..100 inclusive: the first row holds 31 of the 101 values, the others their weight.
    const double share[] = {31, 20, 20, 15, 10, 5};
    // Row 1 is expected at 31 / 101, about 0.307, or some 18400 of the 60000 draws; row 6 at 5 /
    // 101, about 0.050.
    for (int id = 1; id <= 6; ++id)
        EXPECT_NEAR(hits[id] / static_cast<double>(n), share[id - 1] / 101.0, 0.01) << "sector " << id;
    EXPECT_EQ(hits.count(-1), 0u);
}

TEST(TurntableDraw, EdgesOfTheWalk) {
    engine::LogCapture log;
    const std::vector<Turntable_PropertyBase> zero = {R(1, 0), R(2, 0)};
    EXPECT_EQ(TurntablePanel::Draw(zero, {}), 1) << "all weights 0: t = 0, the first eligible row";
    const std::vector<Turntable_PropertyBase> rows = {R(1, 10, -1), R(2, 10), R(3, 10)};
    EXPECT_EQ(TurntablePanel::DrawWith(rows, {}, 0), 2) << "a negative type never wins";
    // The last argument is the drawn number. Row 1 is out by its type and row 2 by the exclusion,
    // so the walk begins at row 3, whose weight of 10 covers 5.
    EXPECT_EQ(TurntablePanel::DrawWith(rows, {2}, 5), 3) << "excluded ids are skipped";
    EXPECT_EQ(TurntablePanel::DrawWith(rows, {2, 3}, 0), -1);
    EXPECT_TRUE(log.Contains("没有随机到，随机数为：0"));
    // A negative angle is accepted: -20 is the same position as 340, which like 335 lies in sector
    // 0. Sectors count from 0 here.
    EXPECT_EQ(TurntablePanel::SectorAt(-20), 0);
    EXPECT_EQ(TurntablePanel::SectorAt(100), 2);
    EXPECT_EQ(TurntablePanel::SectorAt(335), 0);
}

TEST(TurntableDraw, DailyResetAtMidnightOrTheResetHourButNotOnAClockSetBack) {
    const engine::DateTime stored(2030, 6, 1, 9, 0, 0);
    struct Case {
        engine::DateTime now;
        int hour;
        bool reset;
    };
    // With hour 10 and a stored time of 9:00 the boundary is 10:00 the same day: 9:59 is still the
    // old period, 10:00 is a new one, and 9:00 the next day is too, although that day's own 10:00
    // has not come yet. The two times earlier than the stored one open no period.
    const Case cases[] = {
        {engine::DateTime(2030, 6, 1, 23, 0, 0), 0, false}, {engine::DateTime(2030, 6, 2, 0, 1, 0), 0, true},
        {engine::DateTime(2030, 5, 31, 9, 0, 0), 0, false},  // set back
        {engine::DateTime(2030, 6, 1, 9, 59, 0), 10, false}, {engine::DateTime(2030, 6, 1, 10, 0, 0), 10, true},
        {engine::DateTime(2030, 6, 2, 9, 0, 0), 10, true},   {engine::DateTime(2030, 6, 1, 8, 0, 0), 10, false},
    };
    for (const Case& c : cases) EXPECT_EQ(TurntablePanel::IsNewPeriod(c.now, stored, c.hour), c.reset) << c.now.ToString();
}

class TurntableTest : public rewards_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        lottery = Mgr()->GetLotteryDataSave();
        // The stored time equals the fixture's clock, so opening the wheel sees no new period and
        // leaves alone the spin count and bonus flag set here and by the tests.
        lottery->LotteryTime = rewards_test::Noon();
        lottery->LotteryCount = Const_DataGetter::Data().LotteryMaxTimesEvery;
        lottery->isReceive = false;
    }
    // The live save record, shared with the player data: tests write spin counts into it and read
    // back what the panel stored.
    std::shared_ptr<Vantor::LotterySave> lottery;
};

TEST_F(TurntableTest, ASpinOnTheFixedStepPaysTheSectorItStopsOnAndThreeSpinsPayTheBonus) {
    TurntablePanel* p = Open<TurntablePanel>();
    ASSERT_NE(p, nullptr);
    const int max = Const_DataGetter::Data().LotteryMaxTimesEvery;
    for (int spin = 1; spin <= 3; ++spin) {
        SCOPED_TRACE("spin " + std::to_string(spin));
        const int64_t gems = Mgr()->GetJewel();
        const engine::BigInteger gold = Gold(), books = Mgr()->GetBook();
        Run(1.5);
        AdMediationSdk::Get().SetNextOutcome(AdOutcome::Complete);
        ASSERT_TRUE(Press("TurntablePanel", "Spin_Nbtn"));
        // Steps until the reward box shows, but at most 1200 times a sixtieth of a second, so a
        // wheel that never stops fails the next check instead of hanging the test.
        for (int i = 0; i < 60 * 20 && !Visible("TurntablePanel", "RewardBox_obj"); ++i) Run(1.0 / 60);
        ASSERT_TRUE(Visible("TurntablePanel", "RewardBox_obj")) << "the wheel stopped";
        EXPECT_EQ(lottery->LotteryCount, max - spin);
        EXPECT_EQ(TurntablePanel::SectorAt(p->currentAngle), p->winSector - 1) << "stopped on the drawn sector";
        const TurntableItem* won = p->items[static_cast<size_t>(p->winSector - 1)].get();
        const int64_t bonus = spin == 3 ? Const_DataGetter::Data().playLotter3GetJewel : 0;
        // Before Collect the balance holds at most the third spin's bonus; the sector's prize is
        // added by the press below.
        EXPECT_EQ(Mgr()->GetJewel(), gems + bonus) << "the bonus is paid when the third spin starts";
        EXPECT_TRUE(Press("TurntablePanel", "Collect_btn"));
        // Type 1 pays gems by the row's plain PrizeValue; gold and books are paid by rewardNum,
        // the amount held by the wheel's item.
        switch (won->row.AwardType) {
            case 1: EXPECT_EQ(Mgr()->GetJewel(), gems + bonus + won->row.PrizeValue); break;
            case 2: EXPECT_EQ(Gold(), gold + won->rewardNum); break;
            case 3: EXPECT_EQ(Mgr()->GetBook(), books + won->rewardNum); break;
        }
        EXPECT_FALSE(Ui()->CheckUIisShow<TurntablePanel>());
        p = Open<TurntablePanel>();
    }
    EXPECT_TRUE(lottery->isReceive);
    const int64_t gems = Mgr()->GetJewel();
    Ui()->HideUI<TurntablePanel>();
    Open<TurntablePanel>();
    EXPECT_EQ(Mgr()->GetJewel(), gems) << "the bonus once a day";
}

TEST_F(TurntableTest, NoSpinLeftShowsTheToastAndAFailedAdvertChangesNothing) {
    lottery->LotteryCount = 0;
    ASSERT_NE(Open<TurntablePanel>(), nullptr);
    Run(1.5);
    ASSERT_TRUE(Press("TurntablePanel", "Spin_Nbtn"));
    EXPECT_FALSE(RewardedAdMgr::Inst()->IsAnyWaiting()) << "no advert at 0 spins";
    lottery->LotteryCount = 2;
    Run(1.5);
    // A skipped advert must give nothing and cost nothing: the count stays 2 and busy is cleared,
    // so the wheel can be closed.
    AdMediationSdk::Get().SetNextOutcome(AdOutcome::Skip);
    ASSERT_TRUE(Press("TurntablePanel", "Spin_Nbtn"));
    Run(3);
    EXPECT_EQ(lottery->LotteryCount, 2);
    EXPECT_FALSE(Ui()->GetUIByAllUIDic<TurntablePanel>()->busy);
    EXPECT_TRUE(Press("TurntablePanel", "Close_btn"));
    EXPECT_FALSE(Ui()->CheckUIisShow<TurntablePanel>());
}

TEST_F(TurntableTest, CollectingEndsOnlyTheEventThatOpenedTheWheel) {
    Vantor::SpecialEventMgr* events = Vantor::SpecialEventMgr::Inst();
    events->eventSave = std::make_shared<Vantor::SpecialEventSave>();
    // An unrelated event left in settlement: if Collect ended whatever event is current, its state
    // would change and the last check would fail.
    events->eventSave->eventType = SpecialEventType::ST_Event2;
    events->eventSave->eventState = EventState::ES_SettlementIng;
    TurntablePanel* p = Open<TurntablePanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->openedByEvent);
    Run(1.5);
    AdMediationSdk::Get().SetNextOutcome(AdOutcome::Complete);
    ASSERT_TRUE(Press("TurntablePanel", "Spin_Nbtn"));
    for (int i = 0; i < 60 * 20 && !Visible("TurntablePanel", "RewardBox_obj"); ++i) Run(1.0 / 60);
    ASSERT_TRUE(Press("TurntablePanel", "Collect_btn"));
    EXPECT_EQ(events->eventSave->eventState, EventState::ES_SettlementIng) << "the other event keeps settling";
}

// The A key refills the day's spins while the wheel shows, in a debug build only: in a release
// build it would hand every player with a keyboard free spins.
TEST_F(TurntableTest, TheDeveloperKeyRefillsTheSpinsInDebugModeOnly) {
    struct Case {
        Vantor::GameModel model;
        bool held;
        int count;  // spins left after a step
    };
    // Both conditions are needed for a refill, so each is taken away once: key up in debug, key
    // held in release.
    const Case cases[] = {{Vantor::GameModel::Debug, true, 5},
                          {Vantor::GameModel::Debug, false, 1},
                          {Vantor::GameModel::Release, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model == Vantor::GameModel::Debug ? "debug" : "release") + (c.held ? " held" : ""));
        Vantor::GameConfig::ForceModel(c.model);
        lottery->LotteryCount = 1;
        ASSERT_NE(Open<TurntablePanel>(), nullptr);
        if (c.held) engine::Keyboard::Press("a");
        Run(0.1);
        // Released before the next case, which would otherwise start with the key still held and
        // no longer test the unheld key.
        engine::Keyboard::ReleaseAll();
        EXPECT_EQ(lottery->LotteryCount, c.count);
        Ui()->HideUI<TurntablePanel>();
        Run(0.6);
    }
}

}  // namespace
