// The window's drawing cost: one picture of the first mall holding 300 customers (half walking
// the routes, half at checkouts with their service bars counting), the HUD and the tutorial's
// first dialog over it, drawn by SDL's software renderer into memory, the camera looking down
// at the whole mall. The argument is the picture's size in percent of the game's screen: 52 is
// the window fitted to a 1920 x 1080 desktop (what a player gets; the aim is under 4 ms), 100
// the game's full screen. Reports the cost per frame drawn.
#include <benchmark/benchmark.h>

#ifdef IDLEMALL_WINDOW
#include <cstdlib>
#include <ctime>

#include "BootedMall.h"
#include "agents/AIGenerator.h"
#include "agents/AiBase_Col.h"
#include "agents/Ai_Move.h"
#include "app/MallWorldStyle.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"
#include "engine/world/Camera.h"
#include "mall/paths/RoadPathMgr.h"
#include "player/SaveEnums.h"

namespace {

constexpr int kAgents = 300;

void AddCustomer(AIGenerator* gen, bool walker) {
    Ai_Move* ai = gen->CreateAiModel(nullptr);
    if (!ai) return;
    if (walker) {
        RoadPathMgr::Existing()->WalkToSchoolDoor(ai);
        return;
    }
    ai->transform()->setPosition({engine::Random::Range(-10.0f, 10.0f), 0, engine::Random::Range(0.0f, 20.0f)});
    ai->aiBaseCol->SetCDTime(1e6f);
    ai->aiBaseCol->BeginRunCD(CdFillType::Cashier, nullptr);
}

void BM_RenderMallWith300Customers(benchmark::State& state) {
    bench_support::InBootedMall(state, "render", [&](GameApp& app) {
        AIGenerator* gen = AIGenerator::Existing();
        if (!gen) {
            state.SkipWithError("no customer generator in the mall");
            return;
        }
        gen->CreateAi = false;  // the population is the benchmark's
        for (int i = 0; i < kAgents; ++i) AddCustomer(gen, i % 2 == 0);
        for (int f = 0; f < 120; ++f) app.Frame();
        // The whole mall seen from above, as the chapter camera looks down at it.
        if (engine::Camera* cam = engine::Camera::main()) {
            cam->transform()->setPosition({10, 100, 18});
            cam->transform()->setEulerAngles({90, 0, 0});
            cam->orthographicSize = 60;
        }
        engine::render::OffscreenTarget target(engine::Application::ScreenWidth(), engine::Application::ScreenHeight(),
                                               static_cast<float>(state.range(0)) / 100.0f);
        if (!target.ok()) {
            state.SkipWithError("no software renderer");
            return;
        }
        MallWorldStyle style;
        MallPanelLook look;
        engine::render::SceneRenderer renderer;
        renderer.SetStyle(&style);
        renderer.ui().SetLook(&look);
        renderer.ui().SetGreyShader(MallWorldStyle::GreyShader());
        renderer.Render(target.painter());  // texts set once, as the window's first frame does
        double seconds = 0;
        int64_t frames = 0;
        for (auto _ : state) {
            // Processor time of this process: other work on the machine does not count.
            const std::clock_t t0 = std::clock();
            renderer.Render(target.painter());
            seconds += static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
            ++frames;
            state.PauseTiming();
            app.Frame();  // the mall moves on between pictures, as in the window
            while (gen->CustomerCount() < static_cast<size_t>(kAgents)) AddCustomer(gen, true);
            state.ResumeTiming();
        }
        state.counters["ms_per_frame"] = seconds * 1e3 / static_cast<double>(frames);
        state.counters["marks"] = renderer.world().drawnMarks();
        state.counters["widgets"] = renderer.ui().drawnElements();
        if (const char* shot = std::getenv("IDLEMALL_BENCH_SHOT")) target.SavePng(shot);
    });
}
BENCHMARK(BM_RenderMallWith300Customers)->Arg(52)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
#endif
