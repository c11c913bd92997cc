// The rename screen: the input rule on a table of strings, and naming the mall from the HUD.
#include "support/BootedGame.h"
#include "support/ProcessState.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameApp.h"
#include "framework/ui/UIMgr.h"
#include "player/ChapterData.h"
#include "player/PlayerDataMgr.h"
#include "ui/hud/MainMenuPanel.h"
#include "ui/hud/prompts/RenameRules.h"

// Checks the name filter twice: directly on a table of strings, without booting a game, and then
// through the rename screen of a running one. The second test types into the input field, reads
// back what the field shows and confirms, so it covers the path from typed text to stored player
// name.
TEST(RenameRules, StripsTheFourClassesAndKeepsTheRest) {
    struct Case {
        const char* what;
        std::string in, out;
    };
    const Case cases[] = {
        {"plain", "Sunny Mall", "Sunny Mall"},
        {"Chinese", "阳光商场", "阳光商场"},
        {"emoji only", "\U0001F600\U0001F389", ""},
        {"emoji inside", "Mall\U0001F6CD\uFE0F1", "Mall\uFE0F1"},
        {"private use", "A\uE000B", "AB"},
        {"unassigned", "A\u0378B\uFFFEC", "ABC"},
        {"dingbats", "\u2702x\u2764\u27B0\u27B1", "x\u27B1"},
        {"just outside the dingbats", "\u2701\u27BF", "\u2701\u27BF"},
        {"controls are not among the classes", "a\tb\x01", "a\tb\x01"},
        {"bytes that are not UTF-8", std::string("ok\xff\xc3", 4), "ok"},
    };
    for (const auto& c : cases) EXPECT_EQ(RenameRules::Strip(c.in), c.out) << c.what;
}

namespace {

class RenameTest : public test_support::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        if (HasFatalFailure()) return;
        Run("wait 10");
    }
};

}  // namespace

TEST_F(RenameTest, AnEmptyNameOpensTheRenameScreenFromTheRanking) {
    auto* mgr = Vantor::PlayerDataMgr::Inst();
    mgr->GetChapterData(mgr->GetGameChaperId())->mallStar = 200;
    // The stars were written straight into the chapter record, so the ranking check is run by hand
    // before its button is pressed.
    Vantor::UIMgr::Inst()->GetUIByAllUIDic<MainMenuPanel>()->CheckRanking();
    ASSERT_TRUE(mgr->GetPlayerName().empty());
    Run("press MainMenuPanel Ranking_btn");
    ASSERT_NE(Run("panels").find("RenamePanel"), std::string::npos) << Run("panels");
    Run("type RenamePanel ReanmeInput_inputField \U0001F600\U0001F600");
    Run("press RenamePanel Rename_Btn");
    EXPECT_TRUE(mgr->GetPlayerName().empty()) << "a name made only of emoji cannot be stored";
    Run("type RenamePanel ReanmeInput_inputField Star\U0001F31F Mall");
    // Searching with the quotes included demands the whole text: the emoji is already gone from
    // the field before the confirming press.
    EXPECT_NE(Run("show RenamePanel").find("\"Star Mall\""), std::string::npos) << Run("show RenamePanel");
    Run("press RenamePanel Rename_Btn");
    EXPECT_EQ(mgr->GetPlayerName(), "Star Mall");
    EXPECT_EQ(Run("panels").find("RenamePanel"), std::string::npos);
}
