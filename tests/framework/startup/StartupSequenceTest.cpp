/*
 * Loads a scene holding a GameEntry component and checks the start-up that follows through the
 * log, the application settings and the services it touches. Other tests take single pieces by
 * themselves: the settings, delayed actions, the frame-rate meter, the quality level and the debug
 * panel. Time moves when a test steps the world, so waits are written as frame counts. Resource
 * files have to be written before the code that reads them runs.
 */
#include "debug/IDebugTools.h"
#include <vector>

#include "StartupFixture.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "framework/helpers/CoroutineManager.h"
#include "framework/startup/FpsCalculate.h"
#include "framework/startup/GameEntry.h"
#include "framework/startup/GameStarter.h"
#include "framework/startup/LogMgr.h"
#include "framework/startup/QualityMgr.h"
#include "services/AdSdkMgr.h"

using namespace engine;

namespace {

class Startup : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // Makes the "GameEntry" type name in the scene text below resolvable when that scene
        // loads.
        GameEntry::Register();
        scenes["Loading"] = R"({"objects": [{"name": "GameEntry", "components": [{"type": "GameEntry"}]}]})";
        scenes["Jump"] = R"({"objects": []})";
        scenes["Chapter_1"] = R"({"objects": []})";
    }
};

}  // namespace

TEST_F(Startup, LoadingSceneRunsTheSixteenStepsInOrder) {
    LogCapture log;
    ASSERT_TRUE(World::Get().LoadSceneNow("Loading"));
    std::vector<std::string> steps;
    // rfind with position 0 is a prefix test. The full-width colon takes three bytes in UTF-8, so
    // "启动步骤 16/16：GameLoadingMgr" is cut to "GameLoadingMgr".
    for (auto& t : log.Texts())
        if (t.rfind("启动步骤 ", 0) == 0) steps.push_back(t.substr(t.find("：") + 3));
    EXPECT_EQ(steps, (std::vector<std::string>{"LogMgr", "EventAnalyticsMgr", "TessoraSDKUtilsMgr", "QualityMgr",
                                               "SecureClock", "ResMgr", "PoolMgr", "PlayerDataMgr", "PhoneLocation",
                                               "SaveDataMgr", "GlobalMethod", "SdkStarter", "LanguageMgr", "AudioMgr",
                                               "UIMgrLoader", "GameLoadingMgr"}));
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    // The settings file is missing here: defaults (debug) with an error naming the resource.
    EXPECT_TRUE(log.Contains("ModulesAssets/GameSetting"));
    // No service parameters were shipped in this data folder: the advertising SDK has no key,
    // and its start, answered on the next frame, fails.
    EXPECT_EQ(AdSdkMgr::Inst()->initState, AdSdkMgr::InitState::Initialing);
    World::Get().Step(World::kFrameDelta);
    EXPECT_EQ(AdSdkMgr::Inst()->initState, AdSdkMgr::InitState::InitialiFail);
}

TEST_F(Startup, LoadingFlagFollowsTheSceneLoaded) {
    ASSERT_TRUE(World::Get().LoadSceneNow("Loading"));
    GameEntry* entry = GameEntry::Inst();
    EXPECT_TRUE(entry->m_isLoadingScene);
    World::Get().LoadSceneNow("Chapter_1");
    EXPECT_EQ(GameEntry::Inst(), entry);  // kept across loads
    EXPECT_FALSE(entry->m_isLoadingScene);
    World::Get().LoadSceneNow("Jump");
    EXPECT_TRUE(entry->m_isLoadingScene);
}

TEST_F(Startup, ReleaseModeSwitchesTheLogOff) {
    WriteResource("ModulesAssets/GameSetting.json", R"({"gameModel": 1})");
    LogCapture log;
    ASSERT_TRUE(World::Get().LoadSceneNow("Loading"));
    EXPECT_FALSE(Log::Enabled());
    // Only the settings' own line, written before the switch: nothing after it.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"settings: release mode (gameModel 1)"});
}

TEST_F(Startup, TheProcessMayKeepTheLogOnInReleaseMode) {
    WriteResource("ModulesAssets/GameSetting.json", R"({"gameModel": 1})");
    Vantor::GameConfig::ForceLogging(true);
    LogCapture log;
    ASSERT_TRUE(World::Get().LoadSceneNow("Loading"));
    EXPECT_TRUE(Log::Enabled());
    EXPECT_FALSE(Vantor::GameConfig::IsDebugModel());
    EXPECT_TRUE(log.Contains("settings: release mode"));
    EXPECT_TRUE(log.Contains("启动步骤 16/16：GameLoadingMgr"));
}

TEST_F(Startup, MalformedSettingsFallBackToDefaults) {
    WriteResource("ModulesAssets/GameSetting.json", "{ nope");
    LogCapture log;
    // No scene is loaded here: asking for the mode is enough to read the settings, so the capture
    // has to be in place first.
    EXPECT_TRUE(Vantor::GameConfig::IsDebugModel());
    EXPECT_EQ(Vantor::GameConfig::GameSetting()->gameLanguageID, 16);
    EXPECT_TRUE(log.Contains("ModulesAssets/GameSetting"));
}

TEST_F(Startup, DelayToDoFiresAcrossASceneLoad) {
    int fired = 0;
    CoroutineManager::Inst()->DelayToDo(1.0f, [&] { ++fired; });
    CoroutineManager::Inst()->DelayToDo(0.5f, nullptr);  // no action: waits and does nothing
    // At 60 frames a second, 30 + 29 = 59 frames stay short of the 1 s delay, and three more pass
    // it. The scene change falls in between, so the wait has to outlive the scene it began in.
    Frames(30);
    World::Get().LoadScene("Chapter_1");
    Frames(29);
    EXPECT_EQ(fired, 0);
    Frames(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(World::Get().ActiveScene()->name(), "Chapter_1");
}

TEST(FpsMeter, PeriodClosesOnlyPastTheRefreshRate) {
    FpsCalculate m;
    // 0.015625 is 1/64, exact in binary, so the sum carries no rounding error. Reaching 0.5 s
    // exactly leaves the period open; frame 33 goes past it and closes it.
    for (int i = 0; i < 32; ++i) m.Update(0.015625f);  // exactly 0.5 s
    EXPECT_EQ(m.frameCount, 32);
    EXPECT_EQ(m.fps, 0);
    m.Update(0.015625f);
    EXPECT_EQ(m.frameCount, 0);
    EXPECT_EQ(m.fps, 64);  // 33 frames / 0.515625 s

    struct Case {
        int frames;
        float total;
        float expected;
    };
    for (Case c : {Case{45, 0.6f, 75}, Case{121, 2.0f, 60}, Case{61, 1.0f, 61}}) {
        FpsCalculate f;
        // For 45 frames in 0.6 s, frame 44 reaches about 0.587 s, below 0.5999, and frame 45
        // closes the period: 45 / 0.6 = 75. The small margin absorbs float error in the sum.
        f.refreshRate = c.total - 0.0001f;  // close on the last frame
        for (int i = 0; i < c.frames; ++i) f.Update(c.total / c.frames);
        EXPECT_EQ(f.fps, c.expected) << c.frames;
    }
    // 60.5 rounds to the even neighbour.
    FpsCalculate half;
    // This period closes at frame 115, not 121: 115 * 2 / 121 is about 1.9008 s, just past 1.9,
    // and 115 / 1.9008 is 60.5. The last six frames start a new period and leave fps alone.
    half.refreshRate = 1.9f;
    for (int i = 0; i < 121; ++i) half.Update(2.0f / 121.0f);
    EXPECT_EQ(half.fps, 60);
}

TEST(QualityChoice, ThresholdsAsOneTable) {
    struct Case {
        float avg;
        int level;
    };
    // Both limits are inclusive: 55 still gives level 2 and 50 still gives level 1, while a tenth
    // below either drops one level.
    for (Case c : {Case{60, 2}, Case{55, 2}, Case{54.9f, 1}, Case{50, 1}, Case{49.9f, 0}, Case{10, 0}})
        EXPECT_EQ(QualityMgr::LevelFor(c.avg), c.level) << c.avg;
}

TEST_F(Startup, QualityFirstChangesAfter180Seconds) {
    // Starts at the lowest level, so that the later change to 2 can be seen.
    Application::SetQualityLevel(0);
    QualityMgr* q = QualityMgr::Inst();
    q->Init();
    EXPECT_FLOAT_EQ(q->checkTimes, 20);
    LogCapture log;
    // 179 s is 10740 frames, just before the first change is due; the two seconds that follow
    // carry the clock past 180.
    Frames(60 * 179);
    EXPECT_EQ(Application::QualityLevel(), 0);
    Frames(60 * 2);
    EXPECT_EQ(Application::QualityLevel(), 2);  // 60 frames a second
    EXPECT_TRUE(log.Contains("当前游戏质量：2"));
}

TEST_F(Startup, DebugConsoleTemplateIsOptional) {
    // Missing: one error, and the start-up still goes to its end.
    LogCapture log;
    ASSERT_TRUE(World::Get().LoadSceneNow("Loading"));
    EXPECT_EQ(log.Count("找不到调试面板预制体"), 1u);
    EXPECT_TRUE(log.Contains("启动步骤 16/16：GameLoadingMgr"));

    // Present: placed under the log switch at the origin, and handed to the debug console.
    WriteResource("ModulesAssets/LogPanel.json",
                  R"({"object": {"name": "LogPanel", "position": [5, 6, 7], "scale": [2, 2, 2]}})");
    struct Console : StandInDebugConsole {
        GameObject* handed = nullptr;
        void Init(GameObject* panel) override { handed = panel; }
    } console;
    Vantor::Served<IDebugConsole>::Install(&console);
    TessoraFramework::LogMgr* logMgr = TessoraFramework::LogMgr::Inst();
    logMgr->LoadDebugPanel();
    // Withdrawn before the ASSERT below, which returns from the test on failure and would
    // otherwise leave a dead local installed.
    Vantor::Served<IDebugConsole>::Uninstall(&console);
    GameObject* handed = console.handed;
    ASSERT_NE(handed, nullptr);
    // The template's own position (5, 6, 7) and scale 2 must not survive the placement, which is
    // why the file uses values other than the expected ones.
    EXPECT_EQ(handed->transform()->parent(), logMgr->transform());
    EXPECT_EQ(handed->transform()->position(), Vector3::Zero());
    EXPECT_EQ(handed->transform()->localScale(), Vector3::One());
}
