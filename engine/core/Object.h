#pragma once
// Base of scene objects and components, and the weak handle that reads as none once
// its target is destroyed. Every reference kept across frames is a Handle.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <string>
#include <typeinfo>

namespace engine {

class Object;

namespace detail {
// Liveness of every object, by slot: the generation the slot's object was given. A slot's
// generation moves on when its object dies, so a handle to it reads as none from then on, even
// once the slot serves a newer object. The slots lie side by side (four bytes each) and are
// reused, so checking a handle reads a dense table rather than a separately allocated token.
// Objects live on the game's thread only.
extern uint32_t* g_lifeGenerations;
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the life of the process; ordering follows creation.
    uint64_t InstanceId() const { return id_; }

protected:
    // Called by the owner just before the memory goes: handles read as none from here on.
    void Kill();

private:
    template <class T>
    friend class Handle;
    uint64_t id_;
    uint32_t lifeSlot_;
    uint32_t lifeGeneration_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : ptr_(p) {
        if (p) {
            const Object* o = p;
            slot_ = o->lifeSlot_;
            generation_ = o->lifeGeneration_;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : ptr_(o.ptr_), slot_(o.slot_), generation_(o.generation_) {}

    T* get() const { return ptr_ && detail::g_lifeGenerations[slot_] == generation_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool IsAlive() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        slot_ = generation_ = 0;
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
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// The type's name without namespaces, as the runtime's Type.Name gives it ("UIMgr").
std::string TypeNameOf(const std::type_info& info);
template <class T>
std::string TypeName() {
    return TypeNameOf(typeid(T));
}

}  // namespace engine
