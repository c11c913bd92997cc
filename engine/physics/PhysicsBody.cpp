/*
 * Passes a body component's calls on to the Bullet rigid body behind its record. Enabling adds the
 * component to the physics world, which sets the record, and disabling removes it. Without a rigid
 * body (not simulated, or only triggers) velocities read as zero and the setters do nothing.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/BulletRecords.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

namespace {
btRigidBody* Rigid(void* record) {
    auto* r = static_cast<detail::BodyRecord*>(record);
    return r ? r->rigid.get() : nullptr;
}
}  // namespace

void PhysicsBody::OnEnable() { PhysicsWorld::Get().Add(this); }
void PhysicsBody::OnDisable() { PhysicsWorld::Get().Remove(this); }

// Builds a fresh record, so velocity and sleep state start anew and colliders still inside a
// trigger are reported as entering again.
void PhysicsBody::Rebuild() {
    if (!record_) return;
    PhysicsWorld::Get().Remove(this);
    PhysicsWorld::Get().Add(this);
}

Vector3 PhysicsBody::velocity() const {
    btRigidBody* rb = Rigid(record_);
    return rb ? detail::FromBt(rb->getLinearVelocity()) : Vector3{};
}

Vector3 PhysicsBody::angularVelocity() const {
    btRigidBody* rb = Rigid(record_);
    return rb ? detail::FromBt(rb->getAngularVelocity()) : Vector3{};
}

void PhysicsBody::setVelocity(Vector3 v) {
    // Velocity is set on dynamic bodies only; waking is needed because Bullet does not move a
    // sleeping body.
    if (btRigidBody* rb = Rigid(record_); rb && motion == Motion::Dynamic) {
        rb->setLinearVelocity(detail::ToBt(v));
        rb->activate(true);
    }
}

bool PhysicsBody::IsSleeping() const {
    btRigidBody* rb = Rigid(record_);
    return rb && rb->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsBody::WakeUp() {
    if (btRigidBody* rb = Rigid(record_)) rb->activate(true);
}

const char* PhysicsBody::MotionName(Motion m) {
    switch (m) {
        case Motion::Static: return "static";
        case Motion::Kinematic: return "kinematic";
        case Motion::Dynamic: return "dynamic";
    }
    return "dynamic";
}

bool PhysicsBody::ParseMotion(const std::string& text, Motion& out) {
    // The match is exact and case-sensitive; on failure out keeps its value.
    for (Motion m : {Motion::Static, Motion::Kinematic, Motion::Dynamic})
        if (text == MotionName(m)) {
            out = m;
            return true;
        }
    return false;
}

}  // namespace engine::physics
