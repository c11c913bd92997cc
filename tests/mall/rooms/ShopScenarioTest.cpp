// The shops as a player meets them in the running game: the console's build and map. The
// runs that need customers walking (earning within minutes, ten minutes of built shops against
// the revenue-per-minute rule, two awake hours) are written here and switched on once the
// customers' movers serve the walk and customer interfaces; with the recording stand-ins no
// customer ever arrives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "support/ScratchDir.h"
#include "support/Shell.h"

namespace {

std::string RunGame(const std::filesystem::path& dir, const std::string& script, int& status, const std::string& extra = "") {
    std::ofstream(dir / "script.txt") << script;
    return test_support::Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall --seed 3 --save-dir " + (dir / "save").string() +
                                   " --script " + (dir / "script.txt").string() + extra + " 2>&1",
                               status);
}

// The takings of shop `k` in a map's output (-1 when the shop has no line with takings).
long long Takings(const std::string& out, int k) {
    std::smatch m;
    const std::regex re("\\n" + std::to_string(k) + " +ShopRoom [^\\n]*served (\\d+) takings (\\d+)");
    std::string last = "-1";
    for (auto it = std::sregex_iterator(out.begin(), out.end(), re); it != std::sregex_iterator(); ++it) last = (*it)[2];
    return std::stoll(last);
}

TEST(ShopScenario, ANewPlayersMapShowsTheFirstShopAndTheNextShopsSignAndBuildRefusesWhatIsShort) {
    const auto dir = test_support::FreshTestDir("shopscenario");
    int status = 0;
    // Refused commands fail (the run's status says so) and the script goes on.
    const std::string out = RunGame(dir, "wait 5\nmap\nbuild 1\nbuild 5\nbuild 99\nbuild x\nmap\n", status);
    EXPECT_NE(out.find("\n7: mall 1 (Chapter_1)"), std::string::npos) << out;
    for (const char* part : {"revenue/min ", "0      ShopRoom  open       1  customers 0/", " queue 0 served 0 takings 0",
                             "1      ShopRoom  buildable  -  build sign: ", "build: shop 1 not built (gold short)",
                             "build: shop 5 has no build sign (locked)", "build: no shop 99 (0..9)", "build: no shop x"})
        EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;
    EXPECT_EQ(out.find("layout: missing"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

// Needs customers that walk (the agents' movers); the stand-ins never bring one to a shop.
TEST(ShopScenario, DISABLED_TheFirstShopEarnsFromItsFirstCustomersWithinAFewMinutes) {
    const auto dir = test_support::FreshTestDir("shopscenario");
    int status = 0;
    const std::string out = RunGame(dir, "wait 180\nmap\n", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_GT(Takings(out, 0), 0) << out;
    std::filesystem::remove_all(dir);
}

// Needs customers that walk. Builds the next shops by console and checks that after ten game
// minutes each built shop served customers and the gold rose within 10% of ten minutes of the
// mall's revenue per minute.
TEST(ShopScenario, DISABLED_TenMinutesOfBuiltShopsEarnWhatTheRevenueRuleGives) {
    const auto dir = test_support::FreshTestDir("shopscenario");
    int status = 0;
    std::string script = "wait 240\n";
    for (int k = 1; k <= 3; ++k) script += "build " + std::to_string(k) + "\nwait 60\n";
    script += "map\nwait 600\nmap\n";
    const std::string out = RunGame(dir, script, status, " --awake");
    EXPECT_EQ(status, 0) << out;
    const std::regex head("mall 1 \\(Chapter_1\\) gold (\\d+) revenue/min (\\d+)");
    std::vector<std::pair<long double, long double>> maps;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), head); it != std::sregex_iterator(); ++it)
        maps.emplace_back(std::stold((*it)[1]), std::stold((*it)[2]));
    ASSERT_EQ(maps.size(), 2u) << out;
    const long double rose = maps[1].first - maps[0].first;
    const long double predicted = 10 * maps[0].second;
    EXPECT_NEAR(rose, predicted, predicted * 0.1L) << out;
    for (int k = 0; k <= 3; ++k) EXPECT_GT(Takings(out, k), 0) << k << "\n" << out;
    std::filesystem::remove_all(dir);
}

// Needs customers that walk: two awake game hours with shops built by script log no stuck
// customer and no missing node.
TEST(ShopScenario, DISABLED_TwoAwakeHoursWithBuiltShopsLogNoStuckCustomerAndNoMissingNode) {
    const auto dir = test_support::FreshTestDir("shopscenario");
    int status = 0;
    std::string script = "wait 240\n";
    for (int k = 1; k <= 5; ++k) script += "build " + std::to_string(k) + "\nwait 300\n";
    script += "wait 5400\nmap\n";
    const std::string out = RunGame(dir, script, status, " --awake");
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("stuck"), std::string::npos) << out;
    EXPECT_EQ(out.find("layout: missing"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

}  // namespace
