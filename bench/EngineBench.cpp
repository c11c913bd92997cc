// Cost of the frame's component walk: 2,000 objects with one updating component each.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

// Times one world step per iteration with 2,000 spinners in the shared world. The step before the
// loop keeps first-frame work out of the timing, and the resets on both sides keep these objects
// away from other benchmarks.
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

void BM_FrameOf2000Components(benchmark::State& state) {
    engine::World& world = engine::World::Get();
    world.Reset();
    const int n = 2000;
    for (int i = 0; i < n; ++i) engine::GameObject::Create("obj")->AddComponent<Spinner>();
    world.Step(engine::World::kFrameDelta);  // Start runs once
    for (auto _ : state) {
        world.Step(engine::World::kFrameDelta);
        benchmark::ClobberMemory();
    }
    // kInvert turns components per second into seconds per component: a 20 us step reads as 10 ns.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    world.Reset();
}
BENCHMARK(BM_FrameOf2000Components)->Unit(benchmark::kMicrosecond);

}  // namespace
