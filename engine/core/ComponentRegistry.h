/*
 * Turns JSON values into typed members of components created by name. Registering a type stores a
 * factory and returns a builder, whose Field calls each bind a member pointer to a setter; the
 * member's type picks the FieldCodec at compile time. A caller looks the type up, creates an
 * instance and runs the setter stored under each field name. Readers return false and fill the
 * error string when the JSON has the wrong shape.
 */
#pragma once
// The registry of component types that scene and template files may name, with the fields a
// file may set on each. Layout is data; behaviour is code: every type registers itself here.
//   ComponentRegistry::Get().Register<GameEntry>("GameEntry").Field("m_isLoadingScene", &GameEntry::m_isLoadingScene);
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

// What a field reader may ask while a file is being built: objects by path from the file's roots.
struct FieldContext {
    // May be left unset: ResolveRef then reports every path as not found.
    std::function<GameObject*(const std::string& path)> resolve;
};

template <class M, class = void>
struct FieldCodec;  // Read(const json&, M&, FieldContext&, std::string& error) -> bool

using FieldSetter = std::function<bool(Component&, const nlohmann::json&, FieldContext&, std::string& error)>;

// One registered type: its factory and its setters by field name.
struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, FieldSetter> fields;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Get();

    template <class T>
    class Builder {
    public:
        explicit Builder(ComponentType& type) : type_(type) {}
        template <class M>
        Builder& Field(const std::string& name, M T::*member) {
            // The setter casts to T without a check, so it must only be given components made as a
            // T, such as those from this entry's create.
            type_.fields[name] = [member](Component& c, const nlohmann::json& v, FieldContext& ctx, std::string& err) {
                return FieldCodec<M>::Read(v, static_cast<T&>(c).*member, ctx, err);
            };
            return *this;
        }
        // For fields that no codec covers; like Field, it replaces an earlier setter of the same
        // name.
        Builder& Custom(const std::string& name, FieldSetter setter) {
            type_.fields[name] = std::move(setter);
            return *this;
        }

    private:
        // Refers to the entry inside the registry's map, whose nodes do not move as other types
        // are added.
        ComponentType& type_;
    };

    template <class T>
    Builder<T> Register(const std::string& name) {
        // Registering a name twice reuses the entry: the factory is replaced, while fields set
        // earlier stay.
        ComponentType& t = types_[name];
        t.name = name;
        t.create = [] {
            std::unique_ptr<Component> c(new T());
            // The class's hooks are noted when an instance is created, not at registration, so
            // KnownDeclaredHooks may still answer with all hooks before the first one is made.
            c->LimitFrameHooks(Component::NoteDeclaredHooks(DenseTypeIndexOf<T>(), DeclaredFrameHooks<T>()));
            return c;
        };
        return Builder<T>(t);
    }
    const ComponentType* Find(const std::string& name) const;

private:
    std::map<std::string, ComponentType> types_;
};

// ---- Field readers for the value types files hold.

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_arithmetic_v<M> && !std::is_same_v<M, bool>>> {
    // Takes integers and floats alike and converts to M, so 2.7 read into an int gives 2. Bool is
    // excluded above and has its own reader, which refuses numbers.
    static bool Read(const nlohmann::json& v, M& out, FieldContext&, std::string& err) {
        if (!v.is_number()) {
            err = "expected a number";
            return false;
        }
        out = v.get<M>();
        return true;
    }
};

template <>
struct FieldCodec<bool> {
    static bool Read(const nlohmann::json& v, bool& out, FieldContext&, std::string& err) {
        if (!v.is_boolean()) {
            err = "expected true or false";
            return false;
        }
        out = v.get<bool>();
        return true;
    }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_enum_v<M>>> {
    static bool Read(const nlohmann::json& v, M& out, FieldContext&, std::string& err) {
        // Enums are given by number, not by name; 1.0 is refused because JSON holds it as a float.
        if (!v.is_number_integer()) {
            err = "expected an integer";
            return false;
        }
        out = static_cast<M>(v.get<int>());
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const nlohmann::json& v, std::string& out, FieldContext&, std::string& err) {
        if (!v.is_string()) {
            err = "expected a string";
            return false;
        }
        out = v.get<std::string>();
        return true;
    }
};

bool ReadFloats(const nlohmann::json& v, float* out, size_t n, std::string& err);

template <>
struct FieldCodec<Vector2> {
    static bool Read(const nlohmann::json& v, Vector2& out, FieldContext&, std::string& err) {
        // ReadFloats fills the members as an array starting at x, so they must stay adjacent
        // floats in declaration order. The same holds for the readers below.
        return ReadFloats(v, &out.x, 2, err);
    }
};
template <>
struct FieldCodec<Vector3> {
    static bool Read(const nlohmann::json& v, Vector3& out, FieldContext&, std::string& err) {
        return ReadFloats(v, &out.x, 3, err);
    }
};
template <>
struct FieldCodec<Color> {
    static bool Read(const nlohmann::json& v, Color& out, FieldContext&, std::string& err) {
        // All four channels are required; a list of three is an error.
        return ReadFloats(v, &out.r, 4, err);
    }
};

// References: {"ref": "Root/Child"} (or null). A component reference takes that object's component.
GameObject* ResolveRef(const nlohmann::json& v, FieldContext& ctx, std::string& err, bool& isNull);

template <class U>
struct FieldCodec<Handle<U>> {
    static bool Read(const nlohmann::json& v, Handle<U>& out, FieldContext& ctx, std::string& err) {
        bool isNull = false;
        GameObject* go = ResolveRef(v, ctx, err, isNull);
        // Tested before go, which is null in this case too: an explicit null clears the handle and
        // counts as success.
        if (isNull) {
            out = Handle<U>();
            return true;
        }
        if (!go) return false;
        if constexpr (std::is_same_v<U, GameObject>) {
            out = Handle<U>(go);
        } else {
            // Looks only at components already attached, so the target must have its component
            // before the reference is read.
            U* c = go->GetComponent<U>();
            if (!c) {
                err = "the referenced object '" + go->name() + "' has no " + TypeName<U>();
                return false;
            }
            out = Handle<U>(c);
        }
        return true;
    }
};

// Elements go through their own codec, so lists of references and lists of lists work as well.
template <class E>
struct FieldCodec<std::vector<E>> {
    static bool Read(const nlohmann::json& v, std::vector<E>& out, FieldContext& ctx, std::string& err) {
        if (!v.is_array()) {
            err = "expected a list";
            return false;
        }
        // The file's list replaces any defaults the constructor put there; an empty list leaves
        // the member empty.
        out.clear();
        for (auto& e : v) {
            E item{};
            // Stops at the first bad element and keeps those before it: [1, 2, "x"] into a vector
            // of int returns false with 1 and 2 stored.
            if (!FieldCodec<E>::Read(e, item, ctx, err)) return false;
            out.push_back(std::move(item));
        }
        return true;
    }
};

}  // namespace engine
