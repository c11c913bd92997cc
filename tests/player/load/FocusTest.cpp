// What the game records when it loses and regains focus: the offline stamp, the save, the
// battle chances earned while away and the offline-earnings trigger.
#include "mall/ChapterSceneState.h"
#include "engine/Log.h"
#include "mall/StandInMall.h"
#include "player/SaveDataMgr.h"
#include "ui/IScreens.h"
#include "tables/AllTables.h"
#include "tests/player/load/LoadTestEnv.h"

using namespace Vantor;

namespace {

class FocusTest : public player_test::LoadTest {
protected:
    void SetUp() override {
        LoadTest::SetUp();
        screens.test = this;
        Served<IMallScene>::Install(&screens);
        Served<IChapterSceneState>::Install(&screens);
        Served<IScreens>::Install(&screens);
        Served<IShutdownGamePanel>::Install(&screens);
        Served<IOfflineEarningsPanel>::Install(&screens);
    }
    // The mall scene and the screens the focus rules consult, answering from the test's flags.
    struct Screens : StandInMall, IChapterSceneState, IScreens, IShutdownGamePanel, IOfflineEarningsPanel {
        FocusTest* test = nullptr;
        bool IsGameBegin() override { return test->gameBegun; }
        void ShowUI(const std::string& panel, UIDataPtr) override {
            test->calls.push_back(panel == "OverlayPanel" ? "overlay show" : panel == "OfflineEarningsPanel" ? "offline show" : panel);
        }
        void HideUI(const std::string& panel) override {
            test->calls.push_back(panel == "OverlayPanel" ? "overlay hide" : "hide " + panel);
        }
        bool CheckUIisShow(const std::string& panel) override { return panel == "OfflineEarningsPanel" && test->offlineShown; }
        bool Exists(const std::string& panel) override { return CheckUIisShow(panel); }
        void Show() override {}
        bool IsShow() override { return test->hangUpShown; }
        void PlayerActed() override {}
        void Refresh() override { test->calls.push_back("offline refresh"); }
    } screens;
    static SaveDataMgr* Save() { return SaveDataMgr::Inst(); }
    static void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5); ++i) engine::World::Get().Step(0.05f);
    }
    BattleData& OpenBattle() {
        BattleData& b = *Mgr()->data->battleData;
        b.battleSystemOpen = true;
        return b;
    }

    bool gameBegun = false, offlineShown = false, hangUpShown = false;
    std::vector<std::string> calls;
};

const int A = 10;  // AddBattleCount of the fixture's constants row: minutes per chance

}  // namespace

TEST_F(FocusTest, FocusLossStampsTheMallOnlyWhileItIsPlayedAndAlwaysSaves) {
    struct Case {
        bool begun, offline, hangUp, stamped;
    } cases[] = {
        {true, false, false, true},
        {false, false, false, false},  // still on the loading screen
        {true, true, false, false},    // the offline panel's amount is not reset
        {true, false, true, false},    // the hang-up screen stamps by itself
    };
    for (const auto& c : cases) {
        NewPlayer();
        gameBegun = c.begun;
        offlineShown = c.offline;
        hangUpShown = c.hangUp;
        const engine::DateTime before = Mgr()->GetOfflineTime(-1);
        engine::Clock::Advance(30.0);
        const int writesBefore = Writes();
        Save()->OnApplicationFocus(false);
        EXPECT_EQ(Writes() - writesBefore, 1) << "the save is written at once";
        EXPECT_EQ(Mgr()->GetOfflineTime(-1), c.stamped ? engine::Clock::Now() : before);
    }
}

TEST_F(FocusTest, FocusLossStampsTheBattleAbsenceOnlyWithBattleModeOpen) {
    NewPlayer();
    engine::LogCapture log;
    Save()->OnApplicationFocus(false);
    EXPECT_EQ(Mgr()->data->battleData->battleOfflineDate, engine::DateTime());
    EXPECT_FALSE(log.Contains("失去焦点"));
    OpenBattle();
    Save()->OnApplicationFocus(false);
    EXPECT_EQ(Mgr()->data->battleData->battleOfflineDate, player_test::FixedNow());
    EXPECT_TRUE(log.Contains("失去焦点"));
}

TEST_F(FocusTest, BattleChancesEarnedWhileAway) {
    struct Case {
        int bankedBefore, secondsAway, banked, chances;
    } cases[] = {
        {0, 1500, 1500, 2},              // 1,500 s: two chances of 600 s
        {0, 4000, A * 300, 5},           // capped at five chances' worth
        {2900, 50, 2950, 4},
        {0, 0, 0, 0},
        {-650, 100, -550, 0},            // a bank just below zero gives no chance...
        {-7000, 100, 0, 0},              // ...and a count below zero resets the bank
        {100, 2000000000, A * 300, 5},   // very long absences do not overflow
    };
    for (const auto& c : cases) {
        NewPlayer();
        BattleData& b = OpenBattle();
        b.battleCountTime = c.bankedBefore;
        b.battleOfflineTime = 10;
        b.battleOfflineDate = engine::Clock::Now();
        engine::Clock::Advance(static_cast<double>(c.secondsAway));
        Save()->CaculatBattleOffline();
        EXPECT_EQ(b.battleCountTime, c.banked) << c.secondsAway;
        EXPECT_EQ(b.joinCount, c.chances) << c.secondsAway;
        EXPECT_FLOAT_EQ(b.battleOfflineTime, 10.0f + static_cast<float>(c.secondsAway));
    }
}

TEST_F(FocusTest, AnAbsenceIsCreditedOnce) {
    NewPlayer();
    BattleData& b = OpenBattle();
    b.battleCountTime = 0;
    // Battle mode open but never backgrounded: no absence to credit.
    Save()->CaculatBattleOffline();
    EXPECT_EQ(b.battleCountTime, 0);
    EXPECT_FLOAT_EQ(b.battleOfflineTime, 0.0f);

    Save()->OnApplicationFocus(false);
    engine::Clock::Advance(700.0);
    Save()->CaculatBattleOffline();  // the chapter set-up's call
    EXPECT_EQ(b.battleCountTime, 700);
    Save()->OnApplicationFocus(true);  // the first focus return after it
    EXPECT_EQ(b.battleCountTime, 700);
    EXPECT_EQ(b.joinCount, 1);

    // Battle mode closed: nothing changes.
    b.battleSystemOpen = false;
    b.battleOfflineDate = engine::Clock::Now();
    engine::Clock::Advance(700.0);
    Save()->CaculatBattleOffline();
    EXPECT_EQ(b.battleCountTime, 700);
}

TEST_F(FocusTest, OfflineEarningsAreOfferedAfterLongEnoughAway) {
    // OfflineTime of the fixture's constants row is 5 s.
    struct Case {
        int chapter, guide, away;
        bool alreadyShown;
        std::vector<std::string> now, later;
    } cases[] = {
        {1, 5, 6, false, {"overlay show"}, {"overlay hide", "offline show"}},
        {1, 5, 4, false, {}, {}},                    // not long enough
        {1, 4, 600, false, {}, {}},                  // chapter 1 before the tutorial's end
        {2, 4, 600, false, {"overlay show"}, {"overlay hide"}},  // chapter 2: the delayed step stops
        {1, 5, 600, true, {"offline refresh"}, {}},  // already open: recomputed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + " guide " + std::to_string(c.guide) + " away " +
                     std::to_string(c.away));
        PlayerData& p = NewPlayer();
        if (c.chapter == 2) {
            p.AddChapter(2);
            p.curChapter = 2;
        }
        p.CurGameGuide = c.guide;
        Mgr()->SetOfflineTime(-1);
        engine::Clock::Advance(static_cast<double>(c.away));
        offlineShown = c.alreadyShown;
        calls.clear();
        Save()->ShowOfflinePanel();
        EXPECT_EQ(calls, c.now);
        calls.clear();
        Run(0.3);
        EXPECT_EQ(calls, c.later);
    }
}

TEST_F(FocusTest, FocusReturnCreditsBattleAndOffersTheEarnings) {
    NewPlayer();
    Mgr()->data->CurGameGuide = 5;
    BattleData& b = OpenBattle();
    b.battleCountTime = 0;
    gameBegun = true;
    Save()->OnApplicationFocus(false);
    engine::Clock::Advance(1300.0);
    EXPECT_FALSE(Save()->focusExecute);
    Save()->OnApplicationFocus(true);
    EXPECT_TRUE(Save()->focusExecute);
    EXPECT_EQ(b.joinCount, 2);
    EXPECT_EQ(calls, std::vector<std::string>{"overlay show"});
    Run(0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"overlay show", "overlay hide", "offline show"}));
}

// The clock set back while the game is closed, an hour of play on it, a quit, the clock set right
// and the game started again two seconds after the quit: the player was never away, so nothing is
// offered and no battle chance is credited. The clock then set forward three hours counts as three
// hours away, from the stamp of the quit.
TEST_F(FocusTest, AClockSetBackThenSetRightCountsNoTimeAway) {
    NewPlayer();
    Mgr()->data->CurGameGuide = 5;
    OpenBattle().battleCountTime = 0;
    gameBegun = true;
    const engine::DateTime right = engine::Clock::Now();
    Save()->OnApplicationFocus(false);  // quit, the clock right
    auto restart = [&] {  // a new process reads the file
        Mgr()->SaveData();
        BinarySerializHelp::WaitForPendingWrites();
        Mgr()->data.reset();
        Mgr()->LoadPlayerData();
        ASSERT_TRUE(Mgr()->data);
    };
    restart();
    engine::Clock::Set(right - engine::TimeSpan::FromDays(1));
    calls.clear();
    Save()->OnApplicationFocus(true);
    EXPECT_TRUE(calls.empty()) << "a clock behind the stamp is no absence";
    for (int minute = 0; minute < 60; ++minute) {  // an hour of play; the regular saves read the clock
        engine::Clock::Advance(60.0);
        Mgr()->SaveData();
    }
    Save()->OnApplicationFocus(false);  // quit after the hour
    EXPECT_EQ(Mgr()->GetOfflineTime(-1), right + engine::TimeSpan::FromHours(1)) << "the hour played moved the stamp on";
    restart();
    engine::Clock::Set(right + engine::TimeSpan::FromHours(1) + engine::TimeSpan::FromSeconds(2));
    calls.clear();
    Save()->OnApplicationFocus(true);
    EXPECT_TRUE(calls.empty()) << "two seconds away open nothing";
    EXPECT_EQ(Mgr()->data->battleData->battleCountTime, 2);
    EXPECT_EQ(Mgr()->data->battleData->joinCount, 0);

    Save()->OnApplicationFocus(false);
    engine::Clock::Advance(3 * 3600.0);
    calls.clear();
    Save()->OnApplicationFocus(true);
    EXPECT_EQ(calls, std::vector<std::string>{"overlay show"});
    EXPECT_EQ(Mgr()->data->battleData->joinCount, 5) << "three hours fill the chances";
}

TEST(SeenClock, FollowsTheClockForwardAndIgnoresItsStepsBack) {
    using engine::DateTime;
    using engine::TimeSpan;
    const DateTime t0(2030, 6, 1, 12, 0, 0, engine::DateTimeKind::Local);
    struct Step {
        double clockOffset;   // the clock, in seconds from t0
        double seenOffset;    // what the mark reads then
    } steps[] = {
        {0, 100},              // starts at the saved mark, 100 s ahead of the clock
        {30, 130},             // 30 s of play
        {-86400, 130},         // set back a day: the mark stays
        {-86400 + 300, 430},   // five minutes of play on the set-back clock count
        {-86400 + 600, 730},
        {1000, 1000},          // set right (a jump): the mark catches up, and no further
        {1030, 1030},
    };
    Vantor::SeenClock seen;
    seen.Restart(t0 + TimeSpan::FromSeconds(100));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.clockOffset);
        const DateTime mark = seen.Read(t0 + TimeSpan::FromSeconds(s.clockOffset));
        EXPECT_EQ(mark, t0 + TimeSpan::FromSeconds(s.seenOffset));
        EXPECT_EQ(mark.Kind(), engine::DateTimeKind::Local);
    }
    // Restarted from a mark behind the clock: the clock.
    seen.Restart(t0);
    EXPECT_EQ(seen.Read(t0 + TimeSpan::FromSeconds(5)), t0 + TimeSpan::FromSeconds(5));
}
