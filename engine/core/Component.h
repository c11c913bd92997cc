#pragma once
// Base of every behaviour attached to a scene object. The life cycle runs in this order:
// Awake (when created on an active object, or at first activation), OnEnable, Start (before
// the first Update), Update / LateUpdate / FixedUpdate each frame, OnDisable, OnDestroy.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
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
    Transform* transform() const { return transform_; }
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

    // Marks which per-frame hooks the component wants; the frame skips the others. Read when
    // the component is attached (set it in the constructor). A component added by its type
    // (AddComponent<T>, a registered type) or handed over built (AddComponent of a unique_ptr) is
    // walked only for the hooks its class declares.
    void SetFrameHooks(bool update, bool lateUpdate, bool fixedUpdate);
    static constexpr uint8_t kUpdateHook = 1, kLateHook = 2, kFixedHook = 4;
    uint8_t frameHooks() const { return frameHooks_; }
    // Keeps only the hooks in `mask` (the ones a class declares: DeclaredFrameHooks<T>()).
    void LimitFrameHooks(uint8_t mask) { frameHooks_ &= mask; }
    // The hooks each class declares, by its dense type number, as learnt where the class was
    // known (NoteDeclaredHooks returns `mask`); every hook for a class not met yet.
    static uint8_t NoteDeclaredHooks(uint32_t type, uint8_t mask);
    static uint8_t KnownDeclaredHooks(uint32_t type);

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
    Transform* transform_ = nullptr;  // the owner's, kept here: reaching it reads no other object
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
    // The world's bookkeeping: waiting in the start queue, listed for the frame's walks.
    bool queued_ = false;
    bool listed_ = false;
    uint8_t frameHooks_ = kUpdateHook | kLateHook | kFixedHook;
    uint8_t walkedHooks_ = 0;  // the hooks the world walks it for, fixed when it is attached
    uint32_t typeIndex_ = kNoTypeIndex;
    static constexpr uint32_t kNotInWorld = static_cast<uint32_t>(-1);
    uint32_t worldIndex_ = kNotInWorld;
    uint64_t order_ = 0;  // creation order: the order of every walk
    // Methods reachable by name; most components register none, so the frame's data (everything
    // above, one cache line) is not spread by an empty map.
    std::unique_ptr<std::map<std::string, std::function<void()>>> methods_;
};

namespace detail {
// `&T::Update` names Component::Update exactly when no class from T up declares its own; an
// Update declared out of reach (private) fails to substitute and counts as declared.
template <class T, class = void>
struct InheritsUpdate : std::false_type {};
template <class T>
struct InheritsUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::Update), void (Component::*)()>>>
    : std::true_type {};
template <class T, class = void>
struct InheritsLateUpdate : std::false_type {};
template <class T>
struct InheritsLateUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>>>
    : std::true_type {};
template <class T, class = void>
struct InheritsFixedUpdate : std::false_type {};
template <class T>
struct InheritsFixedUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>>>
    : std::true_type {};
}  // namespace detail

// The frame hooks class T declares (its own or a base's below Component).
template <class T>
constexpr uint8_t DeclaredFrameHooks() {
    return static_cast<uint8_t>((detail::InheritsUpdate<T>::value ? 0 : Component::kUpdateHook) |
                                (detail::InheritsLateUpdate<T>::value ? 0 : Component::kLateHook) |
                                (detail::InheritsFixedUpdate<T>::value ? 0 : Component::kFixedHook));
}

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
