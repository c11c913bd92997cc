// The review gate, the battle counters and the world/screen/canvas mappings.
#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "battle/IBattleMainPanel.h"
#include "framework/ui/UIMgr.h"
#include "tests/framework/globalmethod/HelpersFixture.h"

using helpers_test::FixedNow;
using helpers_test::HelpersTest;

namespace {

// Each call makes its own object, so the empty slots of one list can be changed apart from each
// other. An id of 0 marks a slot that holds no staff member.
std::shared_ptr<BattleMgrData> Slot(int id, bool used) {
    auto s = std::make_shared<BattleMgrData>();
    s->mgrID = id;
    s->used = used;
    return s;
}

// AddBattleCount of the table fixture: 10 minutes per chance.
constexpr int kPeriod = 600;

}  // namespace

// Each refusing row breaks one condition and keeps the others passing: "reviewed" has 5000 s of
// play time, and "refused this run" has two refusals, one below the limit of three. The times sit
// at the edges: 1799 s fails and 1800 s passes in release mode, 179 s and 180 s in debug mode.
TEST_F(HelpersTest, ReviewPromptGate) {
    struct Case {
        const char* name;
        bool debug;
        float time;
        bool reviewed;
        int cancels;
        bool cancelled;
        const char* log;  // null: the prompt shows
    };
    const Case cases[] = {
        {"reviewed", false, 5000, true, 0, false, "显示好评失败，玩家已经评价过！"},
        {"short play", false, 1799, false, 0, false, "显示好评失败，玩家游戏时长不够！"},
        {"debug short play", true, 179, false, 0, false, "显示好评失败，玩家游戏时长不够！"},
        {"three refusals", false, 1800, false, 3, false, "显示好评失败，玩家已经决绝超过3次，不再显示评价"},
        {"refused this run", false, 1800, false, 2, true, "显示好评失败，玩家本次登录已拒绝，本次登录不再显示评价"},
        {"ready", false, 1800, false, 2, false, nullptr},
        {"debug ready", true, 180, false, 0, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vantor::GameConfig::ForceModel(c.debug ? Vantor::GameModel::Debug : Vantor::GameModel::Release);
        // The recorded calls are static and would carry over between rows. Without the reset
        // "debug ready" would also find the panel call of "ready" and fail.
        StandInCalls::Reset();
        auto& r = *Data().playerInappReviewData;
        r.playerGameTime = c.time;
        r.isReviewed = c.reviewed;
        r.cancleTime = c.cancels;
        r.isCancle = c.cancelled;
        engine::LogCapture log;
        GM()->ShowInAppReview();
        if (c.log) {
            EXPECT_TRUE(StandInCalls::calls.empty());
            // One refusal line per attempt: the gate stops at the first condition that fails
            // instead of reporting several.
            EXPECT_EQ(log.Count("显示好评失败"), 1u);
            EXPECT_TRUE(log.Contains(c.log));
        } else {
            EXPECT_EQ(StandInCalls::calls, std::vector<std::string>{"UIMgr.ShowUI GoogleAppraisalPanel"});
        }
    }
}

// The count is the bank divided by 600 with truncation: 3599 / 600 gives 5 and 2999 / 600 gives 4.
// A bank is rewritten when it holds more than five chances outside debug mode, 4200 becoming 3000,
// or when it owes at least one whole chance: -601 / 600 is -1, so the debt is dropped to 0. -1 /
// 600 truncates to 0, which is why that debt stays.
TEST_F(HelpersTest, JoinCountFromBankedTime) {
    struct Case {
        bool debug;
        int banked;
        int count;
        int bankedAfter;
    };
    const Case cases[] = {
        {false, 3599, 5, 3599}, {false, 2999, 4, 2999}, {false, 0, 0, 0},
        {false, 7 * kPeriod, 5, 5 * kPeriod},  // capped at five, the bank reset to five chances
        {true, 7 * kPeriod, 7, 7 * kPeriod},   // debug mode keeps the surplus
        {false, -1, 0, -1},  // less than a chance in debt: no chance, the debt stays
        {false, -kPeriod - 1, 0, 0},
    };
    // One start is enough for the whole table, because each row overwrites the bank and has
    // SetJoinCount work out the count again.
    GM()->Init();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.banked);
        Vantor::GameConfig::ForceModel(c.debug ? Vantor::GameModel::Debug : Vantor::GameModel::Release);
        Data().battleData->battleCountTime = c.banked;
        GM()->SetJoinCount();
        EXPECT_EQ(GM()->GetJoinCount(), c.count);
        EXPECT_EQ(Data().battleData->battleCountTime, c.bankedAfter);
    }
}

// The bank of seconds is the source and the count follows from it. 3000 - 600 leaves 2400 s, which
// is four chances.
TEST_F(HelpersTest, SpendingAChanceTakesItsTimeFromTheBank) {
    GM()->Init();
    Data().battleData->battleCountTime = 5 * kPeriod;
    GM()->SetJoinCount();
    GM()->ReduceJoinCount();
    EXPECT_EQ(Data().battleData->battleCountTime, 4 * kPeriod);
    EXPECT_EQ(GM()->GetJoinCount(), 4);
    // The bank changes behind the count, which still says 4. Spending would take 100 - 600 to
    // -500, so the bank is held at 0, and the count is then read from the bank as 0 rather than
    // stepped down to 3.
    Data().battleData->battleCountTime = 100;
    GM()->ReduceJoinCount();
    EXPECT_EQ(Data().battleData->battleCountTime, 0);
    EXPECT_EQ(GM()->GetJoinCount(), 0);
}

TEST_F(HelpersTest, TeamChecks) {
    GM()->Init();
    BattleData& b = *Data().battleData;
    // Slot 5 has an id but is not in use, so sorting must clear it as well as move it. The used
    // slots 3 and 7 come to the front in their old order, and the list stays five long.
    b.mgrList = {Slot(3, true), Slot(0, false), Slot(5, false), Slot(7, true), Slot(0, false)};
    GM()->SortTeamOrder();
    // An assertion that ends the test, because the loop below indexes five entries.
    ASSERT_EQ(b.mgrList.size(), 5u);
    const int ids[] = {3, 7, 0, 0, 0};
    const bool used[] = {true, true, false, false, false};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(b.mgrList[i]->mgrID, ids[i]);
        EXPECT_EQ(b.mgrList[i]->used, used[i]);
    }

    // A used slot without a staff member is released.
    engine::LogCapture log;
    b.mgrList[4] = Slot(0, true);
    GM()->CheckBattleData();
    EXPECT_FALSE(Data().battleData->mgrList[4]->used);
    EXPECT_EQ(log.Count("Bug"), 1u);

    // A team of four slots: the battle record starts again.
    b.battleMap = 3;
    b.battleLevel = 20;
    b.joinCount = 1;
    b.mgrList.pop_back();
    GM()->CheckBattleData();
    // Fetched again through Data(), because starting over may put another BattleData in place. The
    // reference b must not be relied on from here.
    const BattleData& fresh = *Data().battleData;
    EXPECT_EQ(fresh.battleMap, 1);
    EXPECT_EQ(fresh.battleLevel, 1);
    EXPECT_EQ(fresh.joinCount, 5);
    EXPECT_EQ(fresh.mgrList.size(), 5u);
}

TEST_F(HelpersTest, TotalLevelAndFirePower) {
    // Set before Init, since the total level below is read with no SetTotalLevel call in between.
    // The result 53 fits 50 levels to a map: (2 - 1) × 50 + 3.
    Data().battleData->battleMap = 2;
    Data().battleData->battleLevel = 3;
    // Staff member 9 has an id but an unused slot, so its value must stay out of the fire power
    // sum.
    Data().battleData->mgrList = {Slot(3, true), Slot(7, true), Slot(9, false), Slot(0, false), Slot(0, false)};
    GM()->Init();
    EXPECT_EQ(GM()->GetTotalLevel(), 53);
    // The fire power is the gateway's value of each selected staff member.
    EXPECT_EQ(GM()->GetAllSelectedFirePower(), Mgr()->GetWorkerAllValue(3) + Mgr()->GetWorkerAllValue(7));
    // The offline gold rate is the battle level row of the total level (fixture: id 2 → 5).
    Data().battleData->battleMap = 1;
    Data().battleData->battleLevel = 2;
    // Map and level were written straight into the record, so the total is worked out again here
    // before the gold rate is looked up by it. Map 1, level 2 gives total level 2.
    GM()->SetTotalLevel();
    EXPECT_EQ(GM()->GetGoldRevnPerSecond(), 5.0f);
}

TEST_F(HelpersTest, OpeningBattleModeIsReportedOnce) {
    GM()->Init();
    // Init sends an event of its own for a new user. It is cleared so that the counts below cover
    // the battle event alone.
    EventAnalyticsMgr::ClearSent();
    // Switching with false must not open the battle system; that flag is set by the first switch
    // with true.
    GM()->SetBattleOfflineStart(false);
    EXPECT_FALSE(Data().battleData->battleSystemOpen);
    // A leftover value, to show that starting the mode sets the offline time back to 0 and stamps
    // the date with the current time.
    Data().battleData->battleOfflineTime = 50;
    GM()->SetBattleOfflineStart(true);
    EXPECT_TRUE(GM()->battleOfflineStart);
    EXPECT_TRUE(Data().battleData->battleSystemOpen);
    EXPECT_EQ(Data().battleData->battleOfflineTime, 0);
    EXPECT_EQ(Data().battleData->battleOfflineDate, FixedNow());
    ASSERT_EQ(EventAnalyticsMgr::Sent().size(), 1u);
    EXPECT_EQ(EventAnalyticsMgr::Sent()[0].name, "event_battle");
    EXPECT_EQ(EventAnalyticsMgr::Sent()[0].key, "battle_num");
    EXPECT_EQ(EventAnalyticsMgr::Sent()[0].value, "battle_1");
    // The system is open by now, so starting the mode again adds no second event.
    GM()->SetBattleOfflineStart(true);
    EXPECT_EQ(EventAnalyticsMgr::Sent().size(), 1u);
}

namespace {
// A battle main screen that records what the battle job asks of it.
struct BattleScreen : IBattleMainPanel {
    // Two separate states: a screen can exist without being shown, and the offline test below
    // depends on that difference.
    bool exists = true, shown = true;
    std::vector<std::string> calls;
    // Kept apart from the call names, so the tests can compare the progress values as numbers.
    std::vector<float> progress;
    bool Exists() override { return exists; }
    bool IsShow() override { return shown; }
    void FlashOfflineProgress(float p) override { progress.push_back(p); }
    void FlashJoinState() override { calls.push_back("FlashJoinState"); }
    void ShowJoinCountDown(bool show) override { calls.push_back(show ? "ShowJoinCountDown true" : "ShowJoinCountDown false"); }
    void FlashJoinCountDown() override { calls.push_back("FlashJoinCountDown"); }
    void FlashLevelInfo() override { calls.push_back("FlashLevelInfo"); }
    bool IsBossRequestUnmet() override { return false; }
    // Compares whole strings, and the argument is part of the recorded text, so "ShowJoinCountDown
    // true" and "ShowJoinCountDown false" are counted separately.
    size_t Count(const std::string& c) const { return static_cast<size_t>(std::count(calls.begin(), calls.end(), c)); }
};
}  // namespace

TEST_F(HelpersTest, BattleJobBanksChancesOnlyBelowFive) {
    // The battle screen is up.
    BattleScreen battle;
    Vantor::Served<IBattleMainPanel>::Install(&battle);
    // Both lambdas count at the moment they are called, so the same name can be checked before and
    // after a run.
    auto refreshes = [&] { return battle.Count("FlashJoinState"); };
    auto countdownHidden = [&] { return battle.Count("ShowJoinCountDown false"); };
    GM()->Init();
    Run(10);
    // Nothing happens until battle mode is opened.
    EXPECT_EQ(Data().battleData->battleCountTime, 5 * kPeriod);
    GM()->SetBattleOfflineStart(true);
    Run(10);
    EXPECT_EQ(Data().battleData->battleCountTime, 5 * kPeriod);  // five chances: no banking
    // Leaves 2400 s in the bank. After 599 s it holds 2999, still four chances, and one more
    // second makes it 3000, the fifth. The screen must hear about it at that second and not
    // before.
    GM()->ReduceJoinCount();
    Run(kPeriod - 1);
    EXPECT_EQ(GM()->GetJoinCount(), 4);
    EXPECT_EQ(refreshes(), 0u);
    Run(1);
    EXPECT_EQ(GM()->GetJoinCount(), 5);
    EXPECT_EQ(refreshes(), 1u);
    EXPECT_EQ(countdownHidden(), 1u);
    EXPECT_EQ(battle.Count("ShowJoinCountDown true"), 0u);
    // Back at five chances the job stops banking, so ten more seconds leave the 3000 s as they
    // are.
    Run(10);
    EXPECT_EQ(Data().battleData->battleCountTime, 5 * kPeriod);
}

TEST_F(HelpersTest, BattleJobCollectsOfflineTimeUpToTheCap) {
    // The battle screen exists (created, not shown) and the main menu takes the red point.
    BattleScreen battle;
    // The job has to refresh the progress of a screen that exists but is hidden.
    battle.shown = false;
    Vantor::Served<IBattleMainPanel>::Install(&battle);
    std::vector<float>& progress = battle.progress;
    auto redPoints = [] { return StandInCalls::Count("MainMenuPanel.SetBattleRedPoint"); };
    GM()->Init();
    GM()->SetBattleOfflineStart(true);
    Run(2.25);  // first pass at 2 s: the progress refreshes at once
    ASSERT_EQ(progress.size(), 1u);
    // One second has been collected by the first pass, out of a cap of 7200 s.
    EXPECT_FLOAT_EQ(progress[0], 1.0f / 7200);
    // A minute of passes brings one more refresh, not one per second.
    Run(60);
    EXPECT_EQ(progress.size(), 2u);
    // Two seconds below the cap, so the next two passes reach it and raise the red point.
    Data().battleData->battleOfflineTime = 7198;
    Run(2);
    EXPECT_EQ(Data().battleData->battleOfflineTime, 7200);
    EXPECT_EQ(redPoints(), 1u);
    EXPECT_EQ(StandInCalls::Last("MainMenuPanel.SetBattleRedPoint"), "MainMenuPanel.SetBattleRedPoint True");
    EXPECT_FALSE(GM()->startCheckRedPoint);
    Run(120);
    EXPECT_EQ(Data().battleData->battleOfflineTime, 7200);  // stops at the cap
    EXPECT_EQ(redPoints(), 1u);
    EXPECT_FLOAT_EQ(GM()->GetOfflinePencen(), 1.0f);
    Data().storeDataSave->buyAdministrator = true;
    // The same 7200 s now count as a fifth, which matches a cap of 36000 s for administrators:
    // 7200 / 36000 = 0.2.
    EXPECT_FLOAT_EQ(GM()->GetOfflinePencen(), 0.2f);
}

TEST_F(HelpersTest, BattleJobWaitsAtTheCapForTheMainMenu) {
    // A main menu that is not there until `menu`.
    struct Menu : test_support::RecordingMainMenuPanel {
        bool menu = false;
        int redPoints = 0;
        // The return value tells the job whether the red point was taken. While it is false the
        // job has to keep startCheckRedPoint set and ask again; calls made before the menu is
        // there are not counted.
        bool SetBattleRedPoint(bool) override {
            if (menu) ++redPoints;
            return menu;
        }
    } m;
    Vantor::Served<IMainMenuPanel>::Install(&m);
    bool& menu = m.menu;
    int& redPoints = m.redPoints;
    GM()->Init();
    GM()->SetBattleOfflineStart(true);
    Data().battleData->battleOfflineTime = 7199;
    // The cap is reached in the first of these seconds. The remaining ones show that the time
    // stays at 7200 while the red point is still waiting to be taken.
    Run(5);
    EXPECT_EQ(Data().battleData->battleOfflineTime, 7200);
    EXPECT_TRUE(GM()->startCheckRedPoint);
    // With the menu there, the next pass delivers the red point once and ends the waiting.
    menu = true;
    Run(1);
    EXPECT_EQ(redPoints, 1);
    EXPECT_FALSE(GM()->startCheckRedPoint);
}

TEST_F(HelpersTest, AZeroChancePeriodIsLoggedNotDivided) {
    // Must come before Init, which reads the constant. Instead of 0, morlBattle ends up as 60, so
    // later divisions by the period have a usable divisor.
    SetConst({{"AddBattleCount", 0}});
    engine::LogCapture log;
    GM()->Init();
    EXPECT_EQ(GM()->morlBattle, 60);
    EXPECT_GE(log.Count("AddBattleCount"), 1u);
    GM()->SetBattleOfflineStart(true);
    Run(5);  // no crash
}

// ---- world, screen and canvas ------------------------------------------------------------------

namespace {
engine::Camera* MakeCamera(engine::Vector3 pos, engine::Quaternion rot) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    // The tests do not hand this camera to the helpers, which have to find it on their own; hence
    // the tag.
    go->setTag("MainCamera");
    go->transform()->setPosition(pos);
    go->transform()->setRotation(rot);
    return go->AddComponent<engine::Camera>();
}
}  // namespace

TEST_F(HelpersTest, ScreenCentreOnTheGround) {
    engine::Application::SetScreenSize(1080, 1920);
    // Looking straight down from (5, 40, 7): the centre is under the camera.
    MakeCamera({5, 40, 7}, engine::Quaternion::Euler(90, 0, 0));
    engine::Vector3 c = GM()->CalcScreenCenterPosOnPanel();
    EXPECT_NEAR(c.x, 5, 1e-3);
    EXPECT_NEAR(c.y, 0, 1e-3);
    EXPECT_NEAR(c.z, 7, 1e-3);

    // The camera moves by the distance from the screen centre to the target: (20, 0, 30) - (5, 0,
    // 7) = (15, 0, 23). Added to (5, 40, 7) this gives (20, 40, 30), so the height is kept. The
    // result is also stored in camMovePos.
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->setPosition({20, 0, 30});
    engine::Vector3 m = GM()->GetCameraMovePos(target->transform());
    EXPECT_NEAR(m.x, 20, 1e-3);
    EXPECT_EQ(m.y, 40);
    EXPECT_NEAR(m.z, 30, 1e-3);
    EXPECT_EQ(GM()->camMovePos.x, m.x);

    // Three quarters up the screen lies further along the camera's up (+z here).
    engine::Vector3 m2 = GM()->GetCameraMovePos2(target->transform());
    // To bring the target under a point that lies further along +z than the centre, the camera has
    // to stop short of it, hence the smaller z.
    EXPECT_LT(m2.z, m.z);
    EXPECT_EQ(m2.y, 40);
}

TEST_F(HelpersTest, ScreenCentreOfACameraParallelToTheGroundIsTheOrigin) {
    // With no rotation the camera looks along +z and its ray never meets the plane y = 0. The
    // answer must be the origin and not an infinite or undefined point.
    MakeCamera({5, 40, 7}, engine::Quaternion::Identity());
    engine::Vector3 c = GM()->CalcScreenCenterPosOnPanel();
    EXPECT_EQ(c.x, 0);
    EXPECT_EQ(c.y, 0);
    EXPECT_EQ(c.z, 0);
    // Looking up: the ground lies behind.
    GlobalMethod::Inst()->mainCam = MakeCamera({0, 10, 0}, engine::Quaternion::Euler(-90, 0, 0));
    c = GM()->CalcScreenCenterPosOnPanel();
    EXPECT_EQ(c.x, 0);
    EXPECT_EQ(c.z, 0);
}

namespace {
// A panel manager whose first child is a 720 × 1280 canvas.
engine::RectTransform* MakeUiCanvas() {
    engine::GameObject* root = engine::GameObject::Create("UIRoot");
    root->AddComponent<Vantor::UIMgr>();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas", root->transform(), true);
    // Create with true as its last argument gives the object a RectTransform, which this cast
    // needs.
    auto* rt = dynamic_cast<engine::RectTransform*>(canvas->transform());
    // The same 9:16 shape as the 1080 × 1920 screen of the tests, so one canvas unit is 1.5 pixels
    // on both axes.
    rt->sizeDelta = {720, 1280};
    return rt;
}
}  // namespace

TEST_F(HelpersTest, StatusBarHeightInCanvasUnits) {
    engine::Application::SetScreenSize(1080, 1920);
    engine::Application::SetSafeArea({0, 0, 1080, 1800});
    MakeUiCanvas();
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(GM()->GetStatusBarHeight(), 80.0f);  // 120 px at 1920 / 1280
    EXPECT_TRUE(GM()->hasNotch);
    EXPECT_TRUE(log.Contains("是否是刘海屏：True__高度: 80"));
    // Computed once.
    engine::Application::SetSafeArea({0, 0, 1080, 1920});
    EXPECT_FLOAT_EQ(GM()->GetStatusBarHeight(), 80.0f);

    // A negative height marks the value as not yet computed, so the next call measures again and
    // updates hasNotch with it.
    GM()->statusBarHeight = -1;
    EXPECT_FLOAT_EQ(GM()->GetStatusBarHeight(), 0.0f);
    EXPECT_FALSE(GM()->hasNotch);
}

TEST_F(HelpersTest, StatusBarHeightWithoutACanvasIsZero) {
    engine::Application::SetSafeArea({0, 0, 1080, 1800});
    engine::LogCapture log;
    EXPECT_EQ(GM()->GetStatusBarHeight(), 0.0f);
    // Without a canvas there is no height to scale by. The stored value must not become infinite
    // or NaN, because later calls would return it.
    EXPECT_TRUE(std::isfinite(GM()->statusBarHeight));
}

TEST_F(HelpersTest, ScreenPosPlacesAnElementOverAWorldPoint) {
    engine::Application::SetScreenSize(1080, 1920);
    engine::RectTransform* canvas = MakeUiCanvas();
    engine::Camera* cam = MakeCamera({0, 40, 0}, engine::Quaternion::Euler(90, 0, 0));
    // A child of the canvas, so its anchored position is in canvas units and the screen point has
    // to be scaled by 720 / 1080 and 1280 / 1920.
    engine::GameObject* label = engine::GameObject::Create("Label", canvas, true);
    auto* rt = dynamic_cast<engine::RectTransform*>(label->transform());
    const engine::Vector3 world{3, 0, 4};
    GM()->SetScreenPos(world, rt);
    const engine::Vector3 screen = cam->WorldToScreenPoint(world);
    EXPECT_NEAR(rt->anchoredPosition().x, screen.x * 720 / 1080, 1e-3);
    EXPECT_NEAR(rt->anchoredPosition().y, screen.y * 1280 / 1920, 1e-3);
    EXPECT_EQ(GlobalMethod::uguiPos.x, rt->anchoredPosition().x);
    // The UI toolkit's screen services lead here once the helpers have started.
    rt->setAnchoredPosition({0, 0});
    Vantor::Served<IScreenServices>::Get().SetScreenPos(rt, world);
    EXPECT_EQ(rt->anchoredPosition().x, 0);  // not started yet: nothing placed
    // Init is what connects the screen services to the helpers; the same call before it had no
    // effect.
    GM()->Init();
    Vantor::Served<IScreenServices>::Get().SetScreenPos(rt, world);
    EXPECT_NEAR(rt->anchoredPosition().x, screen.x * 720 / 1080, 1e-3);
}
