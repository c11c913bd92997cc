// Start-up, the repeating jobs on the game clock, the idle watch and the review play time.
#include "engine/Log.h"
#include "tables/BubbleSystem.h"
#include "tests/framework/globalmethod/HelpersFixture.h"

using helpers_test::FixedNow;
using helpers_test::HelpersTest;

namespace {
// Keeps the order of sending, so comparing with a list also catches extra, missing and swapped
// events.
std::vector<std::string> EventNames() {
    std::vector<std::string> out;
    for (const auto& e : EventAnalyticsMgr::Sent()) out.push_back(e.name);
    return out;
}
}  // namespace

// Both files are first written at 60 s. After that the main file follows 61 s later and the backup
// 121 s later. Each time is checked from a quarter of a second before it to a quarter of a second
// after it.
TEST_F(HelpersTest, SaveTimersWriteBothFilesOnTheirTimes) {
    GM()->Init();
    const std::string main = SavePath("PlayerData.data"), backup = SavePath("PlayerBackUpData.data");
    Run(59.75);
    // The files are written in the background. Without waiting, a check could run before a write
    // has finished and report a file as absent.
    BinarySerializHelp::WaitForPendingWrites();
    EXPECT_FALSE(std::filesystem::exists(main));
    EXPECT_FALSE(std::filesystem::exists(backup));
    Run(0.5);  // 60.25 s
    BinarySerializHelp::WaitForPendingWrites();
    EXPECT_TRUE(std::filesystem::exists(main));
    EXPECT_TRUE(std::filesystem::exists(backup));

    // Main again at 121 s, backup again at 181 s.
    std::filesystem::remove(main);
    std::filesystem::remove(backup);
    Run(60.5);  // 120.75 s
    BinarySerializHelp::WaitForPendingWrites();
    EXPECT_FALSE(std::filesystem::exists(main));
    Run(0.5);  // 121.25 s
    BinarySerializHelp::WaitForPendingWrites();
    EXPECT_TRUE(std::filesystem::exists(main));
    EXPECT_FALSE(std::filesystem::exists(backup));
    Run(60);  // 181.25 s
    BinarySerializHelp::WaitForPendingWrites();
    EXPECT_TRUE(std::filesystem::exists(backup));
}

TEST_F(HelpersTest, ASecondInitDoesNotDoubleTheJobs) {
    Data().moduleRequest->isNewUser = false;
    GM()->Init();
    Run(0.5);
    // Starting again half a second in. Whether the first jobs go on or are replaced, ten whole
    // seconds are counted by the end; two sets running side by side would give about 20.
    GM()->Init();
    Run(10);
    EXPECT_EQ(Data().playGameTime, 10);
}

TEST_F(HelpersTest, SaveTimersFollowTheScaledClock) {
    GM()->Init();
    engine::Time::setTimeScale(0.5f);
    // At half speed 119.75 s give 59.875 s of game time, just short of the first save. The next
    // half second takes it to 60.125 s.
    Run(119.75);  // 59.875 s of game time
    BinarySerializHelp::WaitForPendingWrites();
    EXPECT_FALSE(std::filesystem::exists(SavePath("PlayerData.data")));
    Run(0.5);
    BinarySerializHelp::WaitForPendingWrites();
    EXPECT_TRUE(std::filesystem::exists(SavePath("PlayerData.data")));
}

// The event number is the total play time in whole minutes, sent when the time reaches a multiple
// of 60: starting at 55, five seconds make 60 and send "time_1". Starting at 3655 the time passes
// 3660, where "time_61" would be due, but the first hour is over and nothing is sent.
TEST_F(HelpersTest, OnlineTimeSendsOneEventPerMinuteOfTheFirstHour) {
    struct Case {
        int start;
        double run;
        std::vector<std::string> events;
        int end;
    };
    const Case cases[] = {
        {0, 130, {"time_1", "time_2"}, 130},
        {55, 5, {"time_1"}, 60},
        {3595, 5, {"time_60"}, 3600},
        {3655, 10, {}, 3665},  // 3660 and later send nothing
        {0, 59.5, {}, 59},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        // Each row needs a new world and a new player. Otherwise the jobs, the play time and the
        // events of the row before would mix with its own.
        ResetWorld();
        EventAnalyticsMgr::ClearSent();
        // Otherwise Init would add the "NewUser" event to the list that is compared below.
        NewPlayer().moduleRequest->isNewUser = false;
        Data().playGameTime = c.start;
        engine::LogCapture log;
        GM()->Init();
        // The extra quarter second makes sure the pass of the last whole second has run. In the
        // last row it reaches 59.75 s, still short of a minute.
        Run(c.run + 0.25);
        EXPECT_EQ(EventNames(), c.events);
        EXPECT_EQ(Data().playGameTime, c.end);
        EXPECT_EQ(log.Count("在线时长打点-"), c.events.size());
    }
    EXPECT_TRUE(EventAnalyticsMgr::Sent().empty() || EventAnalyticsMgr::Sent()[0].key == "EmptyKey");
}

TEST_F(HelpersTest, OnlineTimeEventsCarryTheEmptyParameter) {
    Data().moduleRequest->isNewUser = false;
    // One second before the first minute, so a single pass brings the event.
    Data().playGameTime = 59;
    engine::LogCapture log;
    GM()->Init();
    Run(1.25);
    ASSERT_EQ(EventAnalyticsMgr::Sent().size(), 1u);
    EXPECT_EQ(EventAnalyticsMgr::Sent()[0].name, "time_1");
    EXPECT_EQ(EventAnalyticsMgr::Sent()[0].key, "EmptyKey");
    EXPECT_EQ(EventAnalyticsMgr::Sent()[0].value, "EmptyValue");
    EXPECT_TRUE(log.Contains("在线时长打点-1"));
}

TEST_F(HelpersTest, InitSendsTheNewUserEventOnceAndPreparesTheRecords) {
    // Two parts of the same refusal: the flag must be cleared by Init, while the count has to
    // survive because it adds up over runs toward the limit of three.
    Data().playerInappReviewData->isCancle = true;
    Data().playerInappReviewData->cancleTime = 2;
    GM()->Init();
    ASSERT_EQ(EventAnalyticsMgr::Sent().size(), 1u);
    EXPECT_EQ(EventAnalyticsMgr::Sent()[0].name, "NewUser");
    EXPECT_FALSE(Data().moduleRequest->isNewUser);
    // The review record's refusal lasts one run of the app.
    EXPECT_FALSE(Data().playerInappReviewData->isCancle);
    EXPECT_EQ(Data().playerInappReviewData->cancleTime, 2);
    // One bubble time per bubble type, and one more, for room 0.
    const int rows = BubbleSystem_DataGetter::GetArrayLenth();
    EXPECT_EQ(GlobalMethod::bubbleTypeTimeCD.size(), static_cast<size_t>(rows + 1));
    EXPECT_EQ(GlobalMethod::bubbleTypeTimeCD.at({rows, 0}), FixedNow());
    // The helpers object sits in the persistent scene, so that it outlives a change of scene.
    EXPECT_EQ(GM()->gameObject()->scene(), engine::World::Get().PersistentScene());
    // The gateway's analytics go through the helpers.
    Mgr()->SetMallStar(10, -1);
    EXPECT_EQ(EventAnalyticsMgr::Sent().back().name, "event_glory");

    // Second part: a returning player whose review record is missing. Init must send nothing and
    // must create the record, which the jobs use afterwards.
    ResetWorld();
    EventAnalyticsMgr::ClearSent();
    NewPlayer().moduleRequest->isNewUser = false;
    Data().playerInappReviewData.reset();
    GM()->Init();
    EXPECT_TRUE(EventAnalyticsMgr::Sent().empty());
    ASSERT_TRUE(Data().playerInappReviewData);
}

TEST_F(HelpersTest, IdlePlayerGetsTheHangUpScreenAtTheLimit) {
    GM()->Init();
    // The constant is in minutes and the idle time in seconds.
    const float limit = Const_DataGetter::Data().MaxHangUpTime * 60.0f;
    // A limit of 0 switches the watch off, and the rest of the test would then prove nothing.
    ASSERT_GT(limit, 0);
    EXPECT_EQ(GM()->HangUpLimit(), limit);
    Run(limit - 1);
    EXPECT_EQ(StandInCalls::Count("UIMgr.ShowUI ShutdownGamePanel"), 0u);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Run(1.25);
    EXPECT_EQ(StandInCalls::Count("UIMgr.ShowUI ShutdownGamePanel"), 1u);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    EXPECT_TRUE(GlobalMethod::isOpenHangPanel);
    // The idle time starts from 0 again when the screen opens, so the next idle spell is measured
    // in full.
    EXPECT_EQ(GM()->HangUpTime, 0);
    // While it is open idle time is not counted and the screen is not asked for again.
    Run(limit * 2);
    EXPECT_EQ(GM()->HangUpTime, 0);
    EXPECT_EQ(StandInCalls::Count("UIMgr.ShowUI ShutdownGamePanel"), 1u);
}

// Until the hang-up screen is built, its stand-in gives the player the game back at the next
// touch or console action, as the screen's close button will.
TEST_F(HelpersTest, TheNextActivityEndsTheHangUpScreen) {
    // One minute, the limit most of the following idle tests use to keep their runs short.
    SetConst({{"MaxHangUpTime", 1}});
    GM()->Init();
    Run(60.25);
    ASSERT_TRUE(GlobalMethod::isOpenHangPanel);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
    EXPECT_TRUE(Vantor::Served<IShutdownGamePanel>::Get().IsShow());
    engine::Input::InjectTouch(engine::TouchPhase::Began, {10, 10});
    // The touch is noticed by the watch when a frame runs, so the screen is still open until this
    // step.
    Run(0.25);
    EXPECT_FALSE(GlobalMethod::isOpenHangPanel);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Vantor::Served<IShutdownGamePanel>::Get().IsShow());
    EXPECT_LT(GM()->HangUpTime, 1.0f);
    // A console action counts the same way.
    Run(60.25);
    ASSERT_TRUE(GlobalMethod::isOpenHangPanel);
    // Takes effect inside the call, so no frame has to run before the checks.
    GlobalMethod::NoteActivity();
    EXPECT_FALSE(GlobalMethod::isOpenHangPanel);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(StandInCalls::Count("UIMgr.ShowUI ShutdownGamePanel"), 2u);
}

TEST_F(HelpersTest, APlayerWhoKeepsTouchingIsNeverIdle) {
    SetConst({{"MaxHangUpTime", 1}});
    // Counts as constant input. The 600 s below are ten times the limit.
    GlobalMethod::playerAlwaysActive = true;
    GM()->Init();
    Run(600);
    EXPECT_FALSE(GlobalMethod::isOpenHangPanel);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(StandInCalls::Count("UIMgr.ShowUI ShutdownGamePanel"), 0u);
}

TEST_F(HelpersTest, TheWatchStartsWithInit) {
    SetConst({{"MaxHangUpTime", 1}});
    // Using the helpers creates them but starts no jobs. Twice the idle limit then passes with
    // neither the watch nor the review play time moving.
    GM()->NumberExtension(5);  // reached for its number services only
    Run(120);
    EXPECT_EQ(StandInCalls::Count("UIMgr.ShowUI ShutdownGamePanel"), 0u);
    EXPECT_EQ(Data().playerInappReviewData->playerGameTime, 0);
    GM()->Init();
    Run(60.25);
    EXPECT_EQ(StandInCalls::Count("UIMgr.ShowUI ShutdownGamePanel"), 1u);
}

TEST_F(HelpersTest, InputResetsTheIdleTime) {
    GM()->Init();
    const float limit = GM()->HangUpLimit();
    Run(limit - 10);
    engine::Input::InjectKeyDown("space");
    Run(0.25);
    EXPECT_LT(GM()->HangUpTime, 1.0f);
    // With the 0.25 s above, this ends 0.75 s short of the limit when counted from the key press.
    // Had the key not reset the idle time, the limit would have been passed long before.
    Run(limit - 1);
    EXPECT_EQ(StandInCalls::Count("UIMgr.ShowUI ShutdownGamePanel"), 0u);
    engine::Input::InjectTouch(engine::TouchPhase::Began, {10, 10});
    Run(0.25);
    EXPECT_LT(GM()->HangUpTime, 1.0f);
}

TEST_F(HelpersTest, AdministratorsGetTheHangUpScreenAfterHalfAnHour) {
    // 1000 minutes would be 60000 s. The administrator limit of 1800 s applies instead, so the
    // screen opens between 1799.5 s and 1800.5 s.
    SetConst({{"MaxHangUpTime", 1000}});
    Data().storeDataSave->buyAdministrator = true;
    GM()->Init();
    EXPECT_EQ(GM()->HangUpLimit(), 1800.0f);
    Run(1799.5, 0.5f);
    EXPECT_EQ(StandInCalls::Count("UIMgr.ShowUI ShutdownGamePanel"), 0u);
    Run(1.0, 0.5f);
    EXPECT_EQ(StandInCalls::Count("UIMgr.ShowUI ShutdownGamePanel"), 1u);
}

TEST_F(HelpersTest, AZeroIdleLimitKeepsTheWatchOff) {
    // A limit of 0 would be reached on the first frame and open the screen at once. The watch is
    // left off instead, and this is logged once rather than on each frame.
    SetConst({{"MaxHangUpTime", 0}});
    engine::LogCapture log;
    GM()->Init();
    Run(10);
    EXPECT_EQ(StandInCalls::Count("UIMgr.ShowUI ShutdownGamePanel"), 0u);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(log.Count("MaxHangUpTime"), 1u);
}

TEST_F(HelpersTest, JobsSlowDownWhileTheHangUpScreenIsOpen) {
    SetConst({{"MaxHangUpTime", 1}});
    Data().moduleRequest->isNewUser = false;
    GM()->Init();
    Run(60.25);
    ASSERT_TRUE(GlobalMethod::isOpenHangPanel);
    const int before = Data().playGameTime;
    // 101 s × 0.01 = 1.01 s of game time, enough for one pass of the play time job.
    Run(101);  // just over one second of game time at 0.01
    EXPECT_EQ(Data().playGameTime - before, 1);
}

TEST_F(HelpersTest, ReviewPlayTimeGrowsUntilReviewedOrCapped) {
    GM()->Init();
    Run(10);
    EXPECT_NEAR(Data().playerInappReviewData->playerGameTime, 10.0f, 1e-3f);
    // The play time follows the scaled clock: 5 s at double speed add 10 s.
    engine::Time::setTimeScale(2);
    Run(5);
    EXPECT_NEAR(Data().playerInappReviewData->playerGameTime, 20.0f, 1e-3f);
    Data().playerInappReviewData->isReviewed = true;
    Run(5);
    EXPECT_NEAR(Data().playerInappReviewData->playerGameTime, 20.0f, 1e-3f);
    Data().playerInappReviewData->isReviewed = false;
    // The play time stops growing at 2592000 s. A float holds this number exactly, so the check
    // below can ask for equality.
    Data().playerInappReviewData->playerGameTime = 2592000;
    Run(5);
    EXPECT_EQ(Data().playerInappReviewData->playerGameTime, 2592000.0f);
    // A record lost on the way is made again.
    Data().playerInappReviewData.reset();
    Run(0.25);
    EXPECT_TRUE(Data().playerInappReviewData);
}

TEST_F(HelpersTest, ClickTimeIsTheTapsClock) {
    // Both names reach the same value, so a write through one is seen through the other.
    GlobalMethod::clickTime = 12.5f;
    EXPECT_EQ(GlobalMethodClock::clickTime, 12.5f);
}

// A missing constants sheet is reported once, not on every frame that reads a constant.
TEST_F(HelpersTest, AMissingConstantsSheetIsReportedOnce) {
    std::filesystem::remove(dir / "data/Resources/AutoGeneratedCode/GameDatas/AppConst_JsonData.txt");
    // Both the loaded tables and the constants read from them are dropped, so that the next read
    // goes to the folder and finds the sheet gone.
    ResMgrTables::Reset();
    Const_DataGetter::Reset();
    engine::LogCapture log;
    GM()->Init();
    Run(30);
    // With no sheet the constant reads as 0. The failed load is remembered, so neither the frames
    // above nor these hundred reads add a log line.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Const_DataGetter::Data().MaxHangUpTime, 0);
    EXPECT_EQ(log.Count("table sheet \"AppConst\""), 1u);
    // A new data folder is read again.
    Const_DataGetter::Reset();
    ResMgrTables::Reset();
    Const_DataGetter::Data();
    EXPECT_EQ(log.Count("table sheet \"AppConst\""), 2u);
}
