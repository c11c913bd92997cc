// The tutorial in the running game: the real manager serves it, a new player's first mall load
// asks for main step 1, and while the step's script is missing nothing is hidden and no blocker
// is left up: the overlay is not shown and the mall plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/ScratchDir.h"
#include "tests/support/Shell.h"

namespace {

namespace fs = std::filesystem;

TEST(TutorialScenario, ANewPlayersFirstLoadAsksForStepOneAndIsNotLeftBehindABlocker) {
    const fs::path dir = test_support::FreshTestDir("tutorial-scenario");
    std::ofstream(dir / "s.txt") << "wait 6\nstand-ins\npanels\nwait 3\nstatus\n";
    int status = 0;
    const std::string out = test_support::Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall --seed 5 --save-dir " +
                                                    (dir / "save").string() + " --script " + (dir / "s.txt").string() +
                                                    " 2>&1",
                                                status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("tutorial: main step 1 has no script; not started"), std::string::npos) << out;
    const size_t standIns = out.find("2: stand-ins still in use:");
    ASSERT_NE(standIns, std::string::npos) << out;
    const size_t panels = out.find("\n3: ", standIns);
    EXPECT_EQ(out.substr(standIns, panels - standIns).find("IGuideMgr"), std::string::npos)
        << "the real tutorial manager serves the game";
    ASSERT_NE(panels, std::string::npos) << out;
    const std::string shown = out.substr(panels, out.find("\n4: ", panels) - panels);
    EXPECT_EQ(shown.find("GameGuidePanel"), std::string::npos) << "no overlay is up: " << shown;
    EXPECT_NE(out.find("scene Chapter_1"), std::string::npos) << out;
    fs::remove_all(dir);
}

}  // namespace
