/*
 * Drives the game's text console against a booted game and checks both its answers and its
 * effects. Most checks pass one line to Run and search the text that comes back. Where more is
 * needed, a test builds its own Console on the same app, to see the result of Execute, its ok
 * flag, a whole script run or the problems CheckScript finds. The panel test also asks the
 * IScreens service directly, so the console's view and the game's view are compared.
 */
#include "support/BootedGame.h"
#include "support/ProcessState.h"
#include <sstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameApp.h"
#include "ui/IScreens.h"
#include "ui/PanelScreens.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// Adds nothing of its own: Run, app and save, used by the tests below, come from the base fixture.
class ConsoleTest : public test_support::BootedGame {};

}  // namespace

TEST_F(ConsoleTest, BadCommandsAndNamesGiveOneLineAndTheGameGoesOn) {
    struct Case {
        const char* line;
        const char* expect;
    };
    // A negative wait gets the same answer as a missing number, so "wait -3" is refused and not
    // treated as zero.
    for (Case c : {Case{"fly away", "unknown command 'fly'"}, Case{"wait", "wait: needs a number of seconds"},
                   Case{"wait -3", "wait: needs a number of seconds"}, Case{"tap", "tap: needs an object name"},
                   Case{"tap NoSuchThing", "tap: no active object named 'NoSuchThing'"},
                   Case{"press OnlyPanel", "press: needs a panel and a widget"},
                   Case{"show NoPanel", "show: no shown panel named 'NoPanel'"},
                   Case{"toggle A b maybe", "toggle: needs on or off"}}) {
        std::string out = Run(c.line);
        // Even a trailing newline fails this.
        EXPECT_EQ(out.find('\n'), std::string::npos) << c.line;
        EXPECT_NE(out.find(c.expect), std::string::npos) << c.line << " -> " << out;
    }
    Console c(*app);
    std::string out;
    // The result tells the caller whether to go on reading lines: false after quit, true after a
    // comment.
    EXPECT_FALSE(c.Execute("quit", out));
    EXPECT_TRUE(c.Execute("# a comment", out));
    EXPECT_TRUE(out.empty());
}

TEST_F(ConsoleTest, WaitLetsGameTimePass) {
    double before = engine::Time::timeAsDouble();
    std::string out = Run("wait 2.5");
    EXPECT_NEAR(engine::Time::timeAsDouble() - before, 2.5, 1.0 / 60);
    // The prefix matches seconds 00 to 09, so start-up plus the 2.5 seconds must stay under ten.
    EXPECT_NE(out.find("time 0:00:0"), std::string::npos) << out;
}

TEST_F(ConsoleTest, ScriptsReportTheLineNumberOfEachOutput) {
    auto path = save / "script.txt";
    // An ofstream does not create missing folders, so this has to come first.
    std::filesystem::create_directories(save);
    // The unnamed stream closes at the end of the statement, so the text is on disk before
    // RunScript reads it.
    std::ofstream(path) << "wait 1\nbogus\n\nquit\nwait 100\n";
    // RunScript prints its answers and returns only a bool, so the capture must start before the
    // call.
    testing::internal::CaptureStdout();
    Console c(*app);
    EXPECT_FALSE(c.RunScript(path.string())) << "a failed line fails the script";
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("2: unknown command 'bogus'"), std::string::npos) << printed;
    // Running the fifth line, "wait 100", would have put the clock past 100.
    EXPECT_LT(engine::Time::timeAsDouble(), 10);  // stopped at quit
}

// The whole file is checked before the game starts: unknown commands and lines that do not fit
// their usage, each with its line number.
TEST_F(ConsoleTest, ScriptsAreCheckedBeforeTheyRun) {
    Console c(*app);
    // The check looks at form only: "Some Object", P and W need not exist, and a tap name may
    // contain a space.
    std::istringstream good("# a comment\nwait 1\ntap Some Object\nhelp\nhelp wait\ntoggle P W on\nquit\n");
    EXPECT_TRUE(Console::CheckScript(good).empty());
    std::istringstream bad("wait\nwait soon\nbogus 1\ntoggle P W maybe\nstatus now\ntap\n");
    auto problems = Console::CheckScript(bad);
    // An assert, because the lines below index up to problems[5].
    ASSERT_EQ(problems.size(), 6u);
    EXPECT_EQ(problems[0], "1: usage: wait SECONDS");
    EXPECT_NE(problems[1].find("2: wait: 'soon' is not a number"), std::string::npos) << problems[1];
    EXPECT_EQ(problems[2], "3: unknown command 'bogus' (try help)");
    EXPECT_EQ(problems[3], "4: usage: toggle PANEL WIDGET on|off");
    EXPECT_EQ(problems[4], "5: usage: status");
    EXPECT_EQ(problems[5], "6: usage: tap OBJECT");
}

TEST_F(ConsoleTest, StandInsAndObjectsAreListed) {
    Console c(*app);
    std::string out;
    bool ok = false;
    c.Execute("stand-ins", out, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(out.find("IScreens\n"), std::string::npos) << "built panels open through the panel manager";
    // The screens are served before their panels exist; the chapter's managers once it loads.
    for (const char* served : {"IMainMenuPanel", "ITopmostPanel", "IStoreHud", "IQuestPanel", "IOfflineEarningsPanel",
                               "IShutdownGamePanel", "ITopUpBtn", "IScreenServices"})
        EXPECT_EQ(out.find(served), std::string::npos) << served << "\n" << out;
    EXPECT_NE(out.find("IRoomMgrController"), std::string::npos) << "the loading screen has no mall\n" << out;
    // Ten seconds of game time let the chapter load, which empties the list.
    Run("wait 10");
    c.Execute("stand-ins", out, ok);
    // Exact equality on a reused string: Execute must replace the earlier listing, not append to
    // it.
    EXPECT_EQ(out, "stand-ins: none");
    c.Execute("objects", out, ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(out.empty());
}

// A built panel opens through the panel manager; one not built yet still goes to the recorder.
TEST_F(ConsoleTest, PanelsOpenByNameThroughThePanelManager) {
    Run("wait 3");
    EXPECT_NE(Run("open NoSuchPanel").find("no built panel named 'NoSuchPanel'"), std::string::npos);
    EXPECT_NE(Run("open TipsPanel").find("opened TipsPanel"), std::string::npos);
    EXPECT_NE(Run("panels").find("TipsPanel"), std::string::npos);
    IScreens& screens = Vantor::Served<IScreens>::Get();
    EXPECT_TRUE(screens.CheckUIisShow("TipsPanel"));
    EXPECT_TRUE(screens.Exists("TipsPanel"));
    screens.HideUI("TipsPanel");
    EXPECT_FALSE(screens.CheckUIisShow("TipsPanel"));
    // ShowUI accepts a name with no built panel and reports it as shown, yet the panels command
    // leaves it out.
    screens.ShowUI("SomeFuturePanel", std::make_shared<PanelTextData>("Id=3"));
    EXPECT_TRUE(screens.CheckUIisShow("SomeFuturePanel")) << "recorded by the stand-in";
    EXPECT_EQ(Run("panels").find("SomeFuturePanel"), std::string::npos);
    // Field picks a value out of key=value pairs split by spaces; an absent key gives an empty
    // string.
    EXPECT_EQ(PanelTextData("Id=3 Kind=Gold").Field("Kind"), "Gold");
    EXPECT_EQ(PanelTextData("Id=3").Field("Kind"), "");
}
