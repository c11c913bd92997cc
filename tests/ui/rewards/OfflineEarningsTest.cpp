// The offline earnings: the amount on a table of absences and manager states, the clock set back,
// and the panel's payout with each advert outcome, once per show.
#include "RewardsFixture.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/serial/Serializer.h"
#include "engine/ui/Selectable.h"
#include "framework/files/BinarySerializHelp.h"
#include "framework/helpers/DataTimeHelp.h"
#include "player/PlayerData.h"
#include "tables/AppConst.h"
#include "ui/rewards/offline/OfflineEarnings.h"
#include "ui/rewards/offline/OfflineEarningsPanel.h"
#include "ui/store/StoreScreens.h"

using engine::BigInteger;
using OfflineEarnings::Rules;

namespace {

Rules Flat() {
    Rules r;
    r.offlineMaxTime = 120;
    r.offlineMallCoe = 0.5f;
    r.offlineLazy = {30, 1.0f};
    return r;
}
Rules Banded() {
    Rules r;
    r.manager = true;
    r.offlineMallCoe = 1.0f;
    r.incomeInterval = {2, 8, 12};
    r.revenueMultiplier = {1, 2, 4};
    return r;
}

TEST(OfflineAmount, TableOfAbsencesAndManagerStates) {
    struct Case {
        const char* what;
        Rules rules;
        int minutes;
        long long earnings, loss;
    };
    Rules tiny = Flat();
    tiny.offlineMallCoe = 0.01f;
    Rules bonus = Banded();
    bonus.skillBonus = 10;
    const Case cases[] = {
        {"no absence", Flat(), 0, 0, 0},
        {"an hour: 2 lazy incidents of R each", Flat(), 60, 30000 - 2000, 2000},
        {"past the cap counts 120 minutes, incidents stop at 120", Flat(), 200, 60000 - 4000, 4000},
        {"a loss above the earnings takes them all", tiny, 60, 0, 600},
        {"just under the first band bound", Banded(), 119, 119000, 0},
        {"one minute into the second band", Banded(), 121, 120500, 0},
        {"the middle of the last band (the example)", Banded(), 600, 330000, 0},
        {"at the cap", Banded(), 720, 360000, 0},
        {"far beyond the cap", Banded(), 100000, 360000, 0},
        {"the skill bonus on top", bonus, 600, 363000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfflineEarnings::Amount a = OfflineEarnings::Compute(BigInteger(1000), c.minutes, c.rules);
        EXPECT_EQ(a.earnings, BigInteger(c.earnings));
        EXPECT_EQ(a.lazyLoss, BigInteger(c.loss));
    }
}

TEST(OfflineAmount, DataGapsPayNothingInsteadOfCrashing) {
    engine::LogCapture log;
    Rules zero = Banded();
    zero.revenueMultiplier = {1, 0, 4};
    EXPECT_EQ(OfflineEarnings::Earnings(BigInteger(1000), 600, zero), BigInteger(0));
    EXPECT_TRUE(log.Contains("内购系数为0："));
    Rules empty = Banded();
    empty.incomeInterval.clear();
    EXPECT_EQ(OfflineEarnings::Earnings(BigInteger(1000), 600, empty), BigInteger(0));
    Rules shortDivisors = Banded();
    shortDivisors.revenueMultiplier = {1, 2};
    EXPECT_EQ(OfflineEarnings::Earnings(BigInteger(1000), 600, shortDivisors), BigInteger(0));
    Rules noLazy = Flat();
    noLazy.offlineLazy = {0, 1};
    OfflineEarnings::Amount a = OfflineEarnings::Compute(BigInteger(1000), 60, noLazy);
    EXPECT_EQ(a.incidents, 0);
    EXPECT_EQ(a.earnings, BigInteger(30000));
}

TEST(OfflineAmount, MinutesCountForwardOnlySoAClockSetBackPaysNothing) {
    const engine::DateTime stamp(2030, 6, 1, 12, 0, 0);
    EXPECT_EQ(OfflineEarnings::Minutes(stamp + engine::TimeSpan::FromSeconds(10800), stamp), 180);
    EXPECT_EQ(OfflineEarnings::Minutes(stamp + engine::TimeSpan::FromSeconds(59), stamp), 0);
    EXPECT_EQ(OfflineEarnings::Minutes(stamp - engine::TimeSpan::FromSeconds(10800), stamp), 0);
}

class OfflinePanelTest : public rewards_test::RewardsTest {
protected:
    // The player left `seconds` ago.
    void AwayFor(double seconds) {
        Mgr()->SetOfflineTime(-1);
        engine::Clock::Advance(seconds);
    }
    OfflineEarningsPanel* OpenPanel() {
        OfflineEarningsPanel* p = Open<OfflineEarningsPanel>();
        EXPECT_NE(p, nullptr);
        return p;
    }
    // What the flat regime pays for `minutes` at the fixed income (no manager).
    BigInteger Expected(int minutes) {
        return OfflineEarnings::Compute(revenue.value, minutes, OfflineEarningsPanel::CurrentRules()).earnings;
    }
};

TEST_F(OfflinePanelTest, ShowsTheAmountPaysOnceAndRunsSlowWhileOpen) {
    AwayFor(3 * 3600);
    OfflineEarningsPanel* p = OpenPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->offlineMinutes, 180);
    const BigInteger want = Expected(180);
    ASSERT_GT(want, BigInteger(0));
    EXPECT_EQ(TextOf("OfflineEarningsPanel", "Revenue_Text"), GlobalMethod::Inst()->NumberExtension(want));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    EXPECT_TRUE(Visible("OfflineEarningsPanel", "Ad_Btn"));
    const BigInteger before = Gold();
    EXPECT_TRUE(Press("OfflineEarningsPanel", "Continue_btn"));
    EXPECT_EQ(Gold(), before + want);
    // A second tap while the panel animates out pays nothing more.
    EXPECT_TRUE(p->paid);
    engine::GameObject* close = engine::ui::UiDriver::FindWidget(p->gameObject(), "CloseBtn_Btn");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::ui::Button>()->onClick().Invoke();
    EXPECT_EQ(Gold(), before + want);
    Run(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(OfflineEarnings::Minutes(DataTimeHelp::Now(), Mgr()->GetOfflineTime(-1)), 0) << "the stamp is now";
}

TEST_F(OfflinePanelTest, EachAdvertOutcomeAndTheLateRewardAfterClosing) {
    struct Case {
        AdOutcome outcome;
        int factor;  // what continue pays, in times the amount
    };
    const Case cases[] = {{AdOutcome::Complete, Const_DataGetter::Data().OfflineAdMuil},
                          {AdOutcome::Skip, 1},
                          {AdOutcome::Fail, 1},
                          {AdOutcome::NoFill, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(AdOutcomeName(c.outcome));
        AwayFor(3600);
        OfflineEarningsPanel* p = OpenPanel();
        ASSERT_NE(p, nullptr);
        const BigInteger amount = p->earnings;
        Run(2);  // past the advert front end's debounce (real time)
        AdMediationSdk::Get().SetNextOutcome(c.outcome);
        EXPECT_TRUE(Press("OfflineEarningsPanel", "Ad_Btn"));
        Run(3);
        EXPECT_EQ(Visible("OfflineEarningsPanel", "x2Text_text"), c.factor > 1);
        const BigInteger before = Gold();
        EXPECT_TRUE(Press("OfflineEarningsPanel", "Continue_btn"));
        EXPECT_EQ(Gold(), before + amount * BigInteger(c.factor));
        Run(1);
    }
    // A late advert: the player continues before it rewards; the reward then pays nothing.
    AwayFor(3600);
    OfflineEarningsPanel* p = OpenPanel();
    const BigInteger amount = p->earnings;
    Run(2);
    AdMediationSdk::Get().SetNextOutcome(AdOutcome::Late);
    EXPECT_TRUE(Press("OfflineEarningsPanel", "Ad_Btn"));
    Run(0.5);
    const BigInteger before = Gold();
    EXPECT_TRUE(Press("OfflineEarningsPanel", "Continue_btn"));
    Run(AdMediationSdk::kLateSeconds + 1);
    EXPECT_EQ(Gold(), before + amount);
    EXPECT_FLOAT_EQ(p->payoutMultiplier, 1.0f);
}

// The store opened from the offer and closed again shows the screen from the start: the advert
// watched before the visit no longer doubles the payout, and the advert is offered again.
TEST_F(OfflinePanelTest, AStoreVisitStartsTheScreenAgainFromMultiplierOne) {
    StandInStoreScreens store;
    Vantor::Served<IStoreScreens>::Install(&store);
    AwayFor(3600);
    OfflineEarningsPanel* p = OpenPanel();
    ASSERT_NE(p, nullptr);
    const BigInteger amount = p->earnings;
    Run(2);
    AdMediationSdk::Get().SetNextOutcome(AdOutcome::Complete);
    EXPECT_TRUE(Press("OfflineEarningsPanel", "Ad_Btn"));
    Run(3);
    ASSERT_GT(p->payoutMultiplier, 1.0f);
    ASSERT_FALSE(Visible("OfflineEarningsPanel", "Ad_Btn"));
    store.calls.clear();
    EXPECT_TRUE(Press("OfflineEarningsPanel", "Buy_Nbtn"));
    EXPECT_EQ(store.calls, std::vector<std::string>{"StorePanel 1"}) << "the manager's offer";
    ASSERT_TRUE(store.lastCloseEvent);
    store.lastCloseEvent();  // the player closes the store
    EXPECT_FLOAT_EQ(p->payoutMultiplier, 1.0f);
    EXPECT_FALSE(Visible("OfflineEarningsPanel", "x2Text_text"));
    EXPECT_TRUE(Visible("OfflineEarningsPanel", "Ad_Btn"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    const BigInteger before = Gold();
    EXPECT_TRUE(Press("OfflineEarningsPanel", "Continue_btn"));
    EXPECT_EQ(Gold(), before + amount);
    // A store closed after the screen was collected shows nothing again.
    Run(1);
    store.lastCloseEvent();
    EXPECT_FALSE(Ui()->CheckUIisShow<OfflineEarningsPanel>());
    Vantor::Served<IStoreScreens>::Install(nullptr);
}

// On a show the advert is offered with the offline manager too, beside the gem button.
TEST_F(OfflinePanelTest, TheAdvertIsOfferedOnAShowInBothRegimes) {
    for (const bool manager : {false, true}) {
        SCOPED_TRACE(manager);
        Mgr()->GetStoreData()->buyAdministrator = manager;
        AwayFor(3600);
        OfflineEarningsPanel* p = OpenPanel();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(Visible("OfflineEarningsPanel", "Ad_Btn"));
        EXPECT_EQ(Visible("OfflineEarningsPanel", "Jewel_Nbtn"), manager);
        EXPECT_FALSE(Visible("OfflineEarningsPanel", "x2Text_text"));
        // A refresh alone (the player back from the background) follows the view's own rule.
        p->RefreshEarnings();
        EXPECT_EQ(Visible("OfflineEarningsPanel", "Ad_Btn"), !manager);
        EXPECT_TRUE(Press("OfflineEarningsPanel", "Continue_btn"));
        Run(1);
    }
}

TEST_F(OfflinePanelTest, AClockSetBackShowsNothingToPay) {
    Mgr()->SetOfflineTime(-1);
    engine::Clock::Advance(-3.0 * 3600);
    OfflineEarningsPanel* p = OpenPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->offlineMinutes, 0);
    EXPECT_EQ(p->earnings, BigInteger(0));
}

// The player quits, sets the clock back a day, plays half an hour, quits, sets the clock right and
// comes back two seconds after that quit: nothing to pay. Three hours later: three hours' pay.
TEST_F(OfflinePanelTest, AClockSetBackForPlayThenSetRightPaysNothingAndForwardPaysTheAbsence) {
    const engine::DateTime right = engine::Clock::Now();
    Mgr()->SetOfflineTime(-1);
    engine::Clock::Set(right - engine::TimeSpan::FromDays(1));
    Mgr()->SaveData();  // the game starts on the set-back clock and reads it
    for (int minute = 0; minute < 30; ++minute) {
        engine::Clock::Advance(60.0);
        Mgr()->SaveData();
    }
    Mgr()->SetOfflineTime(-1);
    BinarySerializHelp::WaitForPendingWrites();
    // A new process reads the graph back.
    Mgr()->data = engine::serial::Deserialize<Vantor::PlayerData>(engine::serial::Serialize(*Mgr()->data)).value;
    ASSERT_TRUE(Mgr()->data);
    engine::Clock::Set(right + engine::TimeSpan::FromMinutes(30) + engine::TimeSpan::FromSeconds(2));
    OfflineEarningsPanel* p = OpenPanel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->offlineMinutes, 0);
    EXPECT_EQ(p->earnings, BigInteger(0));
    engine::Clock::Advance(3 * 3600.0);
    p->RefreshEarnings();
    EXPECT_EQ(p->offlineMinutes, 180);
    EXPECT_EQ(p->earnings, Expected(180));
}

}  // namespace
