/*
 * Builds scene objects, links them into the tree, and drives the wake, enable and disable calls of
 * their components. SetActive changes the object's own flag, and UpdateActiveInHierarchy carries
 * the effect down the tree. Callbacks may destroy the object or change its state, so handles and
 * flags are tested again after them.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, bool rect) : name_(std::move(name)) {
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->owner_ = this;
    t->transform_ = t.get();
    // The transform does not pass through Attach; marked as woken and started, it gets no
    // life-cycle calls.
    t->awoken_ = t->started_ = true;
    const Transform& made = *t;  // typeid of a plain reference: no call inside it
    t->typeIndex_ = DenseTypeIndex(typeid(made));
    transform_ = t.get();
    if (rect) rect_ = static_cast<RectTransform*>(transform_);
    types_.push_back(t->typeIndex_);
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, then components, so every handle reads none before memory goes.
    children_.clear();
    // Taken from the back, so the transform at index 0 goes last, and types_ shrinks in step with
    // components_.
    while (!components_.empty()) {
        types_.pop_back();
        components_.pop_back();
    }
}

GameObject* GameObject::Create(const std::string& name, Transform* parent, bool rectTransform) {
    std::unique_ptr<GameObject> go(new GameObject(name, rectTransform));
    GameObject* raw = go.get();
    if (parent) {
        GameObject* p = parent->gameObject();
        raw->parent_ = p;
        raw->transform_->parent_ = parent;
        raw->activeInHierarchy_ = p->activeInHierarchy_ && raw->activeSelf_;
        raw->building_ = p->building_;
        p->children_.push_back(std::move(go));
    } else {
        Scene* s = World::Get().ActiveScene();
        raw->scene_ = s;
        raw->activeInHierarchy_ = raw->activeSelf_;
        s->roots_.push_back(std::move(go));
    }
    return raw;
}

Scene* GameObject::scene() const {
    // Only roots store a scene, so the walk climbs to the topmost parent.
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->scene_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->transform_ = transform_;
    raw->typeIndex_ = DenseTypeIndex(typeid(*raw));
    types_.push_back(raw->typeIndex_);
    components_.push_back(std::move(c));
    World::Get().Register(raw);
    World::Get().TouchHierarchy();
    // On an inactive or building object the component just waits; RunActivation wakes it later.
    if (activeInHierarchy_ && !building_) {
        Handle<Component> h(raw);
        raw->awoken_ = true;
        raw->OnAwakening();
        raw->Awake();
        // Awake may have destroyed the component, disabled it or deactivated the object, so all
        // three are checked.
        if (h && raw->enabled_ && activeInHierarchy_) {
            raw->onEnableCalled_ = true;
            raw->OnEnable();
        }
        if (h) World::Get().Refresh(raw);
    }
}

void GameObject::RunActivation() {
    Handle<GameObject> self(this);
    // Index loop: a callback may add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c == transform_) continue;
        Handle<Component> h(c);
        if (!c->awoken_) {
            c->awoken_ = true;
            c->OnAwakening();
            if (!h) continue;
            c->Awake();
        }
        // If a callback switched the object off, the remaining components must not be enabled.
        if (!self || !activeInHierarchy_) return;
        if (h && c->enabled_ && !c->onEnableCalled_) {
            c->onEnableCalled_ = true;
            c->OnEnable();
        }
        if (!self || !activeInHierarchy_) return;
        if (h) World::Get().Refresh(c);
    }
}

void GameObject::RunDeactivation() {
    Handle<GameObject> self(this);
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c == transform_) continue;
        // Routines stop even on a component that was never enabled.
        World::Get().scheduler().StopRoutines(c);
        // Pairs each OnDisable with an earlier OnEnable.
        if (c->onEnableCalled_) {
            c->onEnableCalled_ = false;
            c->OnDisable();
            if (!self) return;
        }
    }
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Activating a child under an inactive parent ends here: its own flag is set, but false still
    // equals false.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    World::Get().Refresh(this);
    if (building_) return;
    Handle<GameObject> self(this);
    if (now) RunActivation();
    else RunDeactivation();
    if (!self) return;
    for (size_t i = 0; i < children_.size(); ++i) {
        // Passes the current flag instead of now, since a callback may have toggled the object
        // meanwhile.
        children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
        if (!self) return;
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to hold it back, so it counts as having an active one.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

}  // namespace engine
