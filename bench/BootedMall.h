#pragma once
// The benchmarks' way into the running game: boots it from "Loading" into the first mall with a
// fresh save folder, runs `body(app)` and cleans up. Skips with a message when the game data is
// not built or the boot fails.
#include "tests/support/TestPaths.h"
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/Log.h"
#include "engine/core/World.h"

namespace bench_support {

template <class F>
void InBootedMall(benchmark::State& state, const std::string& tag, F body) {
    namespace fs = std::filesystem;
    using engine::World;
    const std::string data = std::string(IDLEMALL_BINARY_DIR) + "/data";
    if (!fs::exists(data + "/Scenes/Loading.json")) {
        state.SkipWithError("the game data is not built");
        for (auto _ : state) {
        }
        return;
    }
    const fs::path saves = fs::temp_directory_path() / ("idlemall-" + tag + "-bench-" + std::to_string(getpid()));
    fs::create_directories(saves);
    engine::Log::SetEnabled(false);
    World::Get().Reset();
    CommandLine cl;
    cl.dataDir = data;
    cl.saveDir = saves.string();
    cl.seed = 1;
    {
        GameApp app(cl);
        std::string error;
        if (!app.Boot(error)) {
            state.SkipWithError(error.c_str());
        } else {
            for (int i = 0; i < 2000 && World::Get().ActiveScene()->name() != "Chapter_1"; ++i) app.Frame();
            body(app);
        }
    }
    World::Get().Reset();
    engine::Log::SetEnabled(true);
    fs::remove_all(saves);
}

}  // namespace bench_support
