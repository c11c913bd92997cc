/*
 * Boots the game inside the test process on an empty save folder and follows its status text from
 * a bar at 0%, through one frame, to the mall after a wait.
 */
#include "tests/support/TestPaths.h"
#include "support/ProcessState.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameApp.h"
#include "engine/core/World.h"

namespace {

// The shipped data from the loading screen into the first mall, as the console shows it.
TEST(LoadingStatus, StatusShowsTheLoadingBarThenTheMall) {
    // The process id keeps test processes that run at the same time in separate folders.
    auto save = std::filesystem::temp_directory_path() / ("idlemall-loadstatus-" + std::to_string(::getpid()));
    std::filesystem::remove_all(save);
    test_support::ResetProcessState();
    {
        // The inner block destroys the console and the app before the process state is reset and
        // the folder removed.
        CommandLine cl;
        cl.dataDir = std::string(IDLEMALL_BINARY_DIR) + "/data";
        cl.saveDir = save.string();
        GameApp app(cl);
        std::string error;
        ASSERT_TRUE(app.Boot(error)) << error;
        Console console(app);
        std::string out;
        console.Execute("status", out);
        EXPECT_NE(out.find("scene Loading"), std::string::npos) << out;
        EXPECT_NE(out.find("Loading...0%"), std::string::npos) << out;
        app.Frame();
        EXPECT_NE(app.StatusLine().find("Loading...1%"), std::string::npos);
        out.clear();
        console.Execute("wait 5", out);
        // Text left from an earlier answer could fail the last search for "Loading...".
        out.clear();
        console.Execute("status", out);
        EXPECT_NE(out.find("scene Chapter_1"), std::string::npos) << out;
        EXPECT_EQ(out.find("Loading..."), std::string::npos) << out;
    }
    test_support::ResetProcessState();
    std::filesystem::remove_all(save);
}

}  // namespace
