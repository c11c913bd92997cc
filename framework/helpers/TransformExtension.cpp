#include "framework/helpers/TransformExtension.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

engine::Transform* TransformExtension::Identity(engine::Transform* t) {
    if (!t) return t;
    t->setPosition(engine::Vector3::Zero());
    t->setRotation(engine::Quaternion::Identity());
    t->setLocalScale(engine::Vector3::One());
    return t;
}

engine::Transform* TransformExtension::LocalIdentity(engine::Transform* t) {
    if (!t) return t;
    t->setLocalPosition(engine::Vector3::Zero());
    t->setLocalRotation(engine::Quaternion::Identity());
    t->setLocalScale(engine::Vector3::One());
    return t;
}

void TransformExtension::DestroyAllChild(engine::Transform* t) {
    if (!t) return;
    std::vector<engine::Handle<engine::GameObject>> all;
    std::vector<engine::Transform*> stack{t};
    while (!stack.empty()) {
        engine::Transform* cur = stack.back();
        stack.pop_back();
        for (size_t i = 0; i < cur->childCount(); ++i) {
            engine::Transform* c = cur->GetChild(i);
            all.emplace_back(c->gameObject());
            stack.push_back(c);
        }
    }
    for (auto& h : all)
        if (h) engine::World::Get().Destroy(h.get());
}
