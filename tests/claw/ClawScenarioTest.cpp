// The claw machine as a new player meets it: `idlemall --scene Claw --script FILE`, steering
// over prizes, dropping, carrying to the chute, and the coins the console reports.
#include "tests/support/TestPaths.h"
#include <sys/wait.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "support/ScratchDir.h"
#include "support/Shell.h"

namespace {

struct GameRun {
    std::string out;
    int status = 0;
};

GameRun Play(const std::string& script, const std::string& name) {
    auto dir = test_support::FreshTestDir("claw-" + name);
    std::ofstream(dir / "script.txt") << script;
    GameRun r;
    r.out = test_support::Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall --scene Claw --seed 29 --release --save-dir " +
                                    (dir / "save").string() + " --script " + (dir / "script.txt").string(),
                                r.status);
    return r;
}

// The coins on the last "coins N" of the output.
int LastCoins(const std::string& out) {
    std::regex re("coins (-?[0-9]+)");
    int coins = -1;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), re); it != std::sregex_iterator(); ++it)
        coins = std::stoi((*it)[1]);
    return coins;
}

// Grabs of four prizes, each carried over the chute and let go there.
std::string Grabs() {
    std::string s = "claw status\n";
    for (const char* prize : {"Prize_06", "Prize_12", "Prize_16", "Prize_18"})
        s += std::string("claw over ") + prize + "\nclaw drop\nclaw idle\nclaw over chute\nclaw drop\nclaw idle\n";
    return s + "claw status\n";
}

}  // namespace

TEST(ClawScenario, AScriptedRunOfGrabsBringsPrizesToTheChuteAndPaysTheirValue) {
    GameRun r = Play(Grabs(), "grabs");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("1: claw: coins 10, claw at (0.00, 3.00, -0.50), ready, prizes 23"), std::string::npos) << r.out;
    // Four paid drops; every drop over the chute is free. At least one prize paid its value.
    const int coins = LastCoins(r.out);
    EXPECT_GT(coins, 10 - 4) << r.out;
    std::smatch m;
    // The last status line's count (the run's save message follows it).
    const size_t last = r.out.rfind("prizes ");
    ASSERT_NE(last, std::string::npos) << r.out;
    const std::string tail = r.out.substr(last);
    ASSERT_TRUE(std::regex_search(tail, m, std::regex("^prizes ([0-9]+)"))) << r.out;
    EXPECT_LT(std::stoi(m[1]), 23) << r.out;
    EXPECT_NE(r.out.find("over the chute, the claw opens"), std::string::npos) << r.out;
}

TEST(ClawScenario, TheSameScriptAndSeedPlayTheSameGame) {
    GameRun a = Play(Grabs(), "first");
    GameRun b = Play(Grabs(), "second");
    EXPECT_EQ(a.out, b.out);
}

TEST(ClawScenario, TheConsoleSteersDropsRefusesASecondDropAndBuysCoinsWhenOut) {
    const std::string script =
        "claw left 0.5\n"
        "claw back 0.5\n"
        "claw drop p+space\n"
        "claw drop\n"
        "claw idle\n"
        "claw buy\n"
        "help claw\n";
    GameRun r = Play(script, "console");
    // The refused drop and the purchase without a pop-up are failed lines: the run says so by its status.
    ASSERT_EQ(WEXITSTATUS(r.status), 1) << r.out;
    EXPECT_NE(r.out.find("1: claw left: coins 10, claw at (-0.50, 3.00, -0.50), ready"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2: claw back: coins 10, claw at (-0.50, 3.00, 0.00), ready"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("3: claw drop: the claw drops; the second drop was refused (coins 9)"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("4: claw drop: refused, a drop is already running (coins 9)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("6: claw buy: the out-of-coins pop-up is not shown"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("claw status|left|right|forward|back"), std::string::npos) << r.out;
}

TEST(ClawScenario, AScriptWithAnUnknownActionIsRefusedBeforeTheGameStarts) {
    GameRun r = Play("claw left 0.5\nclaw sideways\n", "unknown");
    EXPECT_EQ(WEXITSTATUS(r.status), 2) << r.out;
    EXPECT_NE(r.out.find("2: claw: unknown action 'sideways'"), std::string::npos) << r.out;
}

TEST(ClawScenario, OutOfCoinsThePopUpBuysTenMoreWithoutPayment) {
    std::string script;
    for (int i = 0; i < 10; ++i) script += "claw drop\nclaw idle\n";
    script += "claw drop\nclaw buy\nclaw status\n";
    GameRun r = Play(script, "coins");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("21: claw drop: no coins (coins 0)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("22: claw buy: coins 10 (no payment)"), std::string::npos) << r.out;
}

TEST(ClawScenario, ABadSceneNameIsRefusedWithAOneLineReason) {
    int status = 0;
    std::string out = test_support::Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall --scene ../Claw", status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("--scene needs a scene name"), std::string::npos) << out;
    out = test_support::Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall --scene NoSuchScene --script /dev/null", status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("cannot load the scene \"NoSuchScene\""), std::string::npos) << out;
}
