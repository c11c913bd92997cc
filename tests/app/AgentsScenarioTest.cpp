// Customers tried as a player would watch them, through the executable: half an hour of play
// in a new player's mall brings customers in, its first shop serves them, and none of them is
// ever left standing.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/ScratchDir.h"
#include "tests/support/Shell.h"

TEST(AgentsScenario, HalfAnHourOfPlaySpawnsCustomersAndLeavesNoneStuck) {
    const auto dir = test_support::FreshTestDir("agents-scenario");
    std::ofstream(dir / "s.txt") << "wait 60\nagents\nwait 1740\nagents\nmap\n";
    const std::string exe = std::string(IDLEMALL_BINARY_DIR) + "/idlemall";
    int status = 0;
    // Debug mode switches the tutorial off (the tutorial that would hand the mall over is not
    // built yet); --awake keeps the idle watch from pausing the mall.
    const std::string out = test_support::Shell("\"" + exe + "\" --debug --awake --seed 3 --save-dir \"" +
                                                    (dir / "save").string() + "\" --script \"" + (dir / "s.txt").string() +
                                                    "\" 2>&1",
                                                status);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("2: customers: "), std::string::npos) << out;
    EXPECT_EQ(out.find("2: customers: 0\n"), std::string::npos) << "customers arrived in the first minute";
    EXPECT_NE(out.find("4: customers: "), std::string::npos);
    const size_t served = out.find(" served ");
    ASSERT_NE(served, std::string::npos) << out;
    EXPECT_GT(std::stoi(out.substr(served + 8)), 50) << "the first shop serves its customers";
    EXPECT_EQ(out.find("stuck agent"), std::string::npos) << out.substr(out.find("stuck agent"), 300);
    EXPECT_EQ(out.find("no free spot"), std::string::npos);
}
