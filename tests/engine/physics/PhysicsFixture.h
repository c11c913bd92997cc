#pragma once
// Small worlds built in code: boxes and spheres with bodies, stepped one fixed step per frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/WorldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerListener.h"
#include "engine/world/Collider.h"

class PhysicsWorldTest : public WorldTest {
protected:
    using Motion = engine::physics::PhysicsBody::Motion;

    // An object with a collider, then its body (the body reads the colliders when it is enabled).
    engine::GameObject* Box(const std::string& name, engine::Vector3 pos, engine::Vector3 size, Motion motion,
                            bool trigger = false, float friction = 0.5f) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->setPosition(pos);
        auto* c = go->AddComponent<engine::BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        AddBody(go, motion, friction);
        return go;
    }
    engine::GameObject* Ball(const std::string& name, engine::Vector3 pos, float radius, Motion motion = Motion::Dynamic) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->setPosition(pos);
        go->AddComponent<engine::SphereCollider>()->radius = radius;
        AddBody(go, motion, 0.5f);
        return go;
    }
    static engine::physics::PhysicsBody* AddBody(engine::GameObject* go, Motion motion, float friction = 0.5f) {
        auto b = std::make_unique<engine::physics::PhysicsBody>();
        b->motion = motion;
        b->friction = friction;
        return static_cast<engine::physics::PhysicsBody*>(go->AddComponent(std::move(b)));
    }
    engine::GameObject* Floor() { return Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, Motion::Static); }
    // One frame of exactly one fixed step.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world().Step(0.02f);
    }
    static engine::Vector3 Pos(engine::GameObject* go) { return go->transform()->position(); }
};

// Records what a trigger hears, as "enter:Name" lines.
class TriggerLog : public engine::Component, public engine::physics::TriggerListener {
public:
    TriggerLog() { SetFrameHooks(false, false, false); }
    std::vector<std::string> events;
    std::function<void(engine::Collider*)> onEnter;  // what the test does inside the callback
    void OnTriggerEnter(engine::Collider* o) override {
        events.push_back("enter:" + o->gameObject()->name());
        if (onEnter) onEnter(o);
    }
    void OnTriggerStay(engine::Collider* o) override { events.push_back("stay:" + o->gameObject()->name()); }
    void OnTriggerExit(engine::Collider* o) override { events.push_back("exit:" + o->gameObject()->name()); }
    int Count(const std::string& e) const {
        int n = 0;
        for (auto& s : events) n += s == e;
        return n;
    }
};
