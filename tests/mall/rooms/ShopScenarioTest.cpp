// The shops as a player meets them in the running game: the console's build and map, customers
// earning within minutes, ten minutes of built shops against the revenue-per-minute rule, and
// two awake hours. The runs with customers are in debug mode, which switches the tutorial off
// (its scripts, which hand the mall over, are not written yet).
#include "tests/support/TestPaths.h"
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

// The debug console's gold button, so that the second shop can be built at once.
const std::string kRichStart =
    "wait 6\npress LogPanel SmallPanel\npress LogPanel DevelopBtn\npress LogPanel 加金币\npress LogPanel 加金币\n"
    "press LogPanel CloseBtn\n";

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
    const std::string out = RunGame(dir, "wait 5\nmap\nbuild 2\nbuild 6\nbuild 99\nbuild x\nmap\n", status);
    EXPECT_NE(out.find("\n7: mall 1 (Chapter_1)"), std::string::npos) << out;
    for (const char* part : {"revenue/min ", "1      ShopRoom  open       1  customers 0/", " queue 0 served 0 takings 0",
                             // The sign shows the price the player lacks, as the mall draws it on the sign.
                             "2      ShopRoom  buildable  -  build sign: gold 520\n", "build: shop 2 not built (gold short)",
                             "build: shop 6 has no build sign (locked)", "build: no shop 99 (1..10)", "build: no shop x"})
        EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;
    EXPECT_EQ(out.find("layout: missing"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

TEST(ShopScenario, TheFirstShopEarnsFromItsFirstCustomersWithinAFewMinutes) {
    const auto dir = test_support::FreshTestDir("shopscenario");
    int status = 0;
    const std::string out = RunGame(dir, "wait 180\nmap\n", status, " --debug");
    EXPECT_EQ(status, 0) << out;
    EXPECT_GT(Takings(out, 1), 0) << out;
    std::filesystem::remove_all(dir);
}

// The served total of shop `k` in each of a run's maps.
std::vector<long long> TakingsSeries(const std::string& out, int k) {
    std::vector<long long> v;
    const std::regex re("\\n" + std::to_string(k) + " +ShopRoom [^\\n]*served \\d+ takings (\\d+)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), re); it != std::sregex_iterator(); ++it) v.push_back(std::stoll((*it)[1]));
    return v;
}

// Builds the second shop by console (with the debug console's gold); over the next ten game minutes both
// shops serve customers and every coin the player gains is what the shops booked. The gain is
// near ten minutes of the mall's revenue-per-minute figure: that figure is scaled to what a full
// shop really sells, and a shop just built, still at its longest shopping time, runs a little
// above it (its visits lose less of their time to walking).
TEST(ShopScenario, TenMinutesOfBuiltShopsEarnWhatTheShopsBook) {
    const auto dir = test_support::FreshTestDir("shopscenario");
    int status = 0;
    const std::string out = RunGame(dir, kRichStart + "build 2\nwait 60\nmap\nwait 600\nmap\n", status, " --awake --debug");
    EXPECT_EQ(status, 0) << out;
    const std::regex head("mall 1 \\(Chapter_1\\) gold (\\d+) revenue/min (\\d+)");
    std::vector<std::pair<long long, long long>> maps;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), head); it != std::sregex_iterator(); ++it)
        maps.emplace_back(std::stoll((*it)[1]), std::stoll((*it)[2]));
    ASSERT_EQ(maps.size(), 2u) << out;
    const auto t0 = TakingsSeries(out, 1), t1 = TakingsSeries(out, 2);
    ASSERT_EQ(t0.size(), 2u) << out;
    ASSERT_EQ(t1.size(), 2u) << out;
    EXPECT_GT(t1[1], 0) << "the new shop serves";
    const long long rose = maps[1].first - maps[0].first;
    EXPECT_EQ(rose, (t0[1] - t0[0]) + (t1[1] - t1[0])) << out;
    EXPECT_GT(rose, 0);
    EXPECT_GE(rose, 10 * maps[0].second * 3 / 4) << out;
    EXPECT_LE(rose, 10 * maps[0].second * 3 / 2) << out;
    // Each shop's row shows its part of the figure: with no facility built, the parts add up to
    // it (each part rounded down on its own).
    const std::string last = out.substr(out.rfind("mall 1 (Chapter_1)"));
    const std::regex part("\\n\\d+ +ShopRoom [^\\n]* turned away \\d+ failed \\d+ left the till \\d+ time [0-9.]+ shows/min (\\d+)");
    long long parts = 0;
    int rows = 0;
    for (auto it = std::sregex_iterator(last.begin(), last.end(), part); it != std::sregex_iterator(); ++it, ++rows)
        parts += std::stoll((*it)[1]);
    EXPECT_EQ(rows, 2) << last;
    EXPECT_LE(parts, maps[1].second) << last;
    EXPECT_GE(parts, maps[1].second - rows) << last;
    std::filesystem::remove_all(dir);
}

// Two awake game hours with shops built by script log no stuck customer and no missing node.
TEST(ShopScenario, TwoAwakeHoursWithBuiltShopsLogNoStuckCustomerAndNoMissingNode) {
    const auto dir = test_support::FreshTestDir("shopscenario");
    int status = 0;
    const std::string script = kRichStart + "build 2\nwait 7200\nmap\nagents\n";
    const std::string out = RunGame(dir, script, status, " --awake --debug");
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("stuck"), std::string::npos) << out.substr(out.find("stuck"), 400);
    EXPECT_EQ(out.find("no free spot"), std::string::npos);
    EXPECT_GT(Takings(out, 2), 0) << out;
    EXPECT_EQ(out.find("layout: missing"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

}  // namespace
