#pragma once
// Base of scene objects and components, and the weak handle that reads as none once
// its target is destroyed. Every reference kept across frames is a Handle.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

class Object;

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    Object* target = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& Token() const { return token_; }
    // Unique for the life of the process; ordering follows creation.
    uint64_t InstanceId() const { return id_; }

protected:
    // Called by the owner just before the memory goes: handles read as none from here on.
    void Kill() { token_->target = nullptr; }

private:
    std::shared_ptr<LifeToken> token_;
    uint64_t id_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : token_(p ? p->Token() : nullptr), ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : token_(o.token_), ptr_(o.get()) {}

    T* get() const { return token_ && token_->target ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool IsAlive() const { return get() != nullptr; }
    void reset() {
        token_.reset();
        ptr_ = nullptr;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

    template <class U>
    Handle<U> Cast() const {
        Handle<U> h;
        if (U* u = dynamic_cast<U*>(get())) h = Handle<U>(u);
        return h;
    }

private:
    template <class U>
    friend class Handle;
    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

// The type's name without namespaces, as the runtime's Type.Name gives it ("UIMgr").
std::string TypeNameOf(const std::type_info& info);
template <class T>
std::string TypeName() {
    return TypeNameOf(typeid(T));
}

}  // namespace engine
