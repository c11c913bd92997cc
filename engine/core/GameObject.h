#pragma once
// A scene object: name, tag, layer, active flag, parent and ordered children, components.
// Objects are owned by their parent (or their scene, for roots); components by their object.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // Creates an empty object at the root of the active scene (or under parent).
    static GameObject* Create(const std::string& name, Transform* parent = nullptr, bool rectTransform = false);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const { return rect_; }
    Scene* scene() const;
    GameObject* parentObject() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        c->LimitFrameHooks(Component::NoteDeclaredHooks(DenseTypeIndexOf<T>(), DeclaredFrameHooks<T>()));
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // One built elsewhere is walked for the hooks its class declares as well: known from the
    // pointer's type when that is the object's own class, else from an earlier component of
    // that class added by its type (or made by the registry).
    template <class T>
        requires std::is_base_of_v<Component, T>
    T* AddComponent(std::unique_ptr<T> c) {
        if (!c) return nullptr;
        const uint32_t type = DenseTypeIndex(typeid(*c));
        if constexpr (!std::is_same_v<T, Component>) {
            if (typeid(*c) == typeid(T)) Component::NoteDeclaredHooks(type, DeclaredFrameHooks<T>());
        }
        c->LimitFrameHooks(Component::KnownDeclaredHooks(type));
        T* raw = c.get();
        Attach(std::unique_ptr<Component>(std::move(c)));
        return raw;
    }

    // First match in order (disabled components included); by base type or interface too.
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_base_of_v<T, Component>) {
            return components_.empty() ? nullptr : components_.front().get();
        } else {
            auto table = TypeTest<T>::Learnt();
            return FindComponent<T>(table);
        }
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (size_t i = 0; i < types_.size(); ++i)
            if (T* t = TypeTest<T>::Cast(components_[i].get(), types_[i])) out.push_back(t);
        return out;
    }
    // Self first, then the parents upward.
    template <class T>
    T* GetComponentInParent() const {
        if constexpr (std::is_base_of_v<T, Component>) {
            return GetComponent<T>();
        } else {
            auto table = TypeTest<T>::Learnt();
            for (const GameObject* g = this; g; g = g->parent_)
                if (T* t = g->FindComponent<T>(table)) return t;
            return nullptr;
        }
    }
    // Self first, then the children depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    // Whether Destroy has been asked for (the object goes at the end of the frame).
    bool PendingDestroy() const { return pendingDestroy_; }

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    friend class Component;
    friend class SceneLoader;

    GameObject(std::string name, bool rect);
    void Attach(std::unique_ptr<Component> c);
    void UpdateActiveInHierarchy(bool parentActive);
    void RunActivation();
    void RunDeactivation();
    // The first component that is a T. The type numbers lie side by side, so a miss costs two
    // reads from the cache; the transform (always first) is passed over for types it cannot be.
    template <class T>
    T* FindComponent(typename TypeTest<T>::Table& table) const {
        constexpr size_t first = std::is_base_of_v<Transform, T> || std::is_base_of_v<T, RectTransform> ? 0 : 1;
        const uint32_t* types = types_.data();
        const size_t n = types_.size();
        for (size_t i = first; i < n; ++i)
            if (T* t = TypeTest<T>::Test(table, components_[i].get(), types[i])) return t;
        return nullptr;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (size_t i = 0; i < types_.size(); ++i)
            if (T* t = TypeTest<T>::Cast(components_[i].get(), types_[i])) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    // What frames read (transform, active flags, children) first, names after.
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    bool building_ = false;  // being built from a scene file: life cycle waits
    int layer_ = 0;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<uint32_t> types_;  // the components' type numbers, in the same order
    Scene* scene_ = nullptr;  // for roots
    RectTransform* rect_ = nullptr;  // the transform, when it is a rect transform
    std::string name_;
    std::string tag_ = "Untagged";
};

}  // namespace engine
