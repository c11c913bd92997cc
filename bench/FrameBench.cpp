// The frame's fixed costs: component lookup by type, an idle chapter scene's frame (the real
// game booted into its first mall) and a frame with 1,000 widgets under one canvas.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BootedMall.h"
#include "app/GameApp.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace {

using engine::GameObject;
using engine::World;

template <int N>
struct Filler : engine::Component {};
struct Mover : engine::Component {};
struct Cashier : Mover {};  // looked up by its base type too

// An object with ten components (its transform and nine more); the one asked for comes last.
GameObject* TenComponents() {
    GameObject* go = GameObject::Create("ten");
    go->AddComponent<Filler<1>>();
    go->AddComponent<Filler<2>>();
    go->AddComponent<Filler<3>>();
    go->AddComponent<Filler<4>>();
    go->AddComponent<Filler<5>>();
    go->AddComponent<Filler<6>>();
    go->AddComponent<Filler<7>>();
    go->AddComponent<Filler<8>>();
    go->AddComponent<Cashier>();
    return go;
}

void BM_GetComponentOfTen(benchmark::State& state) {
    World::Get().Reset();
    GameObject* go = TenComponents();
    for (auto _ : state) benchmark::DoNotOptimize(go->GetComponent<Cashier>());
    World::Get().Reset();
}
BENCHMARK(BM_GetComponentOfTen);

void BM_GetComponentOfTenByBaseType(benchmark::State& state) {
    World::Get().Reset();
    GameObject* go = TenComponents();
    for (auto _ : state) benchmark::DoNotOptimize(go->GetComponent<Mover>());
    World::Get().Reset();
}
BENCHMARK(BM_GetComponentOfTenByBaseType);

void BM_GetComponentMissingOfTen(benchmark::State& state) {
    World::Get().Reset();
    GameObject* go = TenComponents();
    for (auto _ : state) benchmark::DoNotOptimize(go->GetComponent<Filler<99>>());
    World::Get().Reset();
}
BENCHMARK(BM_GetComponentMissingOfTen);

// Three levels up, past objects with a few components of other types each.
void BM_GetComponentInParentThreeUp(benchmark::State& state) {
    World::Get().Reset();
    GameObject* top = GameObject::Create("top");
    top->AddComponent<Filler<1>>();
    top->AddComponent<engine::ui::Canvas>();
    GameObject* at = top;
    for (int i = 0; i < 3; ++i) {
        at = GameObject::Create("level" + std::to_string(i), at->transform());
        at->AddComponent<Filler<2>>();
        at->AddComponent<Filler<3>>();
    }
    for (auto _ : state) benchmark::DoNotOptimize(at->GetComponentInParent<engine::ui::Canvas>());
    World::Get().Reset();
}
BENCHMARK(BM_GetComponentInParentThreeUp);

// 1,000 widgets (image, text or button) under one scaled canvas, in rows of ten.
void BM_FrameWith1000Widgets(benchmark::State& state) {
    World& world = World::Get();
    world.Reset();
    GameObject* root = GameObject::Create("Canvas", nullptr, true);
    root->AddComponent<engine::ui::Canvas>();
    auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
    scaler->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    constexpr int kWidgets = 1000;
    GameObject* row = nullptr;
    for (int i = 0; i < kWidgets; ++i) {
        if (i % 10 == 0) row = GameObject::Create("row", root->transform(), true);
        GameObject* w = GameObject::Create("w" + std::to_string(i), row->transform(), true);
        switch (i % 3) {
            case 0: w->AddComponent<engine::ui::Image>(); break;
            case 1: w->AddComponent<engine::ui::Text>()->text = "label"; break;
            default:
                w->AddComponent<engine::ui::Image>();
                w->AddComponent<engine::ui::Button>();
                break;
        }
    }
    world.Step(World::kFrameDelta);  // Start runs once
    for (auto _ : state) {
        world.Step(World::kFrameDelta);
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_widget"] = benchmark::Counter(static_cast<double>(state.iterations()) * kWidgets,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    world.Reset();
}
BENCHMARK(BM_FrameWith1000Widgets)->Unit(benchmark::kMicrosecond);

// The game booted from "Loading" into the first mall, then left alone.
void BM_IdleChapterFrame(benchmark::State& state) {
    bench_support::InBootedMall(state, "frame", [&](GameApp& app) {
        for (int i = 0; i < 120; ++i) app.Frame();  // settle
        for (auto _ : state) app.Frame();
        state.counters["components"] = static_cast<double>(World::Get().ComponentCount());
    });
}
BENCHMARK(BM_IdleChapterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
