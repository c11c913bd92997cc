// The frame of the running game in its first mall (booted from "Loading", the HUD up), timed
// on this thread's processor time so that other work on the machine counts less:
// - BM_BootedMallWithCustomers/N: N customers (half walking the routes, half at checkouts),
//   topped up as they leave; `per_agent_us` is the frame's time over N.
// - BM_BusyMallFrame: the busy mall of the play-through suite's fixture save "ten_shops" (ten
//   shops, toilets, food court, vending corner, car park) after three minutes of game time with
//   the spawner's own customers.
#include <benchmark/benchmark.h>
#include <time.h>

#include "BootedMall.h"
#include "Customers.h"
#include "agents/AIGenerator.h"
#include "app/GameApp.h"
#include "engine/core/World.h"

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs `frame` once per iteration and reports its processor time per frame.
template <class F>
double TimedFrames(benchmark::State& state, F frame) {
    double seconds = 0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        frame();
        seconds += ThreadSeconds() - t0;
    }
    const double us = seconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["us_per_frame"] = us;
    state.counters["components"] = static_cast<double>(engine::World::Get().ComponentCount());
    return us;
}

void BM_BootedMallWithCustomers(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    bench_support::InBootedMall(state, "customers", [&](GameApp& app) {
        AIGenerator* gen = AIGenerator::Existing();
        if (!gen) {
            state.SkipWithError("no customer generator in the mall");
            return;
        }
        bench_support::Populate(gen, n);
        for (int i = 0; i < 600; ++i) {  // ten seconds: the walkers reach the mall
            app.Frame();
            bench_support::TopUp(gen, n);
        }
        const double us = TimedFrames(state, [&] {
            app.Frame();
            bench_support::TopUp(gen, n);
        });
        state.counters["per_agent_us"] = us / n;
    });
}
BENCHMARK(BM_BootedMallWithCustomers)
    ->Arg(50)
    ->Arg(100)
    ->Arg(300)
    ->Arg(600)
    ->Arg(1200)
    ->Iterations(1200)
    ->Unit(benchmark::kMicrosecond);

void BM_BusyMallFrame(benchmark::State& state) {
    bench_support::InFixtureMall(state, "ten_shops", [&](GameApp& app) {
        app.RunFor(180);
        AIGenerator* gen = AIGenerator::Existing();
        TimedFrames(state, [&] { app.Frame(); });
        state.counters["customers"] = gen ? static_cast<double>(gen->CustomerCount()) : 0;
    });
}
BENCHMARK(BM_BusyMallFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
