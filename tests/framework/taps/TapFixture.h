#pragma once
// A small mall scene for taps: a main camera looking straight down at the ground, objects
// with box colliders and tags, and the tap manager. Screen pixel (540 + 10x, 960 + 10z) looks
// at world (x, z) on the ground (orthographic size 96 on a 1080x1920 screen).
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/core/WorldFixture.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Input.h"
#include "framework/taps/ClickRayMgr.h"
#include "framework/taps/TapHandlers.h"
#include "mall/events/StandInCalls.h"
#include "support/ProcessState.h"

class TapTest : public WorldTest {
protected:
    void SetUp() override {
        test_support::ResetProcessState();
        WorldTest::SetUp();
        engine::Input::SetPointerOverUiQuery(nullptr);
        engine::Input::SetEventSystemQuery(nullptr);
        engine::Application::SetScreenSize(1080, 1920);
        GlobalMethodClock::clickTime = -100;  // no recent consumed tap
        camera = engine::GameObject::Create("Main Camera");
        camera->setTag("MainCamera");
        auto* cam = camera->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 96;
        camera->transform()->setPosition({0, 100, 0});
        camera->transform()->setEulerAngles({90, 0, 0});  // looking down; screen up = +z
        clicker = engine::GameObject::Create("ClickRayMgr")->AddComponent<ClickRayMgr>();
        // The manager starts, then detects from the next frame. Quarter seconds keep the clock exact.
        world().Step(0.25f);
        world().Step(0.25f);
    }
    void TearDown() override {
        engine::Input::SetPointerOverUiQuery(nullptr);
        test_support::ResetProcessState();
        WorldTest::TearDown();
    }
    static engine::Vector2 ScreenOf(float x, float z) { return {540 + 10 * x, 960 + 10 * z}; }

    // A 2x2 target on the ground at (x, z).
    engine::GameObject* Target(const std::string& name, const std::string& tag, float x, float z,
                               engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        go->setTag(tag);
        go->transform()->setPosition({x, 0, z});
        go->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
        return go;
    }
    static void Stub(engine::GameObject* go, const std::string& kind) { go->AddComponent<TapTargetStub>()->kind = kind; }

    // A quick tap at a screen point: down one frame, up the next.
    void Tap(engine::Vector2 p) {
        engine::Input::InjectTouch(engine::TouchPhase::Began, p, 0);
        Frames(1);
        engine::Input::InjectTouch(engine::TouchPhase::Ended, p, 0);
        Frames(1);
    }
    // What the tag handlers asked of the stand-ins, in order.
    std::vector<std::string>& calls() { return StandInCalls::calls; }

    engine::GameObject* camera = nullptr;
    ClickRayMgr* clicker = nullptr;
};
