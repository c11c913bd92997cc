// The mall-management screen from the HUD: tabs, the building list's purchases and the queue
// that StepBuildPanel builds one room every 3 seconds.
#include "support/BootedGame.h"
#include "support/ProcessState.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameApp.h"
#include "debug/InputTestMgr.h"
#include "engine/Clock.h"
#include "support/RestartGame.h"
#include "framework/ui/UIMgr.h"
#include "mall/events/StandInCalls.h"
#include "player/ChapterData.h"
#include "player/MallEventRecords.h"
#include "player/PlayerDataMgr.h"
#include "ui/hud/MallStarPanel.h"
#include "ui/hud/manage/MallManagtPanel.h"

namespace {

class ManageTest : public test_support::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        if (HasFatalFailure()) return;
        Run("wait 10");
    }
    static bool Has(const std::string& out, const std::string& what) { return out.find(what) != std::string::npos; }
    static Vantor::PlayerDataMgr* Mgr() { return Vantor::PlayerDataMgr::Inst(); }
    static void Give(int64_t gold, int stars) {
        Mgr()->SetGold(engine::BigInteger(gold) - Mgr()->GetCurGold(-1), false, -1);
        Mgr()->GetChapterData(Mgr()->GetGameChaperId())->mallStar = stars;
    }
    // The line of `map` for place n.
    std::string Place(int n) {
        const std::string map = "\n" + Run("map");
        const std::string key = "\n" + std::to_string(n) + " ";
        const size_t at = map.find(key);
        return at == std::string::npos ? "" : map.substr(at + 1, map.find('\n', at + 1) - at - 1);
    }
    // What `show` says of one widget: the line naming it.
    std::string Line(const std::string& shown, const std::string& widget) {
        const size_t at = shown.find(widget);
        if (at == std::string::npos) return "";
        const size_t b = shown.rfind('\n', at) + 1;
        return shown.substr(b, shown.find('\n', at) - b);
    }
};

}  // namespace

TEST_F(ManageTest, BuyingQueuesRoomsAndClosingBuildsOneEveryThreeSeconds) {
    Mgr()->GetBackupUnlockID().clear();
    Give(400, 3);
    Run("press MainMenuPanel forms_btn");
    ASSERT_TRUE(Has(Run("panels"), "MallManagtPanel")) << Run("panels");
    auto* panel = Vantor::UIMgr::Inst()->GetUIByAllUIDic<MallManagtPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->index, 0) << "the first opening shows the building list";
    // Too little gold: the greyed button still takes the press, and nothing is bought.
    Run("press MallManagtPanel UnlockBtn");  // the first row's button: room 1 is built already
    panel->buildingPanel.itemList.at(1).Buy();
    EXPECT_TRUE(Mgr()->GetBackupUnlockID().empty());
    EXPECT_EQ(Mgr()->GetCurGold(-1), engine::BigInteger(400));
    Give(520 + 48690, 10);
    panel->buildingPanel.RefreshItem();
    EXPECT_TRUE(panel->buildingPanel.itemList.at(1).Buy());
    EXPECT_FALSE(panel->buildingPanel.itemList.at(1).Buy()) << "a queued room is not sold twice";
    EXPECT_TRUE(panel->buildingPanel.itemList.at(2).Buy()) << "a bought room unlocks the next row";
    EXPECT_EQ(Mgr()->GetCurGold(-1), engine::BigInteger(0));
    EXPECT_EQ(Mgr()->GetMallStar(-1), 14) << "each room adds its stars";
    ASSERT_EQ(Mgr()->GetBackupUnlockID(), (std::vector<int32_t>{2, 3}));
    StandInCalls::calls.clear();
    Run("press MallManagtPanel CloseBtn_Btn");
    Run("wait 0.1");
    EXPECT_EQ(Mgr()->GetBackupUnlockID(), (std::vector<int32_t>{3})) << "the first at once";
    Run("wait 2.5");
    EXPECT_EQ(Mgr()->GetBackupUnlockID().size(), 1u) << "the second waits 3 s";
    Run("wait 0.6");
    EXPECT_TRUE(Mgr()->GetBackupUnlockID().empty());
    Run("wait 3.1");
    EXPECT_FALSE(Has(Run("panels"), "StepBuildPanel")) << "hidden once the queue is empty";
}

TEST_F(ManageTest, ReopeningFromTheHudShowsTheLastTab) {
    Run("press MainMenuPanel forms_btn");
    Run("toggle MallManagtPanel Toggle2_toggle on");
    auto* panel = Vantor::UIMgr::Inst()->GetUIByAllUIDic<MallManagtPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->index, 1);
    const std::string data = Run("show MallManagtPanel");
    EXPECT_TRUE(Has(data, "income_Text")) << data;
    EXPECT_FALSE(Has(data, "UnlockGoldText")) << "only one view at a time";
    Run("press MallManagtPanel CloseBtn_Btn");
    Run("press MainMenuPanel forms_btn");
    EXPECT_EQ(panel->index, 1);
    EXPECT_TRUE(Has(Run("show MallManagtPanel"), "income_Text"));
}

TEST_F(ManageTest, ReviewsShowTheGoodShareNewestFirst) {
    auto& list = Mgr()->GetEvaluationSaveList(-1);
    list.clear();
    Run("open MallManagtPanel index=2");
    EXPECT_TRUE(Has(Run("show MallManagtPanel"), "0%)")) << Run("show MallManagtPanel");
    Run("press MallManagtPanel CloseBtn_Btn");
    list.clear();  // the mall's customers may have written some meanwhile
    for (bool good : {true, false}) {
        auto e = std::make_shared<Vantor::EvaluationSave>();
        e->id = 3;
        e->ContentIndex = 2;
        e->goodReview = good;
        list.push_back(e);
    }
    Run("open MallManagtPanel index=2");
    const std::string shown = Run("show MallManagtPanel");
    EXPECT_TRUE(Has(shown, "50%)")) << shown;
    size_t rows = 0;
    // Each row's button is named by its row.
    for (size_t at = shown.find("/CBtn (interactable"); at != std::string::npos; at = shown.find("/CBtn (interactable", at + 1)) ++rows;
    EXPECT_EQ(rows, 2u) << "one row per review";
    const bool before = Mgr()->data->DialogueDisplay;
    Run("press MallManagtPanel DialogueDisplay_btn");
    EXPECT_EQ(Mgr()->data->DialogueDisplay, !before);
}

TEST_F(ManageTest, TheStarScreenReadsTheNextChaptersRequirement) {
    Give(0, 75);
    Run("press TopmostPanel StarBg_btn");
    const std::string shown = Run("show MallStarPanel");
    EXPECT_TRUE(Has(shown, "75<color=#FFFFFF>/150</color>")) << shown;
    EXPECT_TRUE(Has(shown, "50%")) << shown;
}

// The building list's row button charges the room's price once; closing the list builds it, and
// the mall shows it open, for nothing more.
TEST_F(ManageTest, ARoomBoughtInTheListIsBuiltForThePricePaidOnce) {
    Mgr()->GetBackupUnlockID().clear();
    Give(3000, 10);
    Run("press MainMenuPanel forms_btn");
    // Ten rows share the name of their button: each is named by its row.
    EXPECT_TRUE(Has(Run("show MallManagtPanel"), "[button] item1/UnlockBtn")) << Run("show MallManagtPanel");
    ASSERT_TRUE(Has(Run("press MallManagtPanel item1/UnlockBtn"), "done"));
    EXPECT_EQ(Mgr()->GetCurGold(-1), engine::BigInteger(3000 - 520));
    EXPECT_TRUE(Has(Place(2), "buildable")) << Place(2);
    Run("press MallManagtPanel CloseBtn_Btn");
    Run("wait 4");
    EXPECT_TRUE(Has(Place(2), "open")) << Place(2);
    EXPECT_EQ(Mgr()->GetCurGold(-1), engine::BigInteger(2480)) << "charged once";
    EXPECT_FALSE(Has(Run("panels"), "StepBuildPanel"));
    EXPECT_TRUE(Mgr()->GetBackupUnlockID().empty());
}

// Bought, and the game closed before the list was: after the restart the room is still bought
// (its sign reads free) and the next closing of the list builds it without a second charge.
TEST_F(ManageTest, ARoomBoughtBeforeARestartIsBuiltWithoutASecondCharge) {
    Mgr()->GetBackupUnlockID().clear();
    Give(3000, 10);
    Run("press MainMenuPanel forms_btn");
    ASSERT_TRUE(Has(Run("press MallManagtPanel item1/UnlockBtn"), "done"));
    test_support::RestartGame(app, save, 5);
    Run("wait 10");
    EXPECT_TRUE(Has(Place(2), "buildable  -  build sign: ready")) << Place(2);
    EXPECT_EQ(Mgr()->GetCurGold(-1), engine::BigInteger(2480));
    Run("press MainMenuPanel forms_btn");
    EXPECT_FALSE(Has(Run("show MallManagtPanel"), "[button] item1/UnlockBtn")) << "not offered again\n" << Run("show MallManagtPanel");
    Run("press MallManagtPanel CloseBtn_Btn");
    Run("wait 4");
    EXPECT_TRUE(Has(Place(2), "open")) << Place(2);
    EXPECT_EQ(Mgr()->GetCurGold(-1), engine::BigInteger(2480)) << "nothing charged again";
    engine::Clock::UseSystem();
}

// A queued room whose sign cannot come yet (the room before it is not built) stays bought
// instead of being dropped.
TEST_F(ManageTest, ABoughtRoomThatCannotBeBuiltYetStaysBought) {
    Mgr()->GetBackupUnlockID().assign({3});  // room 3 without room 2: its sign never comes
    Run("press MainMenuPanel forms_btn");
    Run("press MallManagtPanel CloseBtn_Btn");
    Run("wait 4");
    EXPECT_FALSE(Has(Run("panels"), "StepBuildPanel"));
    EXPECT_EQ(Mgr()->GetBackupUnlockID(), (std::vector<int32_t>{3})) << "kept for later";
    EXPECT_TRUE(Has(Place(3), "locked")) << Place(3);
}

// The statistics read the running mall: the customers inside the shops over their places, the
// customers turned away, and the crowding grade of a full mall.
TEST_F(ManageTest, StatisticsReadTheRunningMall) {
    InputTestMgr::Inst()->CreatAi = true;
    Run("press MainMenuPanel forms_btn");
    std::string shown, place;
    // Customers come in; the tab shown afresh reads them as the mall's map does.
    for (int i = 0; i < 240; ++i) {
        Run("wait 1");
        Run("toggle MallManagtPanel Toggle1_toggle on");
        Run("toggle MallManagtPanel Toggle2_toggle on");
        shown = Run("show MallManagtPanel");
        place = Place(1);
        if (Has(place, "customers 3/3")) break;
    }
    ASSERT_TRUE(Has(place, "customers 3/3")) << place;
    EXPECT_TRUE(Has(shown, "dataNum1_Text: 3/3")) << shown;
    EXPECT_TRUE(Has(Line(shown, "data1_Nbtn"), "gray")) << "every place taken: " << shown;
    // Turned-away customers: one shop cannot take them all.
    int lost = 0;
    for (int i = 0; i < 12 && lost == 0; ++i) {
        Run("wait 10");
        Run("toggle MallManagtPanel Toggle1_toggle on");
        Run("toggle MallManagtPanel Toggle2_toggle on");
        shown = Run("show MallManagtPanel");
        const std::string l = Line(shown, "dataNum4_Text: ");
        lost = std::atoi(l.substr(l.find(": ") + 2).c_str());
    }
    EXPECT_GT(lost, 0) << shown;
    EXPECT_TRUE(Has(Line(shown, "dataNum4_Text"), "/min")) << shown;
}

// Rows not for sale, whatever the purse and the stars: a built shop (it would be paid and
// queued a second time), a bought one waiting to be built, and one behind a shop not yet built
// (its build sign cannot come, so it would stay paid and unbuilt). Each refusal takes nothing.
TEST_F(ManageTest, BuiltQueuedAndLockedRowsAreNotSoldEvenWithGoldAndStarsEnough) {
    Mgr()->GetBackupUnlockID().assign({2});  // shop 2 bought, not built
    Give(int64_t{1000000000}, 1000);
    Run("press MainMenuPanel forms_btn");
    auto* panel = Vantor::UIMgr::Inst()->GetUIByAllUIDic<MallManagtPanel>();
    ASSERT_NE(panel, nullptr);
    struct Case {
        int row;
        const char* what;
    } cases[] = {{0, "built"}, {1, "queued"}, {3, "behind shop 3, not built"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(panel->buildingPanel.itemList.at(static_cast<size_t>(c.row)).Buy());
        EXPECT_EQ(Mgr()->GetCurGold(-1), engine::BigInteger(int64_t{1000000000}));
        EXPECT_EQ(Mgr()->GetMallStar(-1), 1000);
        EXPECT_EQ(Mgr()->GetBackupUnlockID(), (std::vector<int32_t>{2}));
    }
    EXPECT_TRUE(panel->buildingPanel.itemList.at(2).Buy()) << "the row after the queued one is for sale";
}
