#pragma once
// The benchmarks' way into the running game: boots it from "Loading" into the first mall, runs
// `body(app)` and cleans up. `InBootedMall` starts from a new player past the tutorial;
// `InFixtureMall` from one of the play-through suite's fixture saves (written by the build from
// tests/playthrough/fixtures/NAME.yaml), on the clock it was written at. Skips with a message
// when the game data or the fixture is not built, or the boot fails.
#include "tests/support/TestPaths.h"
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/core/World.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tests/playthrough/Constants.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TutorialDone.h"

namespace bench_support {

namespace detail {

inline std::string DataDir() { return std::string(IDLEMALL_BINARY_DIR) + "/data"; }

// Boots on `saves` into the first mall and runs `onMall(app)` there; `newPlayer`: the player is
// marked past the tutorial as soon as the save is loaded.
inline void Boot(benchmark::State& state, const std::filesystem::path& saves, bool newPlayer,
                 const std::function<void(GameApp&)>& onMall) {
    using engine::World;
    // Each boot as in a process of its own: an earlier benchmark's game leaves nothing behind.
    test_support::ResetProcessState();
    CommandLine cl;
    cl.dataDir = DataDir();
    cl.saveDir = saves.string();
    cl.seed = 1;
    GameApp app(cl);
    std::string error;
    if (!app.Boot(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    bool marked = !newPlayer;
    for (int i = 0; i < 2000 && World::Get().ActiveScene()->name() != "Chapter_1"; ++i) {
        if (auto* mgr = Vantor::PlayerDataMgr::Existing(); !marked && mgr && mgr->data) {
            test_support::MarkTutorialDone(*mgr->data);
            marked = true;
        }
        app.Frame();
    }
    if (World::Get().ActiveScene()->name() != "Chapter_1") {
        state.SkipWithError("the first mall did not load");
        return;
    }
    onMall(app);
}

// A fresh save folder for `body(folder)`, removed afterwards with the world.
template <class F>
void WithSaveFolder(benchmark::State& state, const std::string& tag, F body) {
    namespace fs = std::filesystem;
    if (!fs::exists(DataDir() + "/Scenes/Loading.json")) {
        state.SkipWithError("the game data is not built");
        return;
    }
    const fs::path saves = fs::temp_directory_path() / ("idlemall-" + tag + "-bench-" + std::to_string(getpid()));
    fs::remove_all(saves);
    fs::create_directories(saves);
    engine::Log::SetEnabled(false);
    body(saves);
    engine::World::Get().Reset();
    engine::Log::SetEnabled(true);
    fs::remove_all(saves);
}

}  // namespace detail

template <class F>
void InBootedMall(benchmark::State& state, const std::string& tag, F body) {
    detail::WithSaveFolder(state, tag, [&](const std::filesystem::path& saves) {
        detail::Boot(state, saves, true, [&](GameApp& app) { body(app); });
    });
}

template <class F>
void InFixtureMall(benchmark::State& state, const std::string& fixture, F body) {
    namespace fs = std::filesystem;
    const fs::path from = fs::path(IDLEMALL_BINARY_DIR) / "playthrough" / "fixtures" / fixture / "PlayerData.data";
    if (!fs::exists(from)) {
        state.SkipWithError(("the fixture save " + fixture + " is not built").c_str());
        return;
    }
    detail::WithSaveFolder(state, fixture, [&](const fs::path& saves) {
        fs::copy_file(from, saves / "PlayerData.data");
        // As the player left it: no time away, no welcome-back screen.
        engine::Clock::Set(playthrough::FixtureClock());
        detail::Boot(state, saves, false, [&](GameApp& app) { body(app); });
        engine::Clock::UseSystem();
    });
}

}  // namespace bench_support
