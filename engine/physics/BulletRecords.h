#pragma once
// Inside engine/physics only: the Bullet objects behind each body and trigger, and the
// conversions between the engine's vectors and Bullet's. Bullet uses the engine's axes as
// they are (y up); quaternions carry over component by component.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/world/Collider.h"

namespace engine::physics::detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

struct BodyRecord;
struct TriggerRecord;

// What every Bullet object's user pointer leads to: the solid shape of a body, or a trigger.
struct ObjectTag {
    BodyRecord* body = nullptr;
    TriggerRecord* trigger = nullptr;
};

// Reads a kinematic body's pose from its object each step and writes a dynamic body's pose
// back to its object. `readBack` is the object's pose as last seen by the simulation, so that
// a move made by a script can be told from the simulation's own.
class TransformMotionState : public btMotionState {
public:
    Handle<Transform> transform;
    Vector3 readBackPosition;
    Quaternion readBackRotation;

    void getWorldTransform(btTransform& out) const override;
    void setWorldTransform(const btTransform& in) override;
};

struct Overlap {
    uint64_t id = 0;  // the collider's instance id: creation order
    Handle<Collider> collider;
};

struct TriggerRecord {
    BodyRecord* owner = nullptr;
    Handle<Collider> collider;
    Vector3 center;  // the collider's centre in its object's space, already scaled
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    ObjectTag tag;
    std::vector<Overlap> inside;  // at the last step, sorted by id
    std::vector<Overlap> next;
};

struct BodyRecord {
    Handle<PhysicsBody> body;
    PhysicsBody::Motion motion = PhysicsBody::Motion::Static;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;  // owned shapes; the body's own is `shape`
    btCollisionShape* shape = nullptr;
    std::vector<Handle<Collider>> colliders;  // by child index of the solid shape
    std::unique_ptr<TransformMotionState> motionState;
    std::unique_ptr<btRigidBody> rigid;  // none when the body has only triggers
    std::vector<std::unique_ptr<TriggerRecord>> triggers;
    ObjectTag tag;
    bool removed = false;
};

}  // namespace engine::physics::detail
