#pragma once
// A body of the rigid-body simulation. Its shapes are the colliders (BoxCollider,
// SphereCollider) on its object and on the children below it that have no body of their own;
// non-trigger colliders make one solid shape, each trigger collider becomes a trigger volume
// that follows its own object and reports enter, stay and exit to the TriggerListener
// components on that object.
//   static:    never moves (cabinet, walls, chute).
//   kinematic: moved by script or animation through its object's transform; pushes and
//              carries dynamic bodies, with velocities taken from the pose change of each step.
//   dynamic:   moved by gravity and contacts; the simulation writes its pose to the transform.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::physics {

class PhysicsWorld;

class PhysicsBody : public Component {
public:
    enum class Motion { Static, Kinematic, Dynamic };

    PhysicsBody() { SetFrameHooks(false, false, false); }

    Motion motion = Motion::Dynamic;
    float mass = 1;
    float friction = 0.5f;
    float rollingFriction = 0;
    float spinningFriction = 0;
    float restitution = 0;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool useGravity = true;

    void OnEnable() override;
    void OnDisable() override;

    // Velocity of the body's origin and its angular velocity (radians per second).
    Vector3 velocity() const;
    Vector3 angularVelocity() const;
    void setVelocity(Vector3 v);
    // A dynamic body at rest long enough is put to sleep until something touches it.
    bool IsSleeping() const;
    void WakeUp();
    // Re-reads the colliders after they were added, removed or resized.
    void Rebuild();

    static const char* MotionName(Motion m);
    static bool ParseMotion(const std::string& text, Motion& out);

private:
    friend class PhysicsWorld;
    void* record_ = nullptr;  // the world's record while the body is simulated
};

}  // namespace engine::physics
