#pragma once
// The declaration of a serialisable class: its .NET full name and its fields in declared
// order. One declaration drives both writing and reading (see README.md):
//
//   struct Inner {
//       int32_t x = 0;
//       std::optional<std::string> name;
//       static const engine::serial::ClassDesc<Inner>& Describe() {
//           using namespace engine::serial;
//           static const ClassDesc<Inner> d("Vantor.Inner", {
//               Field("x", &Inner::x),
//               Field("name", &Inner::name),
//           });
//           return d;
//       }
//   };
#include "engine/serial/Codec.h"

#include <concepts>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::serial {

template <class C>
struct FieldDesc {
    std::string name;
    const TypeRef& (*type)();
    // Plain functions, not function objects: a read calls one per member. Each gets the
    // member pointer back from `member` (stored there by the FieldDecl that knows its type).
    void (*write)(NrbfWriter&, const C&, const FieldDesc&);
    bool (*read)(ReadContext&, const Value&, C&, const FieldDesc&);
    void (*reset)(C&, const FieldDesc&);
    alignas(std::max_align_t) unsigned char member[sizeof(int C::*)];

    template <class M>
    M C::*Member() const {
        M C::*m;
        std::memcpy(&m, member, sizeof m);
        return m;
    }
};

// A field before it is tied to its class: a member of a base class (M B::*) then binds to the
// derived class that lists it.
template <class Cd, class B, class M>
struct FieldDecl {
    std::string name;
    M B::*member;

    template <class C>
        requires std::derived_from<C, B>
    operator FieldDesc<C>() const {
        using F = FieldDesc<C>;
        F f{name,
            &Cd::Type,
            [](NrbfWriter& w, const C& o, const F& d) { Cd::Write(w, o.*d.template Member<M>()); },
            [](ReadContext& c, const Value& v, C& o, const F& d) { return Cd::Read(c, v, o.*d.template Member<M>()); },
            [](C& o, const F& d) { o.*d.template Member<M>() = M{}; },
            {}};
        M C::*m = member;
        static_assert(sizeof m == sizeof f.member && std::is_trivially_copyable_v<decltype(m)>);
        std::memcpy(f.member, &m, sizeof m);
        return f;
    }
};

// A field of any supported type; std::vector<T> is a List<T>.
template <class B, class M>
FieldDecl<Codec<M>, B, M> Field(std::string name, M B::*member) {
    return {std::move(name), member};
}

// A std::vector<T> field that is a .NET array T[] (std::optional of it for a nullable array).
template <class B, class T>
FieldDecl<ArrayCodec<T>, B, std::vector<T>> ArrayField(std::string name, std::vector<T> B::*member) {
    return {std::move(name), member};
}
template <class B, class T>
FieldDecl<NullableArrayCodec<T>, B, std::optional<std::vector<T>>> ArrayField(std::string name,
                                                                             std::optional<std::vector<T>> B::*member) {
    return {std::move(name), member};
}

template <class C>
class ClassDesc {
public:
    ClassDesc(std::string fullName, std::initializer_list<FieldDesc<C>> fields) : name_(std::move(fullName)), fields_(fields) {
        for (size_t i = 0; i < fields_.size(); ++i) index_.emplace(fields_[i].name, i);
    }
    ClassDesc(const ClassDesc&) = delete;
    ClassDesc& operator=(const ClassDesc&) = delete;

    const std::string& Name() const { return name_; }
    const std::vector<FieldDesc<C>>& Fields() const { return fields_; }

    const ClassShape& Shape() const {
        std::call_once(shapeOnce_, [this] {
            shape_.name = name_;
            shape_.library = std::string(kUserLibrary);
            for (const auto& f : fields_) {
                shape_.memberNames.push_back(f.name);
                shape_.memberTypes.push_back(f.type());
            }
        });
        return shape_;
    }

    void WriteObject(NrbfWriter& w, int32_t id, const C& obj) const {
        w.ClassHeader(Shape(), id);
        for (const auto& f : fields_) f.write(w, obj, f);
    }

    // Binds a class node: members matched by name, unknown members skipped, absent members
    // left at their zero value (constructors' values are not kept, as the runtime does).
    bool ReadObject(ReadContext& c, const Node& n, C& obj) const {
        if (n.kind != Node::Kind::Class) return c.Fail("expected an object of class " + name_);
        const Document& doc = c.Doc();
        const ClassMeta& meta = doc.Meta(n);
        // A record whose metadata was bound to this class before has its name checked already.
        int64_t map = c.MemberMap(this, n.meta);
        if (map < 0) {
            if (meta.name != name_) return c.Fail("expected class " + name_ + ", found " + std::string(meta.name));
            map = static_cast<int64_t>(MakeMemberMap(c, n.meta, meta));
        }
        if (!c.Enter(&n)) return false;
        bool ok = c.Charge(sizeof(C) + 16);
        if (ok) {
            // Every field the record holds is assigned by its read; only the absent ones are
            // reset (listed after the member map: their count, then their indices).
            const size_t absentAt = static_cast<size_t>(map) + n.count;
            const auto absent = static_cast<size_t>(c.FieldOf(absentAt));
            for (size_t k = 0; k < absent; ++k) {
                const FieldDesc<C>& f = fields_[static_cast<size_t>(c.FieldOf(absentAt + 1 + k))];
                f.reset(obj, f);
            }
            const Value* values = doc.values.data() + n.first;
            for (uint32_t i = 0; i < n.count && ok; ++i) {
                const int32_t field = c.FieldOf(static_cast<size_t>(map) + i);
                if (field < 0) continue;
                const FieldDesc<C>& f = fields_[static_cast<size_t>(field)];
                if (!f.read(c, values[i], obj, f))
                    ok = c.Context(name_ + "." + std::string(doc.MemberNames(meta)[i]));
            }
        }
        c.Leave(&n);
        return ok;
    }

private:
    // The member map of a class record's metadata: the declared field of each member (-1: none),
    // then the number of declared fields no member names, then those fields.
    size_t MakeMemberMap(ReadContext& c, int32_t metaIndex, const ClassMeta& meta) const {
        const auto names = c.Doc().MemberNames(meta);
        // Room for the largest form; the absent list is usually empty.
        const size_t first = c.AddMemberMap(this, metaIndex, names.size() + 1 + fields_.size());
        const size_t absentAt = first + names.size();
        std::vector<uint8_t>& named = c.FieldMarks(fields_.size());
        for (size_t i = 0; i < names.size(); ++i) {
            int32_t field = -1;
            // Members come in declared order when this version wrote the stream: no lookup then.
            if (i < fields_.size() && fields_[i].name == names[i]) {
                field = static_cast<int32_t>(i);
            } else if (auto it = index_.find(names[i]); it != index_.end()) {
                field = static_cast<int32_t>(it->second);
            }
            // A repeated name binds once.
            if (field >= 0 && named[static_cast<size_t>(field)]) field = -1;
            if (field >= 0) named[static_cast<size_t>(field)] = 1;
            c.SetField(first + i, field);
        }
        int32_t absent = 0;
        for (size_t f = 0; f < fields_.size(); ++f)
            if (!named[f]) c.SetField(absentAt + 1 + static_cast<size_t>(absent++), static_cast<int32_t>(f));
        c.SetField(absentAt, absent);
        return first;
    }

    std::string name_;
    std::vector<FieldDesc<C>> fields_;
    // By name; transparent, so that names in the stream are looked up without a copy.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> index_;
    mutable std::once_flag shapeOnce_;
    mutable ClassShape shape_;
};

}  // namespace engine::serial
