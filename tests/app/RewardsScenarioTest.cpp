// The reward screens as a new player meets them through the console: ten minutes of play, then
// away for three hours (in the background, or quit with the clock moved on) and the offline
// earnings on the return, paid once; the clock set back pays nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/ScratchDir.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;
using test_support::AnswerLine;
using test_support::Has;

// --awake: the hang-up screen (a hundredth of the speed) would stretch the waits a hundredfold.
std::string RunGame(const fs::path& dir, const std::string& script, const std::string& extra = "") {
    return test_support::RunScript(dir, script, "--debug --awake --seed 3 --no-analytics " + extra);
}

// The gold of each status line of the output, in order.
std::vector<long long> Golds(const std::string& out) {
    std::vector<long long> g;
    std::regex re("gold ([0-9]+)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), re); it != std::sregex_iterator(); ++it)
        g.push_back(std::stoll((*it)[1]));
    return g;
}

TEST(RewardsScenario, BackgroundThreeHoursOffersTheOfflineEarningsAndPaysThemOnce) {
    const fs::path dir = test_support::FreshTestDir("rewards-background");
    const std::string out = RunGame(dir,
                                    "wait 600\n"
                                    "background 10800\n"
                                    "panels\n"
                                    "show OfflineEarningsPanel\n"
                                    "status\n"
                                    "press OfflineEarningsPanel Continue_btn\n"
                                    "status\n"
                                    "background 60\n"
                                    "panels\n");
    EXPECT_TRUE(Has(out, "background: away 10800 s, back")) << out;
    EXPECT_TRUE(Has(AnswerLine(out, 3), "OfflineEarningsPanel")) << out;
    EXPECT_TRUE(Has(out, "Revenue_Text")) << out;
    const std::vector<long long> g = Golds(out);
    ASSERT_GE(g.size(), 2u) << out;
    EXPECT_GT(g[g.size() - 1], g[g.size() - 2]) << "continue paid the earnings";
    // A minute away is too short to offer anything again.
    EXPECT_FALSE(Has(AnswerLine(out, 9), "OfflineEarningsPanel")) << out;
    fs::remove_all(dir);
}

TEST(RewardsScenario, QuitThenTheClockMovedOnOrBack) {
    const fs::path dir = test_support::FreshTestDir("rewards-restart");
    RunGame(dir, "wait 600\n");  // quitting stamps the time away
    const std::string later = RunGame(dir, "wait 6\npanels\n", "--clock-offset 10800");
    EXPECT_TRUE(Has(AnswerLine(later, 2), "OfflineEarningsPanel")) << later;
    RunGame(dir, "wait 6\npress OfflineEarningsPanel Continue_btn\n", "--clock-offset 10800");
    // Back at the device's time, three hours before the last stamp: nothing is offered.
    const std::string back = RunGame(dir, "wait 6\npanels\n", "--clock-offset -10800");
    EXPECT_TRUE(Has(AnswerLine(back, 2), "MainMenuPanel")) << back;
    EXPECT_FALSE(Has(AnswerLine(back, 2), "OfflineEarningsPanel")) << back;
    fs::remove_all(dir);
}

TEST(RewardsScenario, BoostWheelQuestAndRankingFromTheConsole) {
    const fs::path dir = test_support::FreshTestDir("rewards-screens");
    const std::string out = RunGame(dir,
                                    "wait 10\n"
                                    "open DualIncomePanel\n"
                                    "ads complete\n"
                                    "press DualIncomePanel Ad_Nbtn\n"
                                    "wait 3\n"
                                    "show DualIncomePanel\n"  // 6
                                    "press DualIncomePanel Close_btn\n"
                                    "open TurntablePanel\n"
                                    "ads complete\n"
                                    "press TurntablePanel Spin_Nbtn\n"
                                    "wait 12\n"
                                    "show TurntablePanel\n"  // 12
                                    "press TurntablePanel Collect_btn\n"
                                    "open QuestPanel\n"
                                    "show QuestPanel\n"  // 15
                                    "press QuestPanel Close_btn\n"
                                    "open RankingListPanel\n"
                                    "wait 1\n"
                                    "show RankingListPanel\n");  // 19
    // The boost's countdown, never above an hour.
    const size_t t = out.find("timeFill_Text: ");
    ASSERT_NE(t, std::string::npos) << out;
    const std::string left = out.substr(t + 15, 5);
    EXPECT_TRUE(left <= "60:00" && left != "00:00") << left;
    // The wheel stopped on a sector and shows its reward; one spin of the day is used.
    EXPECT_TRUE(Has(out, "RewardNum_Text: ")) << out;
    EXPECT_TRUE(Has(out, "Spins left: <color=yellow>4</color>")) << out;
    EXPECT_TRUE(Has(out, "RewardUpDesc_text: ")) << out;
    EXPECT_TRUE(Has(out, "rankingText_text: 1\n")) << out;
    fs::remove_all(dir);
}

}  // namespace
