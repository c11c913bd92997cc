#pragma once
// The rigid-body simulation (Bullet, single-threaded, one step of the engine's fixed length at
// a time, so that the same inputs give the same results run after run). The frame function
// steps it once after the components' fixed update; the order inside a step is
//   1. kinematic bodies take their objects' poses (script and animation moves),
//      dynamic bodies moved by script are placed where the script put them;
//   2. one simulation step;
//   3. dynamic bodies write their poses to their objects;
//   4. every trigger volume takes its object's pose and its overlaps are gathered;
//   5. enter, stay and exit go to the listeners, trigger by trigger in creation order, the
//      other colliders in creation order;
//   6. bodies removed during the step (from inside a listener, say) leave the simulation.
// Bullet's headers stay inside the .cpp: nothing outside engine/physics sees them.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace engine::physics {

class PhysicsBody;

struct PhysicsSettings {
    Vector3 gravity{0, -9.81f, 0};
    // Sequential-impulse iterations per step: gripping needs more than Bullet's default 10.
    int solverIterations = 30;
    // Collision margin of boxes, kept small so that a box's contact surface is its face.
    float boxMargin = 0.002f;
    // A dynamic body at rest below these speeds for two seconds sleeps until touched.
    float sleepLinear = 0.02f;
    float sleepAngular = 0.05f;
};

class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    ~PhysicsWorld();

    // Applies to the next world created (after Reset, or when the last body has left).
    void SetSettings(const PhysicsSettings& s) { settings_ = s; }
    const PhysicsSettings& settings() const { return settings_; }

    // One fixed step of `dt` seconds (see the order above). Does nothing while no body exists.
    void Step(float dt);
    // Drops every body and starts again from a fresh simulation.
    void Reset();

    void Add(PhysicsBody* body);
    void Remove(PhysicsBody* body);

    size_t BodyCount() const;
    uint64_t StepCount() const { return steps_; }
    // The colliders that overlapped `trigger` at the last step, in creation order.
    std::vector<Collider*> Overlaps(const Collider* trigger) const;

    struct Impl;

private:
    PhysicsWorld();
    PhysicsSettings settings_;
    std::unique_ptr<Impl> impl_;
    uint64_t steps_ = 0;
};

}  // namespace engine::physics
