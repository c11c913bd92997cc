#pragma once
// The two singleton bases of every manager. `Inst()` finds the one instance in the loaded
// scenes or creates one named after the type; extras are destroyed at once with an error.
// Singleton managers live with the scene that was active when they were created (unless
// their Init keeps them); SDKSingleton managers live for the whole process.
#include <mutex>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Vantor {

namespace detail {

template <class T>
T* FindOrCreate(engine::Handle<T>& inst, const std::string& duplicateSuffix, bool persistent) {
    if (T* live = inst.get()) return live;
    engine::World& world = engine::World::Get();
    std::vector<T*> found = world.FindObjectsOfType<T>();
    if (found.size() == 1) {
        inst = engine::Handle<T>(found[0]);
        return found[0];
    }
    if (found.size() >= 2) {
        engine::Log::Error("场景出现多个单例实例：" + engine::TypeName<T>() + duplicateSuffix);
        engine::Handle<T> first(found[0]);
        engine::GameObject* firstObject = found[0]->gameObject();
        std::vector<engine::Handle<engine::GameObject>> extras;
        std::vector<engine::Handle<T>> extraComponents;
        // An extra on the first one's own object or on one of its parents: destroying that
        // object would take the first instance with it, so only the extra component goes.
        auto holdsFirst = [firstObject](engine::GameObject* go) {
            for (engine::Transform* t = firstObject->transform(); t; t = t->parent())
                if (t->gameObject() == go) return true;
            return false;
        };
        for (size_t i = found.size() - 1; i >= 1; --i) {
            if (holdsFirst(found[i]->gameObject())) extraComponents.emplace_back(found[i]);
            else extras.emplace_back(found[i]->gameObject());
        }
        for (auto& h : extras)
            if (h) world.DestroyImmediate(h.get());
        for (auto& c : extraComponents)
            if (c) world.DestroyImmediate(c.get());
        inst = first;
        return first.get();
    }
    engine::GameObject* go = engine::GameObject::Create(engine::TypeName<T>());
    engine::Handle<engine::GameObject> hgo(go);
    if (persistent) world.DontDestroyOnLoad(go);
    T* created = go->AddComponent<T>();
    engine::Handle<T> hc(created);
    if (!inst.get()) inst = hc;
    return inst.get();
}

}  // namespace detail

// What can be asked of any manager without knowing its type (the loaded-chapter checks).
class SingletonIdentity {
public:
    virtual ~SingletonIdentity() = default;
    // The instance its type's Existing() answers (this one, or another one awake).
    virtual const engine::Component* KnownInstance() const = 0;
};

// The remembered instance and the lock, one of each per manager type.
template <class T, bool Persistent>
class SingletonBase : public engine::Component, public SingletonIdentity {
public:
    static T* Inst() {
        std::lock_guard<std::recursive_mutex> lock(Lock());
        // A second instance woke since the last call: search the scenes again, which reports
        // the extras and destroys them.
        if (ExtraAwoke()) {
            ExtraAwoke() = false;
            Remembered() = engine::Handle<T>();
        } else if (T* known = Existing()) {
            return known;
        }
        return detail::FindOrCreate<T>(
            Remembered(), Persistent ? "，请修复该问题，否则会造成不可预估的后果" : "", Persistent);
    }
    // The instance, without creating one: the remembered one while it lives, else the first
    // other one still awake. An instance is known from the moment it awakes (however it was
    // made: by Inst(), by a scene or a template) until it is destroyed.
    static T* Existing() {
        if (T* live = Remembered().get()) return live;
        auto& awake = AwakeOnes();
        std::erase_if(awake, [](const engine::Handle<T>& h) { return !h.get(); });
        if (awake.empty()) return nullptr;
        Remembered() = awake.front();
        return Remembered().get();
    }

    const engine::Component* KnownInstance() const override { return Existing(); }

protected:
    void OnAwakening() override {
        std::lock_guard<std::recursive_mutex> lock(Lock());
        T* self = dynamic_cast<T*>(this);
        if (!self) return;
        AwakeOnes().emplace_back(self);
        if (T* live = Remembered().get()) {
            if (live != self) ExtraAwoke() = true;  // the next Inst() sorts the extras out
            return;
        }
        Remembered() = engine::Handle<T>(self);
    }

private:
    static engine::Handle<T>& Remembered() {
        static engine::Handle<T> inst;
        return inst;
    }
    // Every instance that woke and may still live (a few at most: canvases each carry one
    // adapter; a scene switch overlaps the old scene's managers with the new ones).
    static std::vector<engine::Handle<T>>& AwakeOnes() {
        static std::vector<engine::Handle<T>> awake;
        return awake;
    }
    static bool& ExtraAwoke() {
        static bool extra = false;
        return extra;
    }
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex m;
        return m;
    }
};

// Scene-level managers: they live with the scene that was active when they were created.
template <class T>
class Singleton : public SingletonBase<T, false> {};

// Process-wide managers: a created instance is kept across scene loads at once.
template <class T>
class SDKSingleton : public SingletonBase<T, true> {};

}  // namespace Vantor
