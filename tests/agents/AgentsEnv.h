#pragma once
// Shared set-up of the agents' tests: the mall-scene fixture (shipped data, fresh world, new
// player) with the tutorial finished, frame stepping on game time, and a small hand-built agent
// with the four facing sub-models the mover looks up.
#include "tests/mall/scene/MallSceneEnv.h"

#include <string>

#include "agents/AIGenerator.h"
#include "agents/AiBase_Col.h"
#include "agents/AiCustomer_Move.h"
#include "agents/AiStorll.h"
#include "agents/Ai_Move.h"
#include "engine/core/World.h"
#include "engine/world/Animation.h"
#include "player/SaveEnums.h"

namespace agents_test {

class AgentsTest : public mall_test::MallSceneTest {
public:
    void SetUp() override {
        MallSceneTest::SetUp();
        Data().CurGameGuide = static_cast<int32_t>(GuideStep::guideOver);
    }
    // Game time passes in frames of 1/60 s; stops early once `until` holds.
    template <class F>
    static bool StepUntil(float seconds, F until) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            if (until()) return true;
            engine::World::Get().Step(1.0f / 60);
        }
        return until();
    }
    static void Step(float seconds) {
        StepUntil(seconds, [] { return false; });
    }
    // An agent of kind `kind` at `at`, whose model holds the four facing sub-models (each with
    // an animation player and three children, the third a coffee cup).
    template <class T = Ai_Move>
    T* Agent(WorkerType kind, engine::Vector3 at = {}, bool customerPaths = false) {
        auto* go = engine::GameObject::Create("agent" + std::to_string(++made));
        engine::GameObject::Create("uiPos", go->transform());
        go->AddComponent<AiBase_Col>();
        auto* model = engine::GameObject::Create("model", go->transform());
        for (const char* half : {"UpAndRight", "DownAndLeft"}) {
            auto* h = engine::GameObject::Create(half, model->transform());
            static const char* const customer[] = {"Back", "Front"};
            static const char* const base[] = {"back", "front"};
            for (const char* v : customerPaths ? customer : base) {
                auto* sub = engine::GameObject::Create(v, h->transform());
                sub->AddComponent<engine::Animation>();
                for (int k = 0; k < 3; ++k) engine::GameObject::Create("c" + std::to_string(k), sub->transform());
            }
        }
        T* ai = go->AddComponent<T>();
        ai->Init(kind, model->transform(), nullptr);
        go->transform()->setPosition(at);
        return ai;
    }
    // A node at `at` with `children` child points around it.
    static engine::Transform* Point(const std::string& name, engine::Vector3 at, int children = 0) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->setPosition(at);
        for (int i = 0; i < children; ++i) {
            auto* c = engine::GameObject::Create(name + "_" + std::to_string(i), go->transform());
            c->transform()->setPosition(at + engine::Vector3{static_cast<float>(i) - 1.0f, 0, 1.0f});
        }
        return go->transform();
    }
    int made = 0;
};

}  // namespace agents_test
