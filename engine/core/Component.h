#pragma once
// Base of every behaviour attached to a scene object. The life cycle runs in this order:
// Awake (when created on an active object, or at first activation), OnEnable, Start (before
// the first Update), Update / LateUpdate / FixedUpdate each frame, OnDisable, OnDestroy.
#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeIndex.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Repeating and delayed invocation of methods registered by name (scaled game time).
    // An unknown name logs an error and does nothing.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float period);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;

    // Routines run on this component; they end with it and when its object goes inactive.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Life-cycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool focus) {}
    virtual void OnApplicationPause(bool pause) {}
    virtual void OnApplicationQuit() {}

    // Runs just before Awake, whatever the derived class's Awake does: for bases that must see
    // every instance wake (a manager's singleton base remembers its instance here).
    virtual void OnAwakening() {}

    // Marks which per-frame hooks the component wants; the frame skips the others.
    // Defaults to all three; components that need none can switch them off for speed.
    void SetFrameHooks(bool update, bool lateUpdate, bool fixedUpdate);

    // The dense number of this component's dynamic type (set when it is attached).
    uint32_t typeIndex() const { return typeIndex_; }

protected:
    // Makes a method reachable by name for Invoke / InvokeRepeating.
    void RegisterMethod(const std::string& name, std::function<void()> fn);

private:
    friend class GameObject;
    friend class World;
    friend class Scheduler;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
    bool wantsUpdate_ = true, wantsLate_ = true, wantsFixed_ = true;
    uint32_t typeIndex_ = kNoTypeIndex;
    size_t worldIndex_ = static_cast<size_t>(-1);
    std::map<std::string, std::function<void()>> methods_;
};

// The component as a T (a component type or an interface it implements), or null.
template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        return c ? TypeTest<T>::Cast(c, c->typeIndex()) : nullptr;
    }
}

}  // namespace engine
