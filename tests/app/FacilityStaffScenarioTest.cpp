// The facilities' staff as a player would watch them, through the executable: the toilets and
// the food court built by script in a mall with eight shops, a second table cleaner hired, then
// two hours of play. Every cleaner has finished tables or stalls, none is reported stuck (the
// watch reports an errand that does not end, or a cleaner idling while work waits), and no node
// of their routes is missing.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/support/ScratchDir.h"
#include "tests/support/Shell.h"

namespace {

std::string Script() {
    std::string s = "wait 12\npress LogPanel SmallPanel\npress LogPanel DevelopBtn\n";
    for (int i = 0; i < 30; ++i) s += "press LogPanel 加金币\n";
    // Six times the speed keeps the two hours short; a walker still lands on each waypoint.
    s += "press LogPanel 加星\npress LogPanel 加星\n";
    for (int i = 0; i < 5; ++i) s += "press LogPanel 加速\n";
    s += "press LogPanel CloseBtn\n";
    for (int k = 2; k <= 9; ++k) s += "build " + std::to_string(k) + "\nwait 5\n";
    s += "wait 12\nbuild wc\nwait 12\nbuild canteen\nwait 12\n";
    // The food court's second table cleaner, hired on its panel.
    s += "open FoodCourtPanel\npress FoodCourtPanel AutoShow_workerUiParent/salesGroup1/sales_SceneBtn1\n"
         "press FoodCourtPanel workerPanel/up_Nbtn\nstaff\n";
    for (int i = 0; i < 4; ++i) s += "wait 1800\nstaff\n";
    s += "map\n";
    return s;
}

// The number after "cleaned" on each cleaner line of the last `staff` listing, by room kind.
std::vector<int> Cleaned(const std::string& out, const std::string& kind) {
    const size_t last = out.rfind("staff: ");
    std::vector<int> n;
    if (last == std::string::npos) return n;
    const std::string tail = out.substr(last);
    const std::regex re("\\n" + kind + " [0-9]+ sales [0-9]+ \\w+ clip \\S+ cleaned ([0-9]+)");
    for (auto it = std::sregex_iterator(tail.begin(), tail.end(), re); it != std::sregex_iterator(); ++it) n.push_back(std::stoi((*it)[1]));
    return n;
}

}  // namespace

TEST(FacilityStaffScenario, CleanersKeepTablesAndStallsCleanForTwoHours) {
    const auto dir = test_support::FreshTestDir("facility-staff-scenario");
    std::ofstream(dir / "s.txt") << Script();
    const std::string exe = std::string(IDLEMALL_BINARY_DIR) + "/idlemall";
    int status = 0;
    const std::string out = test_support::Shell("\"" + exe + "\" --debug --awake --seed 5 --save-dir \"" + (dir / "save").string() +
                                                    "\" --script \"" + (dir / "s.txt").string() + "\" 2>&1",
                                                status);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(status, 0) << out;
    for (const char* built : {"built wc", "built canteen"}) ASSERT_NE(out.find(built), std::string::npos) << built << "\n" << out;
    const std::vector<int> court = Cleaned(out, "canteen"), wc = Cleaned(out, "Wc");
    ASSERT_EQ(court.size(), 2u) << "two table cleaners\n" << out;
    ASSERT_EQ(wc.size(), 1u) << out;
    for (int n : court) EXPECT_GT(n, 0) << out.substr(out.rfind("staff: "));
    EXPECT_GT(wc[0], 0) << out.substr(out.rfind("staff: "));
    EXPECT_EQ(out.find("stuck agent"), std::string::npos) << out.substr(out.find("stuck agent"), 400);
    EXPECT_EQ(out.find("layout: missing"), std::string::npos) << out.substr(out.find("layout: missing"), 400);
}
