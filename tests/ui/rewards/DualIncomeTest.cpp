// The double-income boost: the free first boost, each advert outcome, the 3600 s cap, the gem
// reward of the sixth advert of a day, and the day's counter (which a clock set back keeps).
#include "RewardsFixture.h"
#include "tables/AppConst.h"
#include "ui/rewards/boost/DualIncomePanel.h"

namespace {

// Tests write straight into the stored boost fields through Store() and then drive the panel, so
// each one sets the fields its case depends on before opening it.
class DualIncomeTest : public rewards_test::RewardsTest {
protected:
    Vantor::StoreDataSave& Store() { return *Mgr()->GetStoreData(); }
    DualIncomePanel* OpenPanel() { return Open<DualIncomePanel>(); }
    // Time passes before the press, so the panel must already be open and any advert outcome
    // already set.
    void Tap() {
        Run(1.5);  // past the advert front end's debounce
        EXPECT_TRUE(Press("DualIncomePanel", "Ad_Nbtn"));
    }
    // The table holds minutes and the countdown runs in seconds: a value of 10 would give 600.
    static float Grant() { return Const_DataGetter::Data().doubleIncomeTime * 60.0f; }
};

TEST_F(DualIncomeTest, TheFirstBoostIsFreeThenEachAdvertOutcome) {
    Store().DoubleIncome_first = true;
    Store().DoubleIncome_DownTime = 0;
    ASSERT_NE(OpenPanel(), nullptr);
    Tap();
    EXPECT_FALSE(Store().DoubleIncome_first);
    EXPECT_NEAR(Store().DoubleIncome_DownTime, Grant(), 0.5f) << "granted at once, without an advert";
    EXPECT_EQ(Store().DoubleIncome_Count, 1);
    struct Case {
        AdOutcome outcome;
        bool grants;
    };
    for (const Case& c : {Case{AdOutcome::Skip, false}, Case{AdOutcome::Fail, false}, Case{AdOutcome::NoFill, false},
                          Case{AdOutcome::Complete, true}}) {
        SCOPED_TRACE(AdOutcomeName(c.outcome));
        // Reset for each case, so a grant from one outcome can't hide a missing one in the next. A
        // refused advert leaves at most these 10 s, while a completed one adds a whole grant,
        // which the 60 s margin tells apart.
        Store().DoubleIncome_DownTime = 10;
        Store().maxTime = 10;
        const int count = Store().DoubleIncome_Count;
        AdMediationSdk::Get().SetNextOutcome(c.outcome);
        Tap();
        Run(3);
        EXPECT_EQ(Store().DoubleIncome_Count, count + (c.grants ? 1 : 0));
        EXPECT_EQ(Store().DoubleIncome_DownTime > Grant() - 60, c.grants);
    }
}

TEST_F(DualIncomeTest, TheCountdownCapsAtAnHourAndShowsOnThePanel) {
    Store().DoubleIncome_first = false;
    // Whatever the table grants, this start plus one grant makes 3600 + 600 = 4200 s, so the cap
    // has to cut it.
    Store().DoubleIncome_DownTime = 3600 - Grant() + 600;  // more than an hour after one grant
    Store().maxTime = Store().DoubleIncome_DownTime;
    ASSERT_NE(OpenPanel(), nullptr);
    AdMediationSdk::Get().SetNextOutcome(AdOutcome::Complete);
    Tap();
    Run(3);
    EXPECT_LE(Store().DoubleIncome_DownTime, 3600.0f);
    // The countdown keeps running while the advert plays, so up to ten seconds below the cap are
    // allowed. maxTime doesn't run down and must equal the cap exactly.
    EXPECT_GT(Store().DoubleIncome_DownTime, 3590.0f);
    EXPECT_FLOAT_EQ(Store().maxTime, 3600.0f);
    Run(0.1);
    EXPECT_EQ(TextOf("DualIncomePanel", "timeFill_Text"), GlobalMethod::TimeToString(Store().DoubleIncome_DownTime));
    // Running out while the panel is open refreshes it once.
    Store().DoubleIncome_DownTime = -1;
    // The panel rewrites its text as time runs, and a negative remainder must read as zero.
    Run(0.1);
    EXPECT_EQ(TextOf("DualIncomePanel", "timeFill_Text"), "00:00");
}

TEST_F(DualIncomeTest, TheSixthAdvertOfADayPaysGemsOnceAndANewDayStartsAfresh) {
    Store().DoubleIncome_first = false;
    Store().DoubleIncome_Count = 6;
    Store().isReceive = false;
    Store().DoubleIncomeTime = rewards_test::Noon();
    DualIncomePanel* p = OpenPanel();
    ASSERT_NE(p, nullptr);
    const int64_t gems = Mgr()->GetJewel();
    // With the count at 6 and isReceive false, this press pays gems at once, so no advert outcome
    // is set. Once isReceive is true, the next press at the same count goes to an advert and makes
    // it 7.
    Tap();
    EXPECT_EQ(Mgr()->GetJewel(), gems + Const_DataGetter::Data().playads5GetJewel);
    EXPECT_TRUE(Store().isReceive);
    AdMediationSdk::Get().SetNextOutcome(AdOutcome::Complete);
    Tap();
    Run(3);
    EXPECT_EQ(Mgr()->GetJewel(), gems + Const_DataGetter::Data().playads5GetJewel) << "no second gem reward";
    EXPECT_EQ(Store().DoubleIncome_Count, 7) << "an advert again";
    Ui()->HideUI<DualIncomePanel>();
    // The clock set back a day: no new day.
    engine::Clock::Set(rewards_test::Noon() - engine::TimeSpan::FromSeconds(86400));
    // The day is compared when the panel opens, hence the hide before each clock change. An
    // earlier date keeps both the count and the flag.
    OpenPanel();
    EXPECT_EQ(Store().DoubleIncome_Count, 7);
    EXPECT_TRUE(Store().isReceive);
    Ui()->HideUI<DualIncomePanel>();
    // A date later than the stored one resets both, so the gem reward can be earned again.
    engine::Clock::Set(rewards_test::Noon() + engine::TimeSpan::FromSeconds(86400));
    OpenPanel();
    EXPECT_EQ(Store().DoubleIncome_Count, 0);
    EXPECT_FALSE(Store().isReceive);
}

}  // namespace
