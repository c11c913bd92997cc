/*
 * Implements what a component does when it is switched on or off, and forwards its delayed calls
 * and coroutines to the world's scheduler with the component as their owner. Hook masks are kept
 * per class in one table shared by all components, so what is learnt from one instance serves
 * later ones.
 */
#include "engine/core/Component.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

const std::string& Component::name() const {
    static const std::string empty;
    return owner_ ? owner_->name() : empty;
}

void Component::setEnabled(bool e) {
    // Setting the current value again ends here, so a repeated call runs no hook.
    if (enabled_ == e) return;
    enabled_ = e;
    // The world hears of the change even when the checks below keep the hooks from running.
    World::Get().Refresh(this);
    // Before the component has woken only the flag is stored; GameObject reads it at activation
    // and calls OnEnable then.
    if (!owner_ || !owner_->activeInHierarchy() || !awoken_ || owner_->building_) return;
    Handle<Component> self(this);
    if (e) {
        // Set before the hook runs, so an OnEnable that disables its own component still gets the
        // matching OnDisable.
        onEnableCalled_ = true;
        OnEnable();
    } else if (onEnableCalled_) {
        onEnableCalled_ = false;
        OnDisable();
    }
    (void)self;
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

namespace {
// By dense type number: the hooks the class declares, or all of them while unknown.
std::vector<uint8_t>& DeclaredHooksTable() {
    static std::vector<uint8_t> table;
    return table;
}
constexpr uint8_t kAllHooks = Component::kUpdateHook | Component::kLateHook | Component::kFixedHook;
}  // namespace

uint8_t Component::NoteDeclaredHooks(uint32_t type, uint8_t mask) {
    auto& table = DeclaredHooksTable();
    // Noting type 5 in an empty table grows it to 6 entries: 0 to 4 read as all hooks and 5 takes
    // the mask.
    if (type >= table.size()) table.resize(type + 1, kAllHooks);
    table[type] = mask;
    return mask;
}

uint8_t Component::KnownDeclaredHooks(uint32_t type) {
    const auto& table = DeclaredHooksTable();
    return type < table.size() ? table[type] : kAllHooks;
}

void Component::SetFrameHooks(bool update, bool lateUpdate, bool fixedUpdate) {
    frameHooks_ = static_cast<uint8_t>((update ? kUpdateHook : 0) | (lateUpdate ? kLateHook : 0) |
                                       (fixedUpdate ? kFixedHook : 0));
}

void Component::RegisterMethod(const std::string& name, std::function<void()> fn) {
    // The map is made on first registration; registering a name again replaces its function.
    if (!methods_) methods_ = std::make_unique<std::map<std::string, std::function<void()>>>();
    (*methods_)[name] = std::move(fn);
}

void Component::Invoke(const std::string& method, float delay) {
    World::Get().scheduler().Invoke(this, method, delay, 0, false);
}

void Component::InvokeRepeating(const std::string& method, float delay, float period) {
    World::Get().scheduler().Invoke(this, method, delay, period, true);
}

void Component::CancelInvoke(const std::string& method) { World::Get().scheduler().CancelInvoke(this, method); }
void Component::CancelInvoke() { World::Get().scheduler().CancelInvoke(this, ""); }
bool Component::IsInvoking(const std::string& method) const {
    return World::Get().scheduler().IsInvoking(this, method);
}

RoutineId Component::StartCoroutine(Routine routine) {
    // A returned 0 means nothing was started. The component's own enabled flag is not tested.
    if (!owner_ || !owner_->activeInHierarchy()) return 0;  // as the engine does: inactive objects run none
    return World::Get().scheduler().StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { World::Get().scheduler().StopRoutine(id); }
void Component::StopAllCoroutines() { World::Get().scheduler().StopRoutines(this); }

}  // namespace engine
