// The facilities as a player meets them in the running game: a mall with nine shops, the toilets,
// the food court and the vending corner built by script (the debug console's gold and stars, the
// console's build), then customers left to walk for a while; the map shows each facility's uses
// and income, and no customer is reported stuck.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "support/ScratchDir.h"
#include "support/ScriptRun.h"

namespace {

std::string RunGame(const std::filesystem::path& dir, const std::string& script, int& status) {
    return test_support::RunScript(dir, script, "--seed 5 --debug --awake", status);
}

// The last number after `label` on the map's line of `kind`, or -1.
long long Figure(const std::string& out, const std::string& kind, const std::string& label) {
    const std::regex re("\\n[-0-9]+ +" + kind + " [^\\n]*" + label + " (\\d+)");
    long long last = -1;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), re); it != std::sregex_iterator(); ++it) last = std::stoll((*it)[1]);
    return last;
}

std::string BuildScript(int minutes) {
    std::string s = "wait 12\npress LogPanel SmallPanel\npress LogPanel DevelopBtn\n";
    for (int i = 0; i < 20; ++i) s += "press LogPanel 加金币\n";
    s += "press LogPanel 加星\npress LogPanel 加星\npress LogPanel CloseBtn\n";
    // Each build's unlock glide ends before the next sign shows.
    for (int k = 2; k <= 9; ++k) s += "build " + std::to_string(k) + "\nwait 5\n";
    s += "wait 12\nbuild wc\nwait 12\nbuild canteen\nwait 5\nmap\n";
    s += "wait " + std::to_string(minutes * 60) + "\nmap\n";
    return s;
}

TEST(FacilityScenario, BuiltFacilitiesServeTheCustomersTheRoutingSendsAndEarn) {
    const auto dir = test_support::FreshTestDir("facilityscenario");
    int status = 0;
    const std::string out = RunGame(dir, BuildScript(30), status);
    for (const char* built : {"built shop 9", "built wc", "built canteen"}) EXPECT_NE(out.find(built), std::string::npos) << built << "\n" << out;
    EXPECT_GT(Figure(out, "Wc", "uses"), 0) << out;
    EXPECT_GT(Figure(out, "Wc", "takings"), 0) << out;
    EXPECT_GT(Figure(out, "canteen", "uses"), 0) << out;
    EXPECT_GT(Figure(out, "canteen", "takings"), 0) << out;
    EXPECT_GT(Figure(out, "vending", "uses"), 0) << out;
    EXPECT_GT(Figure(out, "vending", "takings"), 0) << out;
    EXPECT_EQ(Figure(out, "vending", "stored"), 0) << "the machines pay at each use: nothing piles up by time\n" << out;
    EXPECT_EQ(out.find("stuck"), std::string::npos) << out;
    EXPECT_EQ(out.find("layout: missing"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

}  // namespace
