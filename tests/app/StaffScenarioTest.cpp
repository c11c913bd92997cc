// The staff as a player would watch them, through the executable: in a new player's mall the
// first shop's cashier takes its till when the first buyer reaches it and serves every buyer
// after, and nobody is left standing at the checkout.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "tests/support/ScratchDir.h"
#include "tests/support/Shell.h"

TEST(StaffScenario, TheFirstShopsCashierServesBuyersAtTheTill) {
    const auto dir = test_support::FreshTestDir("staff-scenario");
    std::ofstream(dir / "s.txt") << "wait 10\nstaff\nwait 300\nstaff\nmap\n";
    const std::string exe = std::string(IDLEMALL_BINARY_DIR) + "/idlemall";
    int status = 0;
    const std::string out = test_support::Shell("\"" + exe + "\" --debug --awake --seed 5 --save-dir \"" +
                                                    (dir / "save").string() + "\" --script \"" + (dir / "s.txt").string() +
                                                    "\" 2>&1",
                                                status);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("2: staff: 1\nShopRoom 1 cashier 0 Ws_Idle clip Idle"), std::string::npos) << out;
    EXPECT_NE(out.find("4: staff: 1\nShopRoom 1 cashier 0 Ws_CashierIng clip cashier"), std::string::npos) << out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex("1 +ShopRoom +open .* served ([0-9]+) takings"))) << out;
    EXPECT_GE(std::stoi(m[1]), 10) << "buyers pay at the till and leave";
    EXPECT_EQ(out.find("stuck agent"), std::string::npos) << out.substr(out.find("stuck agent"), 300);
}
