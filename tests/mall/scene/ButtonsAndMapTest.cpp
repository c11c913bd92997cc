/*
 * Checks what a mall scene offers the player to tap and what the console's map says about it.
 * Tests built on the fixture change the player record first and then call Enter, so that the scene
 * loads with those values; after that they move time on themselves with World::Step. The scenario
 * tests start the built executable through the shell and judge it by its exit status and printed
 * text, so whatever they need must reach it through files and command-line options.
 */
#include "tests/support/TestPaths.h"
#include "framework/taps/TapHandlers.h"
#include "MallSceneEnv.h"

#include "framework/console/ConsoleCommands.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/helpers/StringNameMgr.h"
#include "mall/scene/MallSceneTypes.h"
#include "mall/scene/MusicSup.h"
#include "mall/scene/WishHouseOpenBtn.h"
#include "player/MallEventRecords.h"
#include "support/Shell.h"
#include "support/ShippedPanels.h"
#include "framework/ui/UIMgr.h"
#include "ui/IScreens.h"

#include <fstream>
#include <sstream>
#include "tables/AllTables.h"

using namespace mall_test;

namespace {

using Buttons = MallSceneTest;

TEST_F(Buttons, TheWishHouseHidesDuringItsCoolDownAndComesBackTappableInTheFrameItEnds) {
    const int cd = Const_DataGetter::Data().WishHouseCD;
    ASSERT_GT(cd, 2);
    // Places the last wish so that 2 s of the cool-down remain on entry: a cool-down of 300 s
    // would put it 298 s back. The check above keeps that moment in the past.
    Mgr()->GetChapterData(-1)->LastWishTime = FixedNow().AddSeconds(-(cd - 2));
    ASSERT_TRUE(Enter(1));
    WishHouseOpenBtn* wish = WishHouseOpenBtn::Inst();
    ASSERT_NE(wish, nullptr);
    EXPECT_LT(engine::Vector3::Distance(wish->transform()->position(), {1.57f, -3.52f, 33.4f}), 1e-4f);
    EXPECT_TRUE(wish->isBeginDownTime);
    EXPECT_NEAR(wish->downTime, 2.0f, 1e-4);
    EXPECT_FALSE(wish->model_Obj->activeSelf());
    EXPECT_FALSE(wish->boxCollider->enabled());
    // Drops the calls recorded so far, so the count below covers only this tap.
    StandInCalls::Reset();
    wish->OpenWishHouseUI();  // during the cool-down: a toast, no panel
    EXPECT_EQ(StandInCalls::Count("UIMgr.ShowUI Choice3PackPanel"), 0u);
    // At most 90 steps of 1/30 s, which is 3 s for a 2 s wait. The loop stops in the frame that
    // clears the flag, so the model and collider must already be back in that same frame.
    for (int i = 0; i < 90 && wish->isBeginDownTime; ++i) engine::World::Get().Step(1.0f / 30);
    EXPECT_FALSE(wish->isBeginDownTime);
    EXPECT_TRUE(wish->model_Obj->activeSelf());
    EXPECT_TRUE(wish->boxCollider->enabled());
    // The pack panel is a real screen now: the open shows it, and its draw starts the next
    // cool-down, so a tap right after opens nothing new (no second draw without waiting).
    Vantor::UIMgr::SetPanelLoader(nullptr);
    test_support::UseShippedPanel("Choice3PackPanel");
    IScreens& screens = Vantor::Served<IScreens>::Get();
    wish->OpenWishHouseUI();
    EXPECT_TRUE(screens.CheckUIisShow("Choice3PackPanel"));
    screens.HideUI("Choice3PackPanel");
    // Goes through the handler registered for the figure instead of calling the button directly.
    // The panel was hidden just before, so it could only be showing again because of this tap.
    TapHandlers::Find("WishHouse")->handler(wish->transform());  // a tap on the figure
    EXPECT_FALSE(screens.CheckUIisShow("Choice3PackPanel"));
    EXPECT_TRUE(wish->isBeginDownTime);
}

TEST_F(Buttons, Chapter2PutsTheWishHouseAndTheFlowMarkerAtTheirFixedPlaces) {
    ASSERT_TRUE(Enter(2));
    EXPECT_LT(engine::Vector3::Distance(WishHouseOpenBtn::Inst()->transform()->position(), {2.6f, -17.2f, 26.7f}), 1e-4f);
    auto* flow = engine::World::Get().FindObjectOfType<SpeedUpUI>();
    ASSERT_NE(flow, nullptr);
    EXPECT_LT(engine::Vector3::Distance(flow->transform()->position(), {4.6f, -18.0f, 39.7f}), 1e-4f);
}

TEST_F(Buttons, TheFlowMarkerShowsWhileTheNextLevelIsAffordableAndNeverAtTheLast) {
    ASSERT_TRUE(Enter(1));
    auto* flow = engine::World::Get().FindObjectOfType<SpeedUpUI>();
    ASSERT_NE(flow, nullptr);
    ASSERT_TRUE(flow->CustomerFlowLv);
    // Levels count from 1 and table rows from 0, so level 1 reads row 0 for the price of its next
    // level.
    const auto& row = CustomerFlow_DataGetter::GetDataByIndex(flow->CustomerFlowLv->lv - 1);
    // SetGold is given a change, not a new balance: with a price of 500 and 120 in hand it gets
    // 380. The balance lands exactly on the price, which must already count as affordable.
    Mgr()->SetGold(row.upNeedGold - Mgr()->GetGold(-1), false, -1);
    engine::World::Get().Step(1.1f);  // the 1 s check, then the display step
    engine::World::Get().Step(1.0f / 60);
    EXPECT_TRUE(flow->canUp);
    EXPECT_TRUE(flow->ui_obj->activeSelf());
    // One coin below the price is enough to hide the marker again.
    Mgr()->SetGold(engine::BigInteger(-1), false, -1);
    engine::World::Get().Step(1.0f);
    engine::World::Get().Step(1.0f / 60);
    EXPECT_FALSE(flow->ui_obj->activeSelf());
    // The last level equals the number of rows. With a huge balance, only the level limit can keep
    // canUp false.
    flow->CustomerFlowLv->lv = CustomerFlow_DataGetter::GetArrayLenth();
    Mgr()->SetGold(engine::BigInteger::Parse("1000000000000000000000000"), false, -1);
    flow->CheckCanUp();
    EXPECT_FALSE(flow->canUp);
}

TEST_F(Buttons, NamesTimeAndSounds) {
    EXPECT_EQ(StringNameMgr::SetTextColor(StringNameMgr::_18FC4D, "5"), "<color=#18FC4D>5</color>");
    EXPECT_EQ(StringNameMgr::ChapterUI[2], "Chapter2UI");
    EXPECT_EQ(StringNameMgr::NumStrUnit[10], "N");
    EXPECT_EQ(StringNameMgr::PathName_changeArr[5], "change_5");
    const engine::DateTime a(2030, 1, 1, 0, 0, 0);
    // The fraction shows that whole seconds are cut, not rounded: 90.9 gives 90. Swapping the two
    // times gives the same length, and the third argument is a ceiling, so 90 capped at 60 gives
    // 60.
    const engine::DateTime b = a.AddSeconds(90.9);
    EXPECT_EQ(DataTimeHelp::TimeDuration(a, b, 2147483647), 90);
    EXPECT_EQ(DataTimeHelp::TimeDuration(b, a, 2147483647), 90);
    EXPECT_EQ(DataTimeHelp::TimeDuration(a, b, 60), 60);
    // Thousands of years in seconds do not fit a 32-bit int; the result must stop at the ceiling
    // instead of wrapping round.
    EXPECT_EQ(DataTimeHelp::TimeDuration(engine::DateTime(), engine::DateTime(9999, 1, 1), 2147483647), 2147483647);
    ASSERT_TRUE(Enter(1));
    MusicSup* music = MusicSup::Inst();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->SceneASList.size(), 8u);
    music->Play3DEffect(static_cast<RoomId>(9));  // beyond the list: nothing, no crash
}

TEST_F(Buttons, MapListsTheMallsPlacesDoorEscalatorsAndCarPark) {
    // Starts from no shops, so that shops 1 and 2 are the open ones, shop 3 is next to build and
    // shop 10 is still locked.
    Mgr()->GetAllShopRoomData(-1).clear();
    OpenShops(2);
    ASSERT_TRUE(Enter(1));
    const auto* map = Vantor::ConsoleCommands::Find("map");
    ASSERT_NE(map, nullptr);
    const auto r = map->run({}, "");
    ASSERT_TRUE(r.ok) << r.text;
    // The texts include the column padding, so changing the map's column widths fails here just as
    // a wrong state does.
    for (const char* part : {"mall 1 (Chapter_1)", "1      ShopRoom  open       1", "2      ShopRoom  open       1",
                             "3      ShopRoom  buildable", "10     ShopRoom  locked", "-      Wc        locked",
                             "-      canteen   locked", "vending", "door (", "escalator 0 up", "escalator 2 down", "car park"})
        EXPECT_NE(r.text.find(part), std::string::npos) << part << "\n" << r.text;
    // The command can still be called outside a mall and must then report failure.
    engine::World::Get().LoadSceneNow("Jump");
    EXPECT_FALSE(map->run({}, "").ok);
}

// A room the player may build next shows its build sign's state on the map, facilities as shops:
// the first mall's toilets with four shops, the second mall's toilets with six and its food court
// with eight.
TEST_F(Buttons, MapShowsTheBuildSignOfEveryRoomThatCanBeBuilt) {
    struct Case {
        int chapter, shops;
        std::vector<std::string> buildable;
    };
    for (const Case& c : {Case{1, 4, {"Wc"}}, Case{2, 6, {"Wc"}}, Case{2, 8, {"Wc", "canteen"}}}) {
        SCOPED_TRACE("mall " + std::to_string(c.chapter) + ", " + std::to_string(c.shops) + " shops");
        // Gives each case a fresh fixture inside one test. The pair keeps the calls balanced,
        // because the framework runs its own SetUp before the body and its own TearDown after it.
        TearDown();
        SetUp();
        MakeCurrent(c.chapter);
        Mgr()->GetAllShopRoomData(-1).clear();
        OpenShops(c.shops);
        Mgr()->SetMallStar(1000, -1);
        ASSERT_TRUE(Enter(c.chapter));
        engine::World::Get().Step(1.0f);
        const auto r = Vantor::ConsoleCommands::Find("map")->run({}, "");
        ASSERT_TRUE(r.ok) << r.text;
        std::istringstream lines(r.text);
        std::vector<std::string> signed_;
        for (std::string l; std::getline(lines, l);) {
            // Splitting on white space ignores the padding: "-      Wc        buildable" gives
            // "-", "Wc" and "buildable". A line with fewer than three words leaves the state empty
            // and is skipped.
            std::istringstream words(l);
            std::string place, kind, state;
            words >> place >> kind >> state;
            if (state != "buildable") continue;
            EXPECT_NE(l.find("  build sign: "), std::string::npos) << l;
            // Shops that can be built need the sign text too, but only facilities are collected,
            // in the order the map prints them.
            if (kind != "ShopRoom") signed_.push_back(kind);
        }
        EXPECT_EQ(signed_, c.buildable) << r.text;
    }
}

// As a player runs it: the executable enters the first mall and the console's map shows it.
TEST(MallScenario, TheGameEntersMall1AndMapsIt) {
    const auto dir = test_support::FreshTestDir("mallscenario");
    // The temporary stream closes at the end of the statement, so the script is fully on disk
    // before the executable starts.
    std::ofstream(dir / "script.txt") << "wait 5\nmap\n";
    int status = 0;
    const std::string out = test_support::Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall --save-dir " + (dir / "save").string() +
                                                    " --script " + (dir / "script.txt").string(), status);
    EXPECT_EQ(status, 0) << out;
    for (const char* part : {"chapter set-up 1: ChapterSceneColl", "chapter set-up 25: box rewards", "scene Chapter_1",
                             "1      ShopRoom  open", "2      ShopRoom  buildable", "-      Wc", "-      canteen",
                             "vending", "car park"})
        EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;
    EXPECT_EQ(out.find("layout: missing"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

TEST(MallScenario, AMissingMallSceneEndsTheRunWithItsName) {
    const auto dir = test_support::FreshTestDir("mallscenario");
    // Works on a copy, so removing a scene leaves the built data whole for other tests.
    std::filesystem::copy(std::string(IDLEMALL_BINARY_DIR) + "/data", dir / "data", std::filesystem::copy_options::recursive);
    std::filesystem::remove(dir / "data" / "Scenes" / "Chapter_1.json");
    int status = 0;
    const std::string out = test_support::Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall --data-dir " + (dir / "data").string() +
                                                    " --save-dir " + (dir / "save").string() + " --minutes 1", status);
    EXPECT_NE(status, 0) << out;
    EXPECT_NE(out.find("the scene \"Chapter_1\" cannot be loaded"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// A save whose current mall is 2, written where the executable reads it.
void WriteMall2Save(const std::filesystem::path& saveDir) {
    std::filesystem::create_directories(saveDir);
    Vantor::PlayerData data;
    data.Init();
    // The mall's record is added before it is made current, and both fields that name the current
    // mall are set to 2 so they agree.
    data.AddChapter(2);
    data.curChapter = 2;
    data.moduleRequest->curChapterID = 2;
    // A failed assertion here leaves only this helper; the calling test is marked as failed but
    // runs on.
    ASSERT_TRUE(BinarySerializHelp::WriteFileByBinary((saveDir / "PlayerData.data").string(), &data));
}

// GoogleTest does not allow TEST and TEST_F in one suite, and MallScenario already uses TEST, so
// the fixture test needs a suite name of its own.
class MallScenarioSave : public MallSceneTest {};

TEST_F(MallScenarioSave, ASaveInMall2EntersChapter2AndFallsBackToMall1WhenItsSceneIsMissing) {
    WriteMall2Save(dir / "save");
    std::ofstream(dir / "script.txt") << "wait 5\nmap\n";
    const std::string exe = std::string(IDLEMALL_BINARY_DIR) + "/idlemall";
    int status = 0;
    std::string out = test_support::Shell(exe + " --save-dir " + (dir / "save").string() + " --script " + (dir / "script.txt").string(), status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("mall 2 (Chapter_2)"), std::string::npos) << out;
    EXPECT_NE(out.find("chapter set-up 17: BG1"), std::string::npos) << out;
    EXPECT_EQ(out.find("layout: missing"), std::string::npos) << out;

    std::filesystem::copy(ShippedData(), dir / "data", std::filesystem::copy_options::recursive);
    std::filesystem::remove(dir / "data" / "Scenes" / "Chapter_2.json");
    // The first run may have changed its save, so the second starts from a newly written one.
    std::filesystem::remove_all(dir / "save");
    WriteMall2Save(dir / "save");
    out = test_support::Shell(exe + " --data-dir " + (dir / "data").string() + " --save-dir " + (dir / "save").string() +
                                  " --script " + (dir / "script.txt").string(), status);
    // Unlike a missing first mall, a missing second mall does not end the run: it exits normally,
    // and the map shows mall 1.
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("scene Chapter_2 is missing: the game goes to mall 1"), std::string::npos) << out;
    EXPECT_NE(out.find("mall 1 (Chapter_1)"), std::string::npos) << out;
}

}  // namespace
