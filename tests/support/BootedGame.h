#pragma once
// A fixture holding the whole game booted on a fresh save folder, driven line by line through
// the play console as a player would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Console.h"
#include "app/GameApp.h"
#include "support/BootGame.h"
#include "support/ProcessState.h"
#include "support/TutorialDone.h"
#include "debug/InputTestMgr.h"

namespace test_support {

class BootedGame : public ::testing::Test {
protected:
    void SetUp() override {
        save = std::filesystem::temp_directory_path() / ("idlemall-game-" + std::to_string(::getpid()));
        std::filesystem::remove_all(save);
        test_support::ResetProcessState();
        ASSERT_NO_FATAL_FAILURE(BootGame(app, save));
        if (!tutorial) {
            // Past the tutorial before the mall opens: these tests are about the other screens.
            for (int i = 0; i < 600; ++i) {
                auto* mgr = Vantor::PlayerDataMgr::Existing();
                if (mgr && mgr->data) {
                    MarkTutorialDone(*mgr->data);
                    PrepareSave(*mgr);
                    // And no customers, as in the mall a new player finds before the tutorial hands
                    // it over: what these tests count stays theirs.
                    InputTestMgr::Inst()->CreatAi = false;
                    break;
                }
                app->Frame();
            }
        }
    }
    // A new player's tutorial runs (off by default: the player has been through it).
    bool tutorial = false;
    // A fixture's changes to the save just loaded, before the mall opens (with the tutorial off).
    virtual void PrepareSave(Vantor::PlayerDataMgr&) {}
    void TearDown() override {
        app.reset();
        test_support::ResetProcessState();
        std::filesystem::remove_all(save);
    }
    // One console line's answer.
    std::string Run(const std::string& line) {
        Console c(*app);
        std::string out;
        c.Execute(line, out);
        return out;
    }
    std::filesystem::path save;
    std::unique_ptr<GameApp> app;
};

// The booted game after its first ten seconds of play: the chapter set up, the HUD shown.
class PlayingGame : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        if (HasFatalFailure()) return;
        Run("wait 10");
    }
};

}  // namespace test_support
