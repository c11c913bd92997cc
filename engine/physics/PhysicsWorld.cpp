/*
 * Runs the rigid-body simulation on Bullet and turns what trigger volumes touch into enter, stay
 * and exit calls. Adding a body collects its colliders and builds a record with shapes, a rigid
 * body and triggers; the body component holds the record's address and Bullet's user pointers lead
 * back to it. Each step places bodies moved by scripts, advances Bullet, gathers the overlaps of
 * the triggers, then calls the listeners. While they run, a removed body's record is only marked,
 * and it is erased at the end of the step. The Bullet world is created with the first body and
 * dropped with the last.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletRecords.h"
#include "engine/physics/TriggerListener.h"

namespace engine::physics {

using namespace detail;

namespace {

// Triggers sit in the broadphase (so that other triggers find them) in a group of their own
// that pairs with nothing: their overlaps are asked for explicitly, each step.
constexpr int kTriggerGroup = 1 << 6;

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

// The centre already carries the scale, so it is only rotated and moved: with the object at (1, 0,
// 0) turned 90 degrees about z, a centre of (0, 0.5, 0) ends at (0.5, 0, 0).
Pose ColliderPose(const Collider* c, Vector3 scaledCenter) {
    const Transform* t = c->transform();
    Quaternion r = t->rotation();
    return {t->position() + r * scaledCenter, r};
}

// This overload hides the ones in detail within the unnamed namespace, which is why the calls
// there are qualified.
btTransform ToBt(const Pose& p) { return btTransform(detail::ToBt(p.rotation), detail::ToBt(p.position)); }

float MaxAbs(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// The collider's shape in world units, with its centre (scaled) in its object's space.
std::unique_ptr<btCollisionShape> MakeShape(const Collider* c, float boxMargin, Vector3& center) {
    Vector3 scale = c->transform()->lossyScale();
    if (auto* box = dynamic_cast<const BoxCollider*>(c)) {
        Vector3 half = Vector3::Scale(box->size, scale) * 0.5f;
        // A mirrored object has a negative scale, but half extents must be positive: size (1, 2,
        // 1) with scale (2, 1, -1) gives (1, 1, 0.5).
        half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
        if (half.x <= 0 || half.y <= 0 || half.z <= 0) return nullptr;
        center = Vector3::Scale(box->center, scale);
        auto shape = std::make_unique<btBoxShape>(detail::ToBt(half));
        // The margin is capped at half the smallest half extent, so that a thin box does not
        // consist of margin alone: with 0.02 as the smallest it is at most 0.01.
        shape->setMargin(std::min(boxMargin, std::min({half.x, half.y, half.z}) * 0.5f));
        return shape;
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(c)) {
        // A sphere cannot be stretched, so the largest absolute scale counts: radius 0.5 with
        // scale (1, -3, 2) gives 1.5.
        float r = sphere->radius * MaxAbs(scale);
        if (r <= 0) return nullptr;
        center = Vector3::Scale(sphere->center, scale);
        return std::make_unique<btSphereShape>(r);
    }
    return nullptr;
}

// Colliders of the body: on its object and below, down to children with a body of their own.
void CollectColliders(GameObject* go, bool isRoot, std::vector<Collider*>& out) {
    // A child with its own body ends the descent, since what lies below belongs to that body. The
    // order of the result, an object before its children, becomes the child order of the solid
    // shape.
    if (!isRoot && go->GetComponent<PhysicsBody>()) return;
    if (!go->activeInHierarchy()) return;
    for (Collider* c : go->GetComponents<Collider>())
        if (c->enabled()) out.push_back(c);
    for (auto& ch : go->children()) CollectColliders(ch.get(), false, out);
}

// Collects the colliders that one trigger touches. Bullet reports contact points, not pairs, so
// the same collider can be added several times; GatherOverlaps removes the repeats.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    const BodyRecord* owner = nullptr;
    std::vector<Overlap>* out = nullptr;

    // Replaces Bullet's test of groups and masks, which would turn everything down because
    // triggers are added with an empty mask.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject) != self;
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may pass the trigger as either of the two objects, so the other one and its index
        // are picked by comparison.
        const bool firstIsSelf = w0->getCollisionObject() == self;
        const btCollisionObjectWrapper* other = firstIsSelf ? w1 : w0;
        int index = firstIsSelf ? index1 : index0;
        if (index < 0) index = other->m_index;
        auto* tag = static_cast<const ObjectTag*>(other->getCollisionObject()->getUserPointer());
        if (!tag) return 0;
        Collider* c = nullptr;
        if (tag->trigger) {
            // Triggers of the same body do not report each other, nor does a trigger report its
            // own body's solid shape below.
            if (tag->trigger->owner == owner || tag->trigger->owner->removed) return 0;
            c = tag->trigger->collider.get();
        } else if (tag->body) {
            const BodyRecord* b = tag->body;
            if (b == owner || b->removed || b->colliders.empty()) return 0;
            // The index is that of the child in a compound shape. A plain shape has no children
            // and may give -1, which falls back to 0, its single collider.
            size_t i = (index >= 0 && static_cast<size_t>(index) < b->colliders.size()) ? static_cast<size_t>(index) : 0;
            c = b->colliders[i].get();
        }
        if (c) out->push_back({c->InstanceId(), Handle<Collider>(c)});
        return 0;
    }
};

struct WakeCallback : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // Static and kinematic bodies are passed over; only dynamic ones can have been resting on
        // something.
        if (auto* rb = btRigidBody::upcast(obj); rb && !rb->isStaticOrKinematicObject()) rb->activate(true);
        return true;
    }
};

}  // namespace

// Bullet calls this when a rigid body is constructed and on each step for a kinematic one. Once
// the object is gone the stored pose stands in, so that out is filled either way.
void TransformMotionState::getWorldTransform(btTransform& out) const {
    if (Transform* t = transform.get()) {
        out = ToBt(Pose{t->position(), t->rotation()});
    } else {
        out = ToBt(Pose{readBackPosition, readBackRotation});
    }
}

void TransformMotionState::setWorldTransform(const btTransform& in) {
    Transform* t = transform.get();
    if (!t) return;
    t->setPosition(FromBt(in.getOrigin()));
    t->setRotation(FromBt(in.getRotation()));
    // The pose is read from the transform again rather than copied from Bullet: going through a
    // parent can round it, and Step would take the difference for a script's move and wake the
    // body each time.
    readBackPosition = t->position();
    readBackRotation = t->rotation();
}

struct PhysicsWorld::Impl {
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::vector<std::unique_ptr<BodyRecord>> bodies;  // in the order they were added
    bool dispatching = false;

    explicit Impl(const PhysicsSettings& s) {
        config = std::make_unique<btDefaultCollisionConfiguration>();
        dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
        broadphase = std::make_unique<btDbvtBroadphase>();
        solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
        world->setGravity(detail::ToBt(s.gravity));
        btContactSolverInfo& info = world->getSolverInfo();
        // At least one solver iteration is run, even when the setting is zero or negative.
        info.m_numIterations = std::max(1, s.solverIterations);
        // Split impulses push overlapping bodies apart without adding that push to their
        // velocities.
        info.m_splitImpulse = 1;
    }
    // Bodies leave the Bullet world while it still exists; their records, which own the shapes and
    // objects it points to, go after that.
    ~Impl() {
        for (auto& r : bodies) Detach(*r);
        bodies.clear();
    }

    // May be called twice for a record: Bullet clears the broadphase handle on removal, so the
    // second call finds nothing to do. That happens when a record removed during events is still
    // held as the Impl is destroyed.
    void Detach(BodyRecord& r) {
        for (auto& t : r.triggers)
            if (t->object && t->object->getBroadphaseHandle()) world->removeCollisionObject(t->object.get());
        if (r.rigid && r.rigid->getBroadphaseHandle()) {
            btVector3 lo, hi;
            r.rigid->getAabb(lo, hi);
            world->removeRigidBody(r.rigid.get());
            // Bodies resting on the one that leaves must not hang in the air asleep.
            WakeCallback wake;
            // The search box is 0.05 larger on each side, to reach neighbours that rest with a
            // small gap: a body spanning y from 0 to 1 is searched from -0.05 to 1.05.
            btVector3 pad(0.05f, 0.05f, 0.05f);
            broadphase->aabbTest(lo - pad, hi + pad, wake);
        }
    }

    void Build(BodyRecord& r, PhysicsBody* b, const PhysicsSettings& s);
    void PlaceTrigger(TriggerRecord& t);
    void GatherOverlaps(TriggerRecord& t);
    void Dispatch(TriggerRecord& t);
};

// Fills an empty record from the component's present state. Colliders split into triggers, each a
// collision object of its own, and solids, which together form one rigid body. Later changes to
// the component's fields or to the scale are not seen until the body is built again.
void PhysicsWorld::Impl::Build(BodyRecord& r, PhysicsBody* b, const PhysicsSettings& s) {
    r.body = Handle<PhysicsBody>(b);
    r.motion = b->motion;
    // The tags and trigger owners hold the record's address, so a record must not move; the world
    // therefore keeps each one on the heap.
    r.tag.body = &r;
    GameObject* go = b->gameObject();
    const Transform* bt = go->transform();
    const Pose bodyPose{bt->position(), bt->rotation()};
    const Quaternion inv = bodyPose.rotation.Inverse();

    std::vector<Collider*> colliders;
    CollectColliders(go, true, colliders);
    struct Child {
        btTransform local;
        btCollisionShape* shape;
        Collider* collider;
    };
    std::vector<Child> solids;
    for (Collider* c : colliders) {
        Vector3 center;
        auto shape = MakeShape(c, s.boxMargin, center);
        if (!shape) {
            Log::Warning("physics: collider on " + c->gameObject()->name() + " has no usable size; it is left out");
            continue;
        }
        if (c->isTrigger) {
            auto t = std::make_unique<TriggerRecord>();
            t->owner = &r;
            t->collider = Handle<Collider>(c);
            t->center = center;
            t->shape = std::move(shape);
            t->object = std::make_unique<btCollisionObject>();
            t->object->setCollisionShape(t->shape.get());
            // Without this flag solid bodies would be pushed by the trigger instead of passing
            // through it.
            t->object->setCollisionFlags(t->object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            t->object->setWorldTransform(ToBt(ColliderPose(c, center)));
            t->tag.trigger = t.get();
            t->object->setUserPointer(&t->tag);
            r.triggers.push_back(std::move(t));
            continue;
        }
        // The collider's pose is expressed in the body's space, without scale because the shapes
        // already have world size. With the body at (2, 0, 0) unrotated, a centre at (2, 1, 0)
        // gets the local origin (0, 1, 0).
        Pose world = ColliderPose(c, center);
        btTransform local(detail::ToBt(inv * world.rotation), detail::ToBt(inv * (world.position - bodyPose.position)));
        solids.push_back({local, shape.get(), c});
        r.shapes.push_back(std::move(shape));
    }

    if (!solids.empty()) {
        const btTransform& l0 = solids[0].local;
        // One solid that sits on the body's origin unrotated needs no compound. The absolute value
        // of w is compared because w = -1 is the same lack of rotation as w = 1. A centre offset
        // of 0.5 gives a squared length of 0.25 and so takes the compound path.
        const bool plain = solids.size() == 1 && l0.getOrigin().length2() < 1e-12f &&
                           std::fabs(std::fabs(l0.getRotation().w()) - 1.0f) < 1e-6f;
        if (plain) {
            r.shape = solids[0].shape;
        } else {
            auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(solids.size()));
            for (auto& ch : solids) compound->addChildShape(ch.local, ch.shape);
            r.shape = compound.get();
            r.shapes.push_back(std::move(compound));
        }
        // Must follow the order of addChildShape, since the overlap callback uses Bullet's child
        // index to look up the collider here.
        for (auto& ch : solids) r.colliders.push_back(Handle<Collider>(ch.collider));

        const bool dynamic = r.motion == PhysicsBody::Motion::Dynamic;
        // Bullet treats mass 0 as immovable, which suits static and kinematic bodies; a dynamic
        // one with mass 0 or less gets 1 instead.
        const float mass = dynamic ? (b->mass > 0 ? b->mass : 1.0f) : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (dynamic) r.shape->calculateLocalInertia(mass, inertia);
        // Filled before the rigid body is constructed, because Bullet's constructor asks the
        // motion state for the starting pose.
        r.motionState = std::make_unique<TransformMotionState>();
        r.motionState->transform = Handle<Transform>(go->transform());
        r.motionState->readBackPosition = bodyPose.position;
        r.motionState->readBackRotation = bodyPose.rotation;
        btRigidBody::btRigidBodyConstructionInfo info(mass, r.motionState.get(), r.shape, inertia);
        info.m_friction = b->friction;
        info.m_rollingFriction = b->rollingFriction;
        info.m_spinningFriction = b->spinningFriction;
        info.m_restitution = b->restitution;
        info.m_linearDamping = b->linearDamping;
        info.m_angularDamping = b->angularDamping;
        info.m_linearSleepingThreshold = s.sleepLinear;
        info.m_angularSleepingThreshold = s.sleepAngular;
        r.rigid = std::make_unique<btRigidBody>(info);
        r.rigid->setUserPointer(&r.tag);
        if (r.motion == PhysicsBody::Motion::Kinematic) {
            r.rigid->setCollisionFlags(r.rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Bullet does not read the pose of a sleeping kinematic body, so this one must never
            // fall asleep.
            r.rigid->setActivationState(DISABLE_DEACTIVATION);
        }
        // The flag keeps addRigidBody from giving the body the world's gravity, so it has to be
        // set before that call.
        if (dynamic && !b->useGravity) r.rigid->setFlags(r.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        world->addRigidBody(r.rigid.get());
        if (dynamic && !b->useGravity) r.rigid->setGravity(btVector3(0, 0, 0));
    }
    // Triggers are added even when the body has no solid shape and thus no rigid body.
    for (auto& t : r.triggers) world->addCollisionObject(t->object.get(), kTriggerGroup, 0);
}

// Only the pose follows the object; shape and scaled centre stay as built. The bounding box is
// updated too, because other triggers find this one through the broadphase.
void PhysicsWorld::Impl::PlaceTrigger(TriggerRecord& t) {
    if (Collider* c = t.collider.get()) {
        t.object->setWorldTransform(ToBt(ColliderPose(c, t.center)));
        world->updateSingleAabb(t.object.get());
    }
}

void PhysicsWorld::Impl::GatherOverlaps(TriggerRecord& t) {
    t.next.clear();
    Collider* c = t.collider.get();
    // The set is already empty here, so a disabled trigger makes Dispatch report an exit for
    // everything that was inside.
    if (!c || !c->enabled() || !c->gameObject()->activeInHierarchy()) return;
    OverlapCallback cb;
    cb.self = t.object.get();
    cb.owner = t.owner;
    cb.out = &t.next;
    world->contactTest(t.object.get(), cb);
    // Sorting by id lets Dispatch compare two steps in one pass, and brings repeats together for
    // unique: ids 7, 3, 7 become 3, 7.
    std::sort(t.next.begin(), t.next.end(), [](const Overlap& a, const Overlap& b) { return a.id < b.id; });
    t.next.erase(std::unique(t.next.begin(), t.next.end(), [](const Overlap& a, const Overlap& b) { return a.id == b.id; }),
                 t.next.end());
}

void PhysicsWorld::Impl::Dispatch(TriggerRecord& t) {
    // The events of this step are settled before any listener runs.
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        Handle<Collider> other;
    };
    std::vector<Event> events;
    size_t i = 0, j = 0;
    // Walks both sorted sets side by side. With 2, 5 inside before and 5, 9 now, it yields exit 2,
    // stay 5, enter 9.
    while (i < t.inside.size() || j < t.next.size()) {
        if (j == t.next.size() || (i < t.inside.size() && t.inside[i].id < t.next[j].id)) {
            events.push_back({Kind::Exit, t.inside[i++].collider});
        } else if (i == t.inside.size() || t.next[j].id < t.inside[i].id) {
            events.push_back({Kind::Enter, t.next[j++].collider});
        } else {
            events.push_back({Kind::Stay, t.next[j].collider});
            ++i;
            ++j;
        }
    }
    // Stored before the listeners run, so that Overlaps called from one of them returns this
    // trigger's new set.
    t.inside = t.next;
    Handle<Collider> self = t.collider;
    for (const Event& e : events) {
        Collider* trigger = self.get();
        // An earlier listener may have destroyed the trigger or removed its body, which ends the
        // remaining events.
        if (!trigger || t.owner->removed) return;
        Collider* other = e.other.get();
        if (!other) continue;  // destroyed: it just leaves the set
        // An object about to be destroyed no longer enters or stays, but its exit is still
        // delivered.
        if (e.kind != Kind::Exit && other->gameObject()->PendingDestroy()) continue;
        GameObject* go = trigger->gameObject();
        if (go->PendingDestroy()) return;
        // Listeners are listed as handles first, because a call may add or destroy components and
        // so change the list being walked.
        std::vector<Handle<Component>> listeners;
        for (auto& comp : go->components())
            if (dynamic_cast<TriggerListener*>(comp.get())) listeners.push_back(Handle<Component>(comp.get()));
        for (auto& h : listeners) {
            Component* comp = h.get();
            // Looked up again for each listener, since the one before may have destroyed the other
            // collider.
            other = e.other.get();
            if (!comp || !other || !comp->isActiveAndEnabled()) continue;
            auto* l = dynamic_cast<TriggerListener*>(comp);
            switch (e.kind) {
                case Kind::Enter: l->OnTriggerEnter(other); break;
                case Kind::Stay: l->OnTriggerStay(other); break;
                case Kind::Exit: l->OnTriggerExit(other); break;
            }
        }
    }
}

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() = default;
// Defined here, where Impl is a complete type, as the owning pointer needs for its deletion.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Reset() {
    if (impl_ && impl_->dispatching) {
        // From inside a listener: everything leaves now, the step drops the records when it ends.
        for (auto& r : impl_->bodies) {
            if (PhysicsBody* b = r->body.get()) b->record_ = nullptr;
            if (!r->removed) impl_->Detach(*r);
            r->removed = true;
            r->body.reset();
        }
        steps_ = 0;
        return;
    }
    // Components outlive their records, so their pointers are cleared first; a later disable then
    // finds no record and does nothing.
    if (impl_)
        for (auto& r : impl_->bodies)
            if (PhysicsBody* b = r->body.get()) b->record_ = nullptr;
    impl_.reset();
    steps_ = 0;
}

size_t PhysicsWorld::BodyCount() const {
    if (!impl_) return 0;
    size_t n = 0;
    // Records removed during events stay in the list until the step ends and are not counted.
    for (auto& r : impl_->bodies) n += r->removed ? 0 : 1;
    return n;
}

// Does nothing for a body that already has a record. A body added by a listener is built at once,
// but its triggers first report in the next step.
void PhysicsWorld::Add(PhysicsBody* body) {
    if (!body || body->record_) return;
    if (!impl_) impl_ = std::make_unique<Impl>(settings_);
    auto r = std::make_unique<BodyRecord>();
    impl_->Build(*r, body, settings_);
    body->record_ = r.get();
    impl_->bodies.push_back(std::move(r));
}

void PhysicsWorld::Remove(PhysicsBody* body) {
    if (!body || !body->record_ || !impl_) return;
    auto* r = static_cast<BodyRecord*>(body->record_);
    body->record_ = nullptr;
    r->removed = true;
    r->body.reset();
    impl_->Detach(*r);
    if (impl_->dispatching) return;  // the step drops the record once its events are delivered
    auto& v = impl_->bodies;
    v.erase(std::remove_if(v.begin(), v.end(), [r](auto& p) { return p.get() == r; }), v.end());
    // A world that has emptied starts afresh, so that a scene loaded again plays the same.
    if (v.empty()) impl_.reset();
}

// Bullet is advanced by a single step of exactly dt, as a substep limit of 0 turns off its own
// subdivision. The negated comparison also rejects a dt that is not a number.
void PhysicsWorld::Step(float dt) {
    if (!impl_ || impl_->bodies.empty() || !(dt > 0)) return;
    ++steps_;
    Impl& w = *impl_;
    // 1. Dynamic bodies a script has moved are placed there.
    for (auto& r : w.bodies) {
        if (r->removed || !r->rigid || r->motion != PhysicsBody::Motion::Dynamic) continue;
        Transform* t = r->motionState->transform.get();
        if (!t) continue;
        Vector3 p = t->position();
        Quaternion q = t->rotation();
        // An unchanged pose means no script moved the body; writing it anyway would wake sleeping
        // bodies on every step.
        if (p == r->motionState->readBackPosition && q == r->motionState->readBackRotation) continue;
        btTransform x = ToBt(Pose{p, q});
        r->rigid->setWorldTransform(x);
        // Bullet derives the pose it hands to the motion state from the interpolation transform,
        // so both are moved. Velocities are kept.
        r->rigid->setInterpolationWorldTransform(x);
        r->motionState->readBackPosition = p;
        r->motionState->readBackRotation = q;
        r->rigid->activate(true);
    }
    // 2-3. Kinematic poses are read and dynamic poses written by the motion states.
    w.world->stepSimulation(dt, 0);
    // 4. Every trigger takes its pose, then the overlaps of all are gathered before any event.
    const size_t count = w.bodies.size();
    for (size_t i = 0; i < count; ++i)
        if (!w.bodies[i]->removed)
            for (auto& t : w.bodies[i]->triggers) w.PlaceTrigger(*t);
    for (size_t i = 0; i < count; ++i)
        if (!w.bodies[i]->removed)
            for (auto& t : w.bodies[i]->triggers) w.GatherOverlaps(*t);
    // 5. Events.
    w.dispatching = true;
    // Listeners may add bodies, which can reallocate the list: it is indexed afresh each time, up
    // to the count taken before the events, while the record itself stays in place.
    for (size_t i = 0; i < count && impl_; ++i) {
        BodyRecord* r = w.bodies[i].get();
        for (size_t k = 0; k < r->triggers.size() && !r->removed; ++k) w.Dispatch(*r->triggers[k]);
    }
    w.dispatching = false;
    // 6. Bodies removed meanwhile leave.
    auto& v = w.bodies;
    v.erase(std::remove_if(v.begin(), v.end(), [](auto& p) { return p->removed; }), v.end());
    // Comes last because w and v refer into the Impl that is destroyed here.
    if (v.empty()) impl_.reset();
}

// Gives the set stored by the latest events, in id order and without colliders destroyed since; it
// is empty for a trigger that has not been through a step.
std::vector<Collider*> PhysicsWorld::Overlaps(const Collider* trigger) const {
    std::vector<Collider*> out;
    if (!impl_) return out;
    for (auto& r : impl_->bodies)
        for (auto& t : r->triggers)
            if (t->collider.get() == trigger)
                for (auto& o : t->inside)
                    if (Collider* c = o.collider.get()) out.push_back(c);
    return out;
}

}  // namespace engine::physics
