#pragma once
// The game started as a player starts it, on a save folder with the build's data: every game
// fixture boots through here, so a change to how the game starts is made once.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameApp.h"

namespace test_support {

// The command line of a start on `save` with the build's data folder (a fixture adds its own
// switches: a seed, debug mode, a player who keeps touching).
inline CommandLine StartOn(const std::filesystem::path& save) {
    CommandLine cl;
    cl.dataDir = std::string(IDLEMALL_BINARY_DIR) + "/data";
    cl.saveDir = save.string();
    return cl;
}

// Boots the game into `app`; a game that does not boot fails the test (a fatal failure: the
// caller stops at ASSERT_NO_FATAL_FAILURE or HasFatalFailure()).
inline void BootGame(std::unique_ptr<GameApp>& app, const CommandLine& cl) {
    app = std::make_unique<GameApp>(cl);
    std::string error;
    ASSERT_TRUE(app->Boot(error)) << error;
}
inline void BootGame(std::unique_ptr<GameApp>& app, const std::filesystem::path& save) { BootGame(app, StartOn(save)); }

}  // namespace test_support
