// Calls made in play reach the real screens and managers, not a stand-in's record: a few minutes
// of a player's play with the screens used, a rename seen in the open ranking list, the map's
// switch into the second mall, and a bought room whose build sign the scene lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "mall/events/StandInCalls.h"
#include "player/PlayerDataMgr.h"
#include "support/BootedGame.h"
#include "debug/InputTestMgr.h"

namespace {

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// A player with gold, stars and gems for anything the screens offer (chapter 2 and the ranking
// included), and customers coming.
class RichPlayer : public test_support::PlayingGame {
protected:
    void PrepareSave(Vantor::PlayerDataMgr& mgr) override {
        mgr.SetGold(engine::BigInteger::Parse("100000000000000000000"), false, -1);
        mgr.SetMallStar(500, -1);
        mgr.SetJewel(500, false);
    }
    void SetUp() override {
        PlayingGame::SetUp();
        if (HasFatalFailure()) return;
        InputTestMgr::Inst()->CreatAi = true;
    }
    // Presses a widget of a shown panel; fails the test when the press did not land.
    void Press(const std::string& panel, const std::string& widget) {
        const std::string out = Run("press " + panel + " " + widget);
        EXPECT_TRUE(Has(out, ": done")) << out;
    }
    // Names and sets the player's mall through the ranking button (a new player has no name).
    void NameTheMall(const std::string& name) {
        Press("MainMenuPanel", "Ranking_btn");
        ASSERT_TRUE(Has(Run("panels"), "RenamePanel")) << Run("panels");
        Run("type RenamePanel ReanmeInput_inputField " + name);
        Press("RenamePanel", "Rename_Btn");
        ASSERT_TRUE(Has(Run("panels"), "RankingListPanel")) << Run("panels");
    }
    std::vector<std::string> Recorded() const { return StandInCalls::calls; }
};

TEST_F(RichPlayer, AFewMinutesOfPlayWithTheScreensUsedRecordNothing) {
    // A shop upgraded on its panel.
    Run("tap ShopRoom0");
    Press("StoreRoomPanel", "UpRoom_Nbtn");
    Press("StoreRoomPanel", "Close_btn");
    // Each HUD screen opened and closed.
    const struct {
        const char* button;
        const char* panel;
        const char* close;
    } screens[] = {
        {"Science_btn", "MallSkillPanel", "CloseBtn_Btn"},   {"Task_btn", "QuestPanel", "Close_btn"},
        {"forms_btn", "MallManagtPanel", "CloseBtn_Btn"},    {"Map_btn", "ChapterMapPanel", "CloseBtn_Btn"},
        {"Card_Btn", "CardCollectionPanel", "close_btn"},    {"Setting_Btn", "SettingPanel", "BgCloseBtn"},
        {"DoubleIncome_Btn", "DualIncomePanel", "Close_btn"}, {"JewelShop_Btn", "StorePanel", "Close_btn"},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.button);
        Press("MainMenuPanel", s.button);
        Run("wait 1");
        ASSERT_TRUE(Has(Run("panels"), s.panel)) << Run("panels");
        Press(s.panel, s.close);
        Run("wait 1");
    }
    NameTheMall("Corner");
    Press("RankingListPanel", "close_btn");
    Run("wait 180");
    EXPECT_GT(Run("agents").size(), 0u);
    EXPECT_EQ(Run("stand-ins"), "stand-ins: none");
    EXPECT_EQ(Recorded(), std::vector<std::string>{});
}

TEST_F(RichPlayer, ARenameShowsInTheOpenRankingList) {
    NameTheMall("Corner");
    Run("wait 1");  // the list fills its rows, the player's among them
    ASSERT_TRUE(Has(Run("show RankingListPanel"), "Corner")) << Run("show RankingListPanel");
    Press("RankingListPanel", "change_btn");
    ASSERT_TRUE(Has(Run("panels"), "RenamePanel"));
    Run("type RenamePanel ReanmeInput_inputField Harbour");
    Press("RenamePanel", "Rename_NBtn");
    const std::string shown = Run("panels");
    EXPECT_FALSE(Has(shown, "RenamePanel")) << shown;
    ASSERT_TRUE(Has(shown, "RankingListPanel")) << shown;
    const std::string list = Run("show RankingListPanel");
    EXPECT_FALSE(Has(list, "Corner")) << "the open list keeps no old name\n" << list;
    EXPECT_TRUE(Has(list, "name_Text: Harbour")) << list;
    EXPECT_EQ(Vantor::PlayerDataMgr::Inst()->GetPlayerName(), "Harbour");
    EXPECT_EQ(Recorded(), std::vector<std::string>{});
}

TEST_F(RichPlayer, TheMapsSwitchIntoTheSecondMallRecordsNothing) {
    Press("MainMenuPanel", "Map_btn");
    Press("ChapterMapPanel", "Unlock_Btn");
    Run("wait 15");
    ASSERT_TRUE(Has(Run("status"), "scene Chapter_2")) << Run("status");
    EXPECT_EQ(Run("stand-ins"), "stand-ins: none");
    EXPECT_EQ(Recorded(), std::vector<std::string>{});
}

TEST_F(RichPlayer, ABoughtRoomWhoseBuildSignIsMissingIsReportedNotRecorded) {
    engine::LogCapture log;
    // A queue from a save naming a shop the mall does not have.
    Vantor::PlayerDataMgr::Inst()->GetBackupUnlockID().push_back(99);
    Press("MainMenuPanel", "forms_btn");
    Press("MallManagtPanel", "CloseBtn_Btn");
    Run("wait 1");
    EXPECT_EQ(log.Count("layout: missing node ShopRoom98 build sign"), 1u);
    EXPECT_EQ(Recorded(), std::vector<std::string>{});
}

}  // namespace
