#pragma once
// How each supported C++ type is written to and read from MS-NRBF, in the member shapes the
// .NET runtime uses. `Codec<T>` is specialised per type; every codec offers:
//   Name(), Library()   the .NET type name and its library (empty: the core library)
//   Type()              the member type recorded in class metadata
//   kReference          true when the value is an object (can be null, written as a record)
//   IsNull(v)           whether the value stands for a null reference
//   Write(w, v)         writes the member value (raw for primitives, else a record)
//   Read(c, value, v)   binds a parsed value; false with a reason on a mismatch
#include "engine/BigInteger.h"
#include "engine/DateTime.h"
#include "engine/serial/NrbfWriter.h"
#include "engine/serial/ReadContext.h"

#include <algorithm>
#include <concepts>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::serial {

template <class T, class Enable = void>
struct Codec;  // no codec: the type is not serialisable

template <class C>
class ClassDesc;

// A class is serialisable when it has `static const ClassDesc<C>& Describe()`.
template <class T>
concept Described = requires {
    { T::Describe() } -> std::same_as<const ClassDesc<T>&>;
};

// An enum is serialisable when `NRBF_ENUM(Enum, "DotNet.Name")` was written beside it.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* p) {
    { NrbfEnumName(p) } -> std::convertible_to<std::string_view>;
};

template <class Cd>
std::string QualifiedName() {
    std::string_view lib = Cd::Library();
    return Cd::Name() + ", " + std::string(lib.empty() ? kCoreLibrary : lib);
}

template <class Cd>
TypeRef ClassTypeRef() {
    TypeRef t;
    t.className = Cd::Name();
    t.library = std::string(Cd::Library());
    t.binary = t.library.empty() ? BinaryType::SystemClass : BinaryType::Class;
    return t;
}

inline bool Mismatch(ReadContext& c, const char* expected) {
    return c.Fail(std::string("type mismatch: expected ") + expected);
}

// ---- primitives -------------------------------------------------------------------------

template <class T, PrimType P>
struct PrimitiveCodec {
    static constexpr bool kReference = false;
    static std::string_view Library() { return {}; }
    static const TypeRef& Type() {
        static const TypeRef t{BinaryType::Primitive, P, {}, {}};
        return t;
    }
    static bool IsNull(const T&) { return false; }
    static void Write(NrbfWriter& w, const T& v) {
        uint64_t bits = 0;
        if constexpr (std::is_floating_point_v<T>) {
            if constexpr (sizeof(T) == 4) {
                uint32_t b;
                std::memcpy(&b, &v, 4);
                bits = b;
            } else {
                std::memcpy(&bits, &v, 8);
            }
        } else {
            bits = static_cast<uint64_t>(v);
        }
        w.LE(bits, sizeof(T));
    }
    static bool Read(ReadContext& c, const Value& v, T& out) {
        if (v.kind != Value::Kind::Primitive || v.prim != P) return Mismatch(c, "a primitive of the declared type");
        if constexpr (std::is_same_v<T, bool>) {
            out = v.bits != 0;
        } else if constexpr (std::is_floating_point_v<T>) {
            if constexpr (sizeof(T) == 4) {
                uint32_t b = static_cast<uint32_t>(v.bits);
                std::memcpy(&out, &b, 4);
            } else {
                std::memcpy(&out, &v.bits, 8);
            }
        } else {
            out = static_cast<T>(v.bits);
        }
        return true;
    }
};

#define NRBF_PRIMITIVE(CppType, Prim, DotNetName)                             \
    template <>                                                               \
    struct Codec<CppType> : PrimitiveCodec<CppType, PrimType::Prim> {         \
        static std::string Name() { return DotNetName; }                      \
    };
NRBF_PRIMITIVE(bool, Boolean, "System.Boolean")
NRBF_PRIMITIVE(int8_t, SByte, "System.SByte")
NRBF_PRIMITIVE(uint8_t, Byte, "System.Byte")
NRBF_PRIMITIVE(int16_t, Int16, "System.Int16")
NRBF_PRIMITIVE(uint16_t, UInt16, "System.UInt16")
NRBF_PRIMITIVE(int32_t, Int32, "System.Int32")
NRBF_PRIMITIVE(uint32_t, UInt32, "System.UInt32")
NRBF_PRIMITIVE(int64_t, Int64, "System.Int64")
NRBF_PRIMITIVE(uint64_t, UInt64, "System.UInt64")
NRBF_PRIMITIVE(float, Single, "System.Single")
NRBF_PRIMITIVE(double, Double, "System.Double")
#undef NRBF_PRIMITIVE

// .NET chars are UTF-16 code units, written as their UTF-8 sequence.
template <>
struct Codec<char16_t> {
    static constexpr bool kReference = false;
    static std::string Name() { return "System.Char"; }
    static std::string_view Library() { return {}; }
    static const TypeRef& Type() {
        static const TypeRef t{BinaryType::Primitive, PrimType::Char, {}, {}};
        return t;
    }
    static bool IsNull(char16_t) { return false; }
    static void Write(NrbfWriter& w, char16_t v) {
        const uint32_t c = v;
        if (c < 0x80) {
            w.U8(static_cast<uint8_t>(c));
        } else if (c < 0x800) {
            w.U8(static_cast<uint8_t>(0xc0 | (c >> 6)));
            w.U8(static_cast<uint8_t>(0x80 | (c & 0x3f)));
        } else {
            w.U8(static_cast<uint8_t>(0xe0 | (c >> 12)));
            w.U8(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3f)));
            w.U8(static_cast<uint8_t>(0x80 | (c & 0x3f)));
        }
    }
    static bool Read(ReadContext& c, const Value& v, char16_t& out) {
        if (v.kind != Value::Kind::Primitive || v.prim != PrimType::Char || v.bits > 0xffff) return Mismatch(c, "a char");
        out = static_cast<char16_t>(v.bits);
        return true;
    }
};

// Date-times are primitives: 62 bits of ticks and 2 bits of kind.
template <>
struct Codec<engine::DateTime> {
    static constexpr bool kReference = false;
    static std::string Name() { return "System.DateTime"; }
    static std::string_view Library() { return {}; }
    static const TypeRef& Type() {
        static const TypeRef t{BinaryType::Primitive, PrimType::DateTime, {}, {}};
        return t;
    }
    static bool IsNull(const engine::DateTime&) { return false; }
    static void Write(NrbfWriter& w, const engine::DateTime& v) { w.LE(v.ToBinaryRaw(), 8); }
    static bool Read(ReadContext& c, const Value& v, engine::DateTime& out);
};

// ---- strings ----------------------------------------------------------------------------

// std::string never writes null (a null in the stream reads as ""); use
// std::optional<std::string> where null must survive the round trip.
template <>
struct Codec<std::string> {
    static constexpr bool kReference = true;
    static std::string Name() { return "System.String"; }
    static std::string_view Library() { return {}; }
    static const TypeRef& Type() {
        static const TypeRef t{BinaryType::String, PrimType::None, {}, {}};
        return t;
    }
    static bool IsNull(const std::string&) { return false; }
    static void Write(NrbfWriter& w, const std::string& v) { w.StringValue(v); }
    static bool Read(ReadContext& c, const Value& v, std::string& out) {
        if (v.kind == Value::Kind::Null) {
            out.clear();
            return true;
        }
        const Node* n = c.Object(v);
        if (!n) return false;
        if (n->kind != Node::Kind::String) return Mismatch(c, "a string");
        if (!c.Charge(n->count + 16)) return false;
        out.assign(c.Doc().Text(*n));
        return true;
    }
};

// Any object-valued codec made nullable: std::nullopt is a null reference.
template <class T>
struct Codec<std::optional<T>> {
    using Inner = Codec<T>;
    static_assert(Inner::kReference, "std::optional is for reference types (strings, lists, dictionaries, classes)");
    static constexpr bool kReference = true;
    static std::string Name() { return Inner::Name(); }
    static std::string_view Library() { return Inner::Library(); }
    static const TypeRef& Type() { return Inner::Type(); }
    static bool IsNull(const std::optional<T>& v) { return !v.has_value(); }
    static void Write(NrbfWriter& w, const std::optional<T>& v) {
        if (!v)
            w.Null();
        else
            Inner::Write(w, *v);
    }
    static bool Read(ReadContext& c, const Value& v, std::optional<T>& out) {
        if (v.kind == Value::Kind::Null) {
            out.reset();
            return true;
        }
        out.emplace();
        return Inner::Read(c, v, *out);
    }
};

// ---- the runtime's arbitrary-precision integer ------------------------------------------

template <>
struct Codec<engine::BigInteger> {
    static constexpr bool kReference = false;  // a value type, written inline
    static std::string Name() { return "System.Numerics.BigInteger"; }
    static std::string_view Library() { return kNumericsLibrary; }
    static const TypeRef& Type() {
        static const TypeRef t = ClassTypeRef<Codec>();
        return t;
    }
    static const ClassShape& Shape();
    static bool IsNull(const engine::BigInteger&) { return false; }
    static void Write(NrbfWriter& w, const engine::BigInteger& v);
    static bool Read(ReadContext& c, const Value& v, engine::BigInteger& out);
};

// ---- enums ------------------------------------------------------------------------------

// Names an enum's .NET type; write it in the enum's own namespace.
#define NRBF_ENUM(Enum, DotNetName) \
    [[maybe_unused]] inline constexpr const char* NrbfEnumName(Enum*) { return DotNetName; }

bool ReadEnumValue(ReadContext& c, const Value& v, const std::string& name, int64_t& out);

template <NamedEnum E>
struct Codec<E> {
    using U = std::underlying_type_t<E>;
    static constexpr bool kReference = false;  // a value type, written inline
    static std::string Name() { return NrbfEnumName(static_cast<E*>(nullptr)); }
    static std::string_view Library() { return kUserLibrary; }
    static const TypeRef& Type() {
        static const TypeRef t = ClassTypeRef<Codec>();
        return t;
    }
    static const ClassShape& Shape() {
        static const ClassShape s{Name(), std::string(kUserLibrary), {"value__"}, {Codec<U>::Type()}};
        return s;
    }
    static bool IsNull(const E&) { return false; }
    static void Write(NrbfWriter& w, const E& v) {
        w.ClassHeader(Shape(), w.NewValueId());
        Codec<U>::Write(w, static_cast<U>(v));
    }
    static bool Read(ReadContext& c, const Value& v, E& out) {
        int64_t raw = 0;
        if (!ReadEnumValue(c, v, Name(), raw)) return false;
        out = static_cast<E>(static_cast<U>(raw));
        return true;
    }
};

// ---- declared classes -------------------------------------------------------------------

template <Described C>
struct ClassCodecBase {
    static constexpr bool kReference = true;
    static std::string Name() { return C::Describe().Name(); }
    static std::string_view Library() { return kUserLibrary; }
    static const TypeRef& Type() {
        static const TypeRef t = ClassTypeRef<ClassCodecBase>();
        return t;
    }
    static int32_t Queue(NrbfWriter& w, const C& v) {
        return w.Enqueue([&v](NrbfWriter& wr, int32_t id) { C::Describe().WriteObject(wr, id, v); });
    }
    static const Node* ClassNode(ReadContext& c, const Value& v) { return c.Object(v); }
};

// Held by value: always written; a null in the stream reads as a fresh object.
template <Described C>
struct Codec<C> : ClassCodecBase<C> {
    static bool IsNull(const C&) { return false; }
    static void Write(NrbfWriter& w, const C& v) { w.Reference(ClassCodecBase<C>::Queue(w, v)); }
    static bool Read(ReadContext& c, const Value& v, C& out) {
        if (v.kind == Value::Kind::Null) {
            out = C{};
            return true;
        }
        const Node* n = c.Object(v);
        return n && C::Describe().ReadObject(c, *n, out);
    }
};

template <Described C>
struct Codec<std::unique_ptr<C>> : ClassCodecBase<C> {
    static bool IsNull(const std::unique_ptr<C>& v) { return !v; }
    static void Write(NrbfWriter& w, const std::unique_ptr<C>& v) {
        if (!v)
            w.Null();
        else
            w.Reference(ClassCodecBase<C>::Queue(w, *v));
    }
    static bool Read(ReadContext& c, const Value& v, std::unique_ptr<C>& out) {
        out.reset();
        if (v.kind == Value::Kind::Null) return true;
        const Node* n = c.Object(v);
        if (!n) return false;
        auto obj = std::make_unique<C>();
        if (!C::Describe().ReadObject(c, *n, *obj)) return false;
        out = std::move(obj);
        return true;
    }
};

// Shared: one object referenced from several places is written once and read back as one.
template <Described C>
struct Codec<std::shared_ptr<C>> : ClassCodecBase<C> {
    static bool IsNull(const std::shared_ptr<C>& v) { return !v; }
    static void Write(NrbfWriter& w, const std::shared_ptr<C>& v) {
        if (!v) {
            w.Null();
            return;
        }
        const C* p = v.get();
        w.Reference(w.EnqueueShared(p, &C::Describe(), [p](NrbfWriter& wr, int32_t id) {
            C::Describe().WriteObject(wr, id, *p);
        }));
    }
    static bool Read(ReadContext& c, const Value& v, std::shared_ptr<C>& out) {
        out.reset();
        if (v.kind == Value::Kind::Null) return true;
        const Node* n = c.Object(v);
        if (!n) return false;
        // Only an object that more than one value stands for is kept for the others.
        const bool shared = c.Doc().Shared(*n);
        if (shared) {
            if (auto& known = c.Shared(n)) {
                if (c.SharedDesc(n) != &C::Describe())
                    return c.Fail("object " + std::to_string(n->id) + " referenced as two different classes");
                out = std::static_pointer_cast<C>(known);
                return true;
            }
        }
        auto obj = std::make_shared<C>();
        if (!C::Describe().ReadObject(c, *n, *obj)) return false;
        if (shared) {
            c.Shared(n) = obj;
            c.SharedDesc(n) = &C::Describe();
        }
        out = std::move(obj);
        return true;
    }
};

}  // namespace engine::serial

// Arrays, lists and dictionaries.
#include "engine/serial/CodecContainers.h"
