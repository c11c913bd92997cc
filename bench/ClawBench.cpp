// Cost of one fixed step of the claw scene with all its prizes: 10,000 steps per run, either
// left alone (the prizes settle and sleep) or played (the claw steers and drops without pause,
// knocking prizes about). One frame of 0.02 s is one fixed step. Target: under 1 ms a step.
#include "tests/support/TestPaths.h"
#include <benchmark/benchmark.h>
#include "app/Registrations.h"

#include "app/GameApp.h"
#include "claw/Manager_ClawMovement.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/world/Keyboard.h"

namespace {

constexpr int kSteps = 10000;

Manager_ClawMovement* LoadClaw() {
    engine::World::Get().Reset();
    engine::Keyboard::ReleaseAll();
    engine::Application::SetDataPath((std::string(IDLEMALL_BINARY_DIR) + "/data"));
    engine::Random::Seed(29);
    RegisterGameFolders();
    if (!engine::World::Get().LoadSceneNow("Claw")) return nullptr;
    return engine::World::Get().FindObjectOfType<Manager_ClawMovement>();
}

// Steers back and forth along a lap of the bin and drops whenever the claw is free.
void Player(Manager_ClawMovement* m, int step) {
    const int leg = (step / 60) % 4;
    static const char* keys[] = {"right", "up", "left", "down"};
    for (int k = 0; k < 4; ++k) k == leg ? engine::Keyboard::Press(keys[k]) : engine::Keyboard::Release(keys[k]);
    if (step % 90 == 0) m->UI_DropClawButton();
    if (m->playerCoins < 1) m->UI_OutOfCoinsPopup_PurchaseMore();
}

void Run(benchmark::State& state, bool play) {
    Manager_ClawMovement* m = LoadClaw();
    if (!m) {
        state.SkipWithError("the claw scene did not load (build the data first)");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        m = LoadClaw();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) {
            if (play) Player(m, i);
            engine::World::Get().Step(0.02f);
        }
        benchmark::ClobberMemory();
    }
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bodies"] = static_cast<double>(engine::physics::PhysicsWorld::Get().BodyCount());
    engine::Keyboard::ReleaseAll();
    engine::World::Get().Reset();
}

void BM_ClawSceneAtRest(benchmark::State& state) { Run(state, false); }
void BM_ClawScenePlayed(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_ClawSceneAtRest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClawScenePlayed)->Unit(benchmark::kMillisecond);

}  // namespace
