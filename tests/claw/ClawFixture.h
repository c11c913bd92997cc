#pragma once
// The shipped claw scene, loaded fresh for each test with a fixed seed, and helpers that play it
// the way a player does: held keys for game time, the on-screen buttons, frames.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>
#include "app/Registrations.h"

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "claw/ClawTriggers.h"
#include "claw/Manager_ClawMovement.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/world/ClipPlayer.h"
#include "engine/world/Keyboard.h"

class ClawScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        engine::Keyboard::ReleaseAll();
        engine::Application::SetDataPath((std::string(IDLEMALL_BINARY_DIR) + "/data"));
        engine::Random::Seed(29);
        RegisterGameFolders();
        ASSERT_TRUE(engine::World::Get().LoadSceneNow("Claw"));
        Frames(1);
        machine = engine::World::Get().FindObjectOfType<Manager_ClawMovement>();
        ASSERT_NE(machine, nullptr);
    }
    void TearDown() override {
        engine::Keyboard::ReleaseAll();
        engine::World::Get().Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().Step(engine::World::kFrameDelta);
    }
    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    static void Hold(const std::vector<std::string>& keys, double seconds) {
        for (auto& k : keys) engine::Keyboard::Press(k);
        Seconds(seconds);
        for (auto& k : keys) engine::Keyboard::Release(k);
    }
    // Keys down for exactly one fixed step.
    static void Tap(const std::vector<std::string>& keys) {
        for (auto& k : keys) engine::Keyboard::Press(k);
        const float before = engine::Time::fixedTime();
        for (int i = 0; i < 10 && engine::Time::fixedTime() == before; ++i) Frames(1);
        for (auto& k : keys) engine::Keyboard::Release(k);
    }
    engine::Vector3 Claw() const { return machine->clawHolder->transform()->position(); }
    static engine::GameObject* Find(const std::string& name) { return engine::World::Get().Find(name); }
    // Steers with the arrows until the claw is over (x, z), as a player would.
    void SteerTo(float x, float z) {
        const float tol = 0.011f;
        for (int f = 0; f < 60 * 20; ++f) {
            engine::Vector3 p = Claw();
            auto set = [](const char* k, bool d) { d ? engine::Keyboard::Press(k) : engine::Keyboard::Release(k); };
            set("right", x - p.x > tol);
            set("left", x - p.x < -tol);
            set("up", z - p.z > tol);
            set("down", z - p.z < -tol);
            if (std::fabs(x - p.x) <= tol && std::fabs(z - p.z) <= tol) break;
            Frames(1);
        }
        engine::Keyboard::ReleaseAll();
    }
    void WaitIdle() {
        for (int f = 0; f < 60 * 60 && (machine->IsDropRunning() || machine->isDroppingBall); ++f) Frames(1);
        Frames(30);
    }
    // Frames until `done` holds (at most `maxSeconds`); the game time that took.
    template <class F>
    static double Until(F done, double maxSeconds = 30) {
        int f = 0;
        for (; f < maxSeconds * 60 && !done(); ++f) Frames(1);
        return f / 60.0;
    }
    engine::ClipPlayer* Head() const { return machine->clawHeadAnimation.get(); }
    size_t Plays(const std::string& clip) const {
        size_t n = 0;
        for (auto& c : Head()->played) n += c == clip;
        return n;
    }
    engine::Vector3 ChuteTop() const {
        return machine->prizeCatcherDetector->transform()->position();
    }
    Manager_ClawMovement* machine = nullptr;
};
