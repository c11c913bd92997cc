#pragma once
// A player closing the booted game (it saves on the way out, as on quit) and starting it again
// on the same save folder after `away` seconds of wall clock. The clock keeps that offset: the
// caller puts it back with engine::Clock::UseSystem().
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/GameApp.h"
#include "engine/Clock.h"
#include "support/BootGame.h"
#include "support/ProcessState.h"

namespace test_support {

inline void RestartGame(std::unique_ptr<GameApp>& app, const std::filesystem::path& save, double away) {
    app->Shutdown();
    app.reset();
    ResetProcessState();
    engine::Clock::Shift(away);
    BootGame(app, save);
}

}  // namespace test_support
