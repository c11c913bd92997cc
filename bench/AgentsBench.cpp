// A mall holding 300 customers, stepped 1,000 frames: walkers on the mall's routes (through the
// escalators, topped up as they leave) and shoppers whose service bars count. Reports the cost
// per frame and per agent per frame; the aim is under 150 us per frame.
#include "tests/support/TestPaths.h"
#include <benchmark/benchmark.h>
#include "app/Registrations.h"
#include "Customers.h"
#include "tests/support/ProcessState.h"

#include <ctime>
#include <filesystem>
#include <string>

#include "agents/AIGenerator.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/World.h"
#include "player/ModuleRequest.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveEnums.h"
#include "tables/TableLoadSettings.h"

namespace {

constexpr int kAgents = 300;
constexpr int kFrames = 1000;

void BM_MallWith300Customers(benchmark::State& state) {
    const std::string data = std::string(IDLEMALL_BINARY_DIR) + "/data";
    if (!std::filesystem::exists(data + "/Scenes/Chapter_1.json")) {
        state.SkipWithError("build the game data first");
        return;
    }
    test_support::ResetProcessState();  // nothing left from an earlier benchmark's game
    engine::Application::SetDataPath(data);
    engine::Application::SetPersistentDataPath((std::filesystem::temp_directory_path() / "idlemall-bench-agents").string());
    TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);
    engine::Log::SetEnabled(false);
    RegisterGameFolders();
    engine::World& world = engine::World::Get();
    world.Reset();
    engine::Random::Seed(1);
    auto* mgr = Vantor::PlayerDataMgr::Inst();
    world.DontDestroyOnLoad(mgr->gameObject());
    mgr->data = std::make_shared<Vantor::PlayerData>();
    mgr->data->Init();
    mgr->data->CurGameGuide = static_cast<int32_t>(GuideStep::guideOver);
    if (!world.LoadSceneNow("Chapter_1")) {
        state.SkipWithError("the scene did not load");
        return;
    }
    AIGenerator* gen = AIGenerator::Existing();
    bench_support::Populate(gen, kAgents);
    double seconds = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // Processor time of this (one-threaded) process: other work on the machine does not count.
        const std::clock_t t0 = std::clock();
        for (int f = 0; f < kFrames; ++f) {
            world.Step(1.0f / 60);
            bench_support::TopUp(gen, kAgents);
        }
        seconds += static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
        frames += kFrames;
    }
    state.counters["us_per_frame"] = seconds * 1e6 / static_cast<double>(frames);
    state.counters["ns_per_agent_frame"] = seconds * 1e9 / static_cast<double>(frames * kAgents);
    world.Reset();
    engine::Log::SetEnabled(true);
}

BENCHMARK(BM_MallWith300Customers)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
