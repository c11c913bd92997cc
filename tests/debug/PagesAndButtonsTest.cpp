// The information and memory pages, the developer buttons' effects, and what a player's build
// keeps of all this.
#include "battle/IBattleMainPanel.h"
#include "engine/Application.h"
#include "engine/core/Time.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/startup/LogMgr.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/AppConst.h"
#include "tables/Worker.h"
#include "tests/debug/DebugEnv.h"
#include "ui/StandInScreens.h"

using debug_test::DebugTest;

// Rows are checked by position, so a row inserted into the page shifts the indices used here (2,
// 4, 5, 6 and 11). The first row is matched by its label alone: rfind with position 0 returns 0
// only when the text starts with it.
TEST_F(DebugTest, InformationPageShowsThisMachine) {
    engine::Application::SetScreenSize(1080, 1920);
    LogPanelMgr* mgr = OpenConsole();
    ASSERT_NE(mgr, nullptr);
    mgr->ShowFull();
    mgr->ShowPage(3);
    auto* info = mgr->topWindosList[3]->GetComponent<LogOtherPanel>();
    ASSERT_NE(info, nullptr);
    const auto rows = info->ShownRows();
    // Row 11 is the highest index read below, so the test stops here rather than read past the end
    // of a short list.
    ASSERT_GE(rows.size(), 13u);
    EXPECT_EQ(rows[0].rfind("游戏名", 0), 0u);
    EXPECT_EQ(rows[2], LogPanelMgr::GetSpaceString("当前版本", engine::Application::Version()));
    EXPECT_EQ(rows[4], LogPanelMgr::GetSpaceString("分辨率", "1080 X 1920"));
    EXPECT_EQ(rows[11], LogPanelMgr::GetSpaceString("垂直同步", "Don't Sync"));
    // The expected count is asked of the running machine, since a fixed number would hold on one
    // kind of processor only.
    EXPECT_EQ(rows.back(), LogPanelMgr::GetSpaceString("处理器数量", std::to_string(std::thread::hardware_concurrency())));
    EXPECT_EQ(rows[5], LogPanelMgr::GetSpaceString("显卡", "Null")) << "headless: nothing draws";
    EXPECT_EQ(LogOtherPanel::VSyncName(2), "Every Second V Blank");
    // A value without a name of its own gives the fallback text, spelled exactly "UnKnow".
    EXPECT_EQ(LogOtherPanel::VSyncName(7), "UnKnow");

    // A window opened meanwhile: the page shows its renderer, size and driver when shown again.
    engine::GraphicsDevice window;
    window.type = "opengl";
    window.version = "opengl renderer, SDL 2.26.5, video driver x11";
    window.width = 540;
    window.height = 960;
    window.vSyncCount = 1;
    engine::Application::SetGraphics(window);
    mgr->ShowPage(1);
    mgr->ShowPage(3);
    const auto shown = info->ShownRows();
    ASSERT_GE(shown.size(), 13u);
    // The window's 540 by 960 now wins over the 1080 by 1920 given to SetScreenSize, which was not
    // called again.
    EXPECT_EQ(shown[4], LogPanelMgr::GetSpaceString("分辨率", "540 X 960"));
    EXPECT_EQ(shown[5], LogPanelMgr::GetSpaceString("显卡", "opengl"));
    EXPECT_EQ(shown[6], LogPanelMgr::GetSpaceString("显卡版本", window.version));
    EXPECT_EQ(shown[11], LogPanelMgr::GetSpaceString("垂直同步", "Every V Blank"));
    // The device is set through a static call and would outlast this test, so an empty one is put
    // back.
    engine::Application::SetGraphics({});
}

TEST_F(DebugTest, MemoryPageReadsThisProcessAndRefreshesEverySecond) {
    LogPanelMgr* mgr = OpenConsole();
    ASSERT_NE(mgr, nullptr);
    mgr->ShowFull();
    mgr->ShowPage(2);
    auto* prof = mgr->topWindosList[2]->GetComponent<LogProfilerPanel>();
    ASSERT_NE(prof, nullptr);
    auto rows = prof->ShownRows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], LogPanelMgr::GetSpaceString("是否支持", "True"));
    const std::string resident = rows[5];
    EXPECT_EQ(resident.rfind("Total Allocated Memory", 0), 0u);
    // FormatSize writes "Bytes" only below 1024, so its absence shows that a larger unit was
    // chosen.
    EXPECT_EQ(resident.find("Bytes"), std::string::npos) << "a process is more than a kilobyte: " << resident;
    // Filling with 1 writes to every page, so the memory really becomes part of the process
    // instead of being merely reserved. The growth is large enough to change the printed text.
    std::vector<char> grow(64 << 20, 1);  // 64 MB touched
    // The frames have to add up to more than the one-second refresh period; at 60 frames a second,
    // 65 of them last about 1.08 s.
    Frames(65);
    EXPECT_NE(prof->ShownRows()[5], resident) << "refreshed after a second";
    // Reading the last element after the check keeps the block in use until the row has been
    // compared.
    EXPECT_GT(grow[grow.size() - 1], 0);

    struct Case {
        uint64_t bytes;
        const char* text;
    };
    // Units change at powers of 1024: 1023 stays a whole count of bytes, while 1536 / 1024 prints
    // as "1.50 KB". The largest case is 2^62 = 4 * 2^60, hence "4.00 EB". The ull suffix is needed
    // because these shifts would overflow an int.
    for (const Case& c : {Case{0, "0 Bytes"}, Case{1023, "1023 Bytes"}, Case{1024, "1.00 KB"}, Case{1536, "1.50 KB"},
                          Case{5ull << 20, "5.00 MB"}, Case{3ull << 30, "3.00 GB"}, Case{1ull << 40, "1.00 TB"},
                          Case{1ull << 50, "1.00 PB"}, Case{1ull << 62, "4.00 EB"}})
        EXPECT_EQ(LogProfilerPanel::FormatSize(c.bytes), c.text);
}

TEST_F(DebugTest, ThePageHoldsOneButtonPerDeveloperAction) {
    LogPanelMgr* mgr = OpenConsole();
    ASSERT_NE(mgr, nullptr);
    mgr->ShowFull();
    mgr->ShowPage(1);
    auto* page = mgr->topWindosList[1]->GetComponent<LogBtnPanel>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->buttons.size(), 24u);
    EXPECT_EQ(page->buttons.front()->name(), "加金币");
    EXPECT_EQ(page->buttons.back()->name(), "游戏质量：低");
    // The capture has to exist before the repeated registration, or the message would be missed.
    engine::LogCapture log;
    BtnResgiterHelp::BtnResgiter("加金币", [] {});
    EXPECT_TRUE(log.Contains("按钮名字重复:加金币"));
    // The repeated name adds no entry: the count is still the 24 of the page.
    EXPECT_EQ(BtnResgiterHelp::GetBtnDic().size(), 24u);
}

// The cases form one running story on shared player data: each starts from what the earlier ones
// left, so moving, adding or removing one changes the numbers expected further down.
TEST_F(DebugTest, EachDeveloperButtonChangesWhatItNames) {
    auto* mgr = Vantor::PlayerDataMgr::Inst();
    auto& d = *mgr->data;
    GlobalMethod::Inst()->playerData = mgr->data;
    const int stars = mgr->GetMallStar(-1);
    const int countTime = d.battleData->battleCountTime;
    // A battle main screen that is created and shown, and records its refreshes.
    struct BattleScreen : IBattleMainPanel {
        // Holds the refreshes in call order; the checks look at the last one only, so a button may
        // cause others before it.
        std::vector<std::string> calls;
        bool Exists() override { return true; }
        bool IsShow() override { return true; }
        void FlashOfflineProgress(float) override { calls.push_back("FlashOfflineProgress"); }
        void FlashJoinState() override { calls.push_back("FlashJoinState"); }
        void ShowJoinCountDown(bool) override { calls.push_back("ShowJoinCountDown"); }
        void FlashJoinCountDown() override { calls.push_back("FlashJoinCountDown"); }
        void FlashLevelInfo() override { calls.push_back("FlashLevelInfo"); }
        bool IsBossRequestUnmet() override { return false; }
    } battle;
    Vantor::Served<IBattleMainPanel>::Install(&battle);
    // Passing the difference to 30 makes the starting gold 30 whatever the player had, and the
    // first case then expects 300.
    mgr->SetGold(engine::BigInteger(30) - mgr->GetGold(-1), false, -1);
    // One level below the end of map 1, so the first step up reaches 50 and the second crosses
    // into map 2.
    d.battleData->battleLevel = 49;
    d.battleData->battleMap = 1;
    const int workers = Worker_DataGetter::GetArrayLenth();
    // With no workers the loops over ids would check nothing and still pass.
    ASSERT_GT(workers, 0);

    struct Case {
        const char* button;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"加金币", [&] { EXPECT_EQ(mgr->GetGold(-1), engine::BigInteger(300)); }},
        {"加星", [&] { EXPECT_EQ(mgr->GetMallStar(-1), stars + 2500); }},
        {"加钻石", [&] { EXPECT_EQ(mgr->GetJewel(), 100000); }},
        {"加进阶徽章", [&] { EXPECT_EQ(mgr->GetAdvExp(), 100000); }},
        {"加升级手册", [&] { EXPECT_EQ(mgr->GetBook(), engine::BigInteger(100000)); }},
        {"加店长", [&] {
             for (int id = 1; id <= workers; ++id) EXPECT_NE(mgr->GetWorkerSave(id), nullptr) << id;
         }},
        {"加店长碎片", [&] {
             // The save is dereferenced unchecked, which relies on the earlier case having given
             // the player every worker.
             for (int id = 1; id <= workers; ++id) EXPECT_GE(mgr->GetWorkerSave(id)->clipCount, 1000) << id;
         }},
        {"货币清空", [&] {
             // Earlier cases left 300 gold and 100000 jewels, so the zeros can only come from this
             // button.
             EXPECT_EQ(mgr->GetGold(-1), engine::BigInteger(0));
             EXPECT_EQ(mgr->GetJewel(), 0);
         }},
        {"重置内购", [&] { EXPECT_NE(d.storeDataSave, nullptr); }},
        {"增加战斗离线时间1小时", [&] { EXPECT_FLOAT_EQ(d.battleData->battleOfflineTime, 3600); }},
        {"增加战斗离线时间10分钟", [&] { EXPECT_FLOAT_EQ(d.battleData->battleOfflineTime, 4200); }},
        {"增加1级战斗等级", [&] {
             EXPECT_EQ(d.battleData->battleLevel, 50);
             EXPECT_EQ(GlobalMethod::Inst()->totalLevel, 50);
             EXPECT_EQ(battle.calls.back(), "FlashLevelInfo");
         }},
        {"增加1级战斗等级", [&] {
             EXPECT_EQ(d.battleData->battleLevel, 1) << "past 50 the next map starts";
             EXPECT_EQ(d.battleData->battleMap, 2);
             // The total counts the 50 levels of map 1 plus level 1 of map 2.
             EXPECT_EQ(GlobalMethod::Inst()->totalLevel, 51);
         }},
        {"增加10级战斗等级", [&] { EXPECT_EQ(d.battleData->battleLevel, 11); }},
        {"减少1级战斗等级", [&] { EXPECT_EQ(d.battleData->battleLevel, 10); }},
        {"增加20次战斗数", [&] {
             // A zero in the table would let the next comparison pass with no change. Inside a
             // lambda, a failed ASSERT leaves only this check, and the loop goes on to the next
             // case.
             ASSERT_GT(Const_DataGetter::Data().AddBattleCount, 0);
             EXPECT_EQ(d.battleData->battleCountTime, countTime + Const_DataGetter::Data().AddBattleCount * 1200);
             EXPECT_GE(d.battleData->joinCount, 20) << "no cap in debug mode";
             EXPECT_EQ(battle.calls.back(), "FlashJoinState");
         }},
        {"切换商店满人逻辑", [&] { EXPECT_FALSE(InputTestMgr::Inst()->toNextShopping); }},
        {"是否生成人", [&] { EXPECT_FALSE(InputTestMgr::Inst()->CreatAi); }},
        {"疯狂生成人", [&] { EXPECT_TRUE(InputTestMgr::Inst()->folieCreatAi); }},
        {"加速", [&] { EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2); }},
        {"加速", [&] { EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3); }},
        {"正常速度", [&] { EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1); }},
        {"游戏质量：高", [&] { EXPECT_EQ(engine::Application::QualityLevel(), 2); }},
        {"游戏质量：中", [&] { EXPECT_EQ(engine::Application::QualityLevel(), 1); }},
        {"游戏质量：低", [&] { EXPECT_EQ(engine::Application::QualityLevel(), 0); }},
        {"清理内存", [] {}},
    };
    // Called for its effect: the switches exist with their debug values before any button runs, so
    // the two expected to be false start out true.
    InputTestMgr::Inst();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Run has to report that the name was found. Otherwise the test ends here, as the later
        // cases need this button's effect.
        ASSERT_TRUE(BtnResgiterHelp::Run(c.button));
        c.check();
    }
    engine::Time::setTimeScale(1);
    // The first level of a map stays the first: a level 0 has no table row to show.
    d.battleData->battleLevel = 1;
    ASSERT_TRUE(BtnResgiterHelp::Run("减少1级战斗等级"));
    EXPECT_EQ(d.battleData->battleLevel, 1);
    EXPECT_EQ(d.battleData->battleMap, 2);
    // The total again is 50 + 1, so neither the level nor the map moved back.
    EXPECT_EQ(GlobalMethod::Inst()->totalLevel, 51);
}

TEST_F(DebugTest, APlayersBuildHasNoConsoleTheReleaseSwitchesAndNoDeveloperKey) {
    // The mode is forced before the log manager and the switches are set up, because what they do
    // at that point depends on it.
    Vantor::GameConfig::ForceModel(Vantor::GameModel::Release);
    engine::GameObject* logObj = engine::GameObject::Create("LogMgr");
    auto* logMgr = logObj->AddComponent<TessoraFramework::LogMgr>();
    logMgr->Init();
    engine::Log::SetEnabled(true);
    EXPECT_EQ(LogPanelMgr::Instance(), nullptr);
    EXPECT_TRUE(engine::ui::UiDriver::ShownPanels().empty());

    // Whatever a scene says, a player's build keeps the player's values.
    engine::GameObject* go = engine::GameObject::Create("InputTestMgr");
    // Marking the object as being built holds back its waking, so the fields below can be filled
    // first, as a loaded scene would fill them. Activate then wakes it.
    engine::SceneLoader::SetBuilding(go, true);
    auto* sw = go->AddComponent<InputTestMgr>();
    // Each value set here is the opposite of the one expected after waking, so the checks prove
    // that it was overwritten.
    sw->isCloseGuide = sw->showAllGift = sw->closeUnlockSkill = true;
    sw->CreatAi = false;
    engine::SceneLoader::Activate(go);
    EXPECT_TRUE(sw->isHaveStore);
    EXPECT_FALSE(sw->isCloseGuide) << "the tutorial runs";
    EXPECT_FALSE(sw->showAllGift);
    EXPECT_FALSE(sw->closeUnlockSkill);
    EXPECT_FALSE(sw->toNextShopping || sw->failtoNextShopping || sw->roomUiPlan2 || sw->folieCreatAi);
    EXPECT_TRUE(sw->CreatAi);
    EXPECT_EQ(Vantor::PlayerDataMgr::Inst()->GetCurGuideRate(), static_cast<GuideStep>(1)) << "the tutorial starts";

    // Clears the record of screens, so the check below answers for this key press alone.
    StandInScreens::Get().Reset();
    engine::Input::InjectKeyDown("space");
    // The injected key takes effect only when a frame runs.
    Frames(1);
    EXPECT_FALSE(StandInScreens::Get().Exists("PurchaseLoading_Panel"));

    // Debug mode: the developer values and the key.
    Vantor::GameConfig::ForceModel(Vantor::GameModel::Debug);
    // Destroyed at once rather than at the end of a frame, so that Inst below cannot return the
    // switches that woke in release mode.
    engine::World::Get().DestroyImmediate(go);
    InputTestMgr* dev = InputTestMgr::Inst();
    EXPECT_TRUE(dev->isCloseGuide && dev->showAllGift && dev->toNextShopping && dev->CreatAi);
    EXPECT_FALSE(dev->folieCreatAi);
    engine::Input::InjectKeyDown("space");
    Frames(1);
    EXPECT_TRUE(StandInScreens::Get().Exists("PurchaseLoading_Panel"));
}
