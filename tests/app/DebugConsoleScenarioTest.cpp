// The debug console tried as a new user would, through the executable and a script: open it,
// filter the log, read a stack trace and the memory figures, add gold. A release run has none.
#include "tests/support/TestPaths.h"
#include <sys/wait.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/ScratchDir.h"
#include "tests/support/Shell.h"

namespace {

std::string RunScript(const std::string& flags, const std::string& script, int& status) {
    const auto dir = test_support::FreshTestDir("debug-scenario");
    std::ofstream(dir / "s.txt") << script;
    const std::string exe = std::string(IDLEMALL_BINARY_DIR) + "/idlemall";
    std::string out = test_support::Shell("\"" + exe + "\" " + flags + " --save-dir \"" + (dir / "save").string() +
                                              "\" --script \"" + (dir / "s.txt").string() + "\" 2>/dev/null",
                                          status);
    std::filesystem::remove_all(dir);
    return out;
}

}  // namespace

TEST(DebugConsoleScenario, ADebugRunOpensFiltersTracesMeasuresAndAddsGold) {
    int status = 0;
    const std::string out = RunScript("--debug",
                                      "wait 5\n"
                                      "panels\n"
                                      "press LogPanel SmallPanel\n"
                                      "type LogPanel m_filterInput LogMgr\n"
                                      "show LogPanel\n"
                                      "press LogPanel LogRow_0\n"
                                      "show LogPanel\n"
                                      "press LogPanel ProfilerBtn\n"
                                      "show LogPanel\n"
                                      "status\n"
                                      "press LogPanel DevelopBtn\n"
                                      "press LogPanel 加金币\n"
                                      "status\n",
                                      status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("2: TopmostPanel MainMenuPanel LogPanel"), std::string::npos) << out;
    // Filtered to the one start-up line that names the log switch.
    EXPECT_NE(out.find("[button] LogRow_0 \"<color=white>启动步骤 1/16：LogMgr</color>\""), std::string::npos) << out;
    EXPECT_EQ(out.find("LogRow_1 "), std::string::npos) << out;
    EXPECT_NE(out.find("m_detailText: <color=white>"), std::string::npos) << "the row's stack trace";
    EXPECT_NE(out.find("GameStarter"), std::string::npos) << out;
    EXPECT_NE(out.find("Total Allocated Memory:      "), std::string::npos) << out;
    EXPECT_NE(out.find(" MB"), std::string::npos) << out;
    const size_t first = out.find("10: time"), second = out.find("13: time");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    auto gold = [&](size_t at) {
        const size_t g = out.find("gold ", at);
        return std::stoll(out.substr(g + 5, out.find('\n', g) - g - 5));
    };
    EXPECT_EQ(gold(second), gold(first) * 10) << out;
}

TEST(DebugConsoleScenario, APlayersRunHasNoConsoleAndNoDeveloperButtons) {
    int status = 0;
    // No flag: the shipped settings are a player's.
    const std::string out = RunScript("", "wait 5\npanels\nshow LogPanel\npress LogPanel 加金币\ntouches 4\npanels\n", status);
    // The show and the press find no console: failed lines, which the run's status reports.
    ASSERT_EQ(WEXITSTATUS(status), 1) << out;
    // A new player's first screen is the tutorial's overlay, and nothing of the console.
    EXPECT_NE(out.find("2: GameGuidePanel\n"), std::string::npos) << "the tutorial only" << out;
    EXPECT_NE(out.find("3: show: no shown panel named 'LogPanel'"), std::string::npos) << out;
    EXPECT_NE(out.find("4: press LogPanel 加金币: no such panel is shown"), std::string::npos) << out;
    EXPECT_NE(out.find("6: GameGuidePanel\n"), std::string::npos) << out;
}
