#pragma once
// Codecs of the runtime's collections: one-dimensional arrays (T[]), generic lists (List<T>
// with _items, _size, _version) and generic dictionaries (Dictionary<K,V> with Version,
// Comparer, HashSize, KeyValuePairs). See Codec.h for the codec interface.
#include "engine/serial/Codec.h"

#include <bit>
#include <cstring>

namespace engine::serial {

// ---- one-dimensional arrays -------------------------------------------------------------

template <class T>
TypeRef ArrayTypeOf() {
    const TypeRef& e = Codec<T>::Type();
    TypeRef t;
    switch (e.binary) {
        case BinaryType::Primitive:
            t.binary = BinaryType::PrimitiveArray;
            t.prim = e.prim;
            break;
        case BinaryType::String: t.binary = BinaryType::StringArray; break;
        case BinaryType::Object: t.binary = BinaryType::ObjectArray; break;
        default:
            t.binary = e.binary;
            t.className = e.className + "[]";
            t.library = e.library;
            break;
    }
    return t;
}

// Writes the array record of `items` under `id`, in the record kind the runtime uses for it.
template <class T, class Container>
void WriteArrayRecord(NrbfWriter& w, int32_t id, const Container& items) {
    const TypeRef& e = Codec<T>::Type();
    const auto n = static_cast<int32_t>(items.size());
    if (e.binary == BinaryType::Primitive) {
        w.U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
        w.I32(id);
        w.I32(n);
        w.U8(static_cast<uint8_t>(e.prim));
        for (const auto& item : items) Codec<T>::Write(w, static_cast<const T&>(item));
        return;
    }
    if (e.binary == BinaryType::String) {
        w.U8(static_cast<uint8_t>(RecordType::ArraySingleString));
        w.I32(id);
        w.I32(n);
    } else {
        w.U8(static_cast<uint8_t>(RecordType::BinaryArray));
        w.I32(id);
        w.U8(0);  // single
        w.I32(1);  // rank
        w.I32(n);
        w.U8(static_cast<uint8_t>(e.binary));
        w.TypeInfo(e);
    }
    uint32_t nulls = 0;
    for (const auto& item : items) {
        if (Codec<T>::IsNull(item)) {
            ++nulls;
            continue;
        }
        w.NullRun(nulls);
        nulls = 0;
        Codec<T>::Write(w, item);
    }
    w.NullRun(nulls);
}

// Reads the first `count` elements of an array node into `out`.
template <class T>
bool ReadArrayElements(ReadContext& c, const Node& n, size_t count, std::vector<T>& out) {
    if ((n.kind == Node::Kind::PrimitiveArray || n.kind == Node::Kind::Array) && !n.single)
        return Mismatch(c, "a one-dimensional array");
    if (count > n.length) return c.Fail("list size larger than its array");
    if (!c.Charge(count * (sizeof(T) + 1) + 16)) return false;
    out.clear();
    out.resize(count);
    if (n.kind == Node::Kind::PrimitiveArray) {
        // Numbers of the declared type are the stream's own little-endian bytes.
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && std::endian::native == std::endian::little) {
            if (n.prim == Codec<T>::Type().prim && PrimitiveSize(n.prim) == sizeof(T)) {
                if (count) std::memcpy(out.data(), c.Doc().bytes.data() + n.first, count * sizeof(T));
                return true;
            }
        }
        for (size_t i = 0; i < count; ++i) {
            T item{};
            if (!Codec<T>::Read(c, c.Doc().PrimitiveElement(n, static_cast<uint32_t>(i)), item)) return false;
            out[i] = std::move(item);
        }
        return true;
    }
    if (n.kind != Node::Kind::Array) return Mismatch(c, "an array");
    size_t i = 0;
    const Value null;
    for (const Value& v : c.Doc().Values(n)) {
        if (i >= count) break;
        if (v.kind == Value::Kind::NullRun) {
            for (uint32_t k = 0; k < v.count && i < count; ++k, ++i) {
                T item{};
                if (!Codec<T>::Read(c, null, item)) return false;
                out[i] = std::move(item);
            }
            continue;
        }
        T item{};
        if (!Codec<T>::Read(c, v, item)) return false;
        out[i++] = std::move(item);
    }
    return true;
}

// std::vector<T> declared as a .NET array T[] (see ArrayField).
template <class T>
struct ArrayCodec {
    static constexpr bool kReference = true;
    static std::string Name() { return Codec<T>::Name() + "[]"; }
    static std::string_view Library() { return Codec<T>::Library(); }
    static const TypeRef& Type() {
        static const TypeRef t = ArrayTypeOf<T>();
        return t;
    }
    static bool IsNull(const std::vector<T>&) { return false; }
    static void Write(NrbfWriter& w, const std::vector<T>& v) {
        w.Reference(w.Enqueue([&v](NrbfWriter& wr, int32_t id) { WriteArrayRecord<T>(wr, id, v); }));
    }
    static bool Read(ReadContext& c, const Value& v, std::vector<T>& out) {
        out.clear();
        if (v.kind == Value::Kind::Null) return true;
        const Node* n = c.Object(v);
        return n && ReadArrayElements(c, *n, n->length, out);
    }
};

template <class T>
struct NullableArrayCodec : Codec<std::optional<std::vector<T>>> {
    static const TypeRef& Type() { return ArrayCodec<T>::Type(); }
    static void Write(NrbfWriter& w, const std::optional<std::vector<T>>& v) {
        if (!v)
            w.Null();
        else
            ArrayCodec<T>::Write(w, *v);
    }
    static bool Read(ReadContext& c, const Value& v, std::optional<std::vector<T>>& out) {
        if (v.kind == Value::Kind::Null) {
            out.reset();
            return true;
        }
        out.emplace();
        return ArrayCodec<T>::Read(c, v, *out);
    }
};

// ---- generic lists ----------------------------------------------------------------------

// A member of a class record by name, and whether the record's class name starts so (answers
// kept per metadata for the read: ask with literals).
const Value* FindMember(ReadContext& c, const Node& n, std::string_view name);
bool IsClassNamed(ReadContext& c, const Node& n, std::string_view prefix);

template <class T>
struct Codec<std::vector<T>> {
    static constexpr bool kReference = true;
    static std::string Name() { return "System.Collections.Generic.List`1[[" + QualifiedName<Codec<T>>() + "]]"; }
    static std::string_view Library() { return {}; }
    static const TypeRef& Type() {
        static const TypeRef t = ClassTypeRef<Codec>();
        return t;
    }
    static const ClassShape& Shape() {
        static const ClassShape s{Name(), {}, {"_items", "_size", "_version"},
                                  {ArrayTypeOf<T>(), Codec<int32_t>::Type(), Codec<int32_t>::Type()}};
        return s;
    }
    static bool IsNull(const std::vector<T>&) { return false; }
    static void Write(NrbfWriter& w, const std::vector<T>& v) {
        w.Reference(w.Enqueue([&v](NrbfWriter& wr, int32_t id) {
            wr.ClassHeader(Shape(), id);
            wr.Reference(wr.Enqueue([&v](NrbfWriter& wa, int32_t aid) { WriteArrayRecord<T>(wa, aid, v); }));
            wr.I32(static_cast<int32_t>(v.size()));
            wr.I32(static_cast<int32_t>(v.size()));
        }));
    }
    static bool Read(ReadContext& c, const Value& v, std::vector<T>& out) {
        out.clear();
        if (v.kind == Value::Kind::Null) return true;
        const Node* n = c.Object(v);
        if (!n) return false;
        if (!IsClassNamed(c, *n, "System.Collections.Generic.List`1")) return Mismatch(c, "a list");
        const Value* items = FindMember(c, *n, "_items");
        const Value* size = FindMember(c, *n, "_size");
        int32_t count = 0;
        if (size && !Codec<int32_t>::Read(c, *size, count)) return false;
        if (count < 0) return c.Fail("negative list size");
        if (!items || items->kind == Value::Kind::Null) return count == 0 ? true : c.Fail("list without items");
        const Node* array = c.Object(*items);
        return array && ReadArrayElements(c, *array, static_cast<size_t>(count), out);
    }
};

// ---- generic dictionaries ---------------------------------------------------------------

int32_t DictionaryHashSize(size_t count);

template <class K>
std::string ComparerName() {
    if constexpr (std::is_enum_v<K>)
        return "System.Collections.Generic.EnumEqualityComparer`1[[" + QualifiedName<Codec<K>>() + "]]";
    else
        return "System.Collections.Generic.GenericEqualityComparer`1[[" + QualifiedName<Codec<K>>() + "]]";
}

// Shared by the map kinds; `Policy` gives iteration in write order and insertion.
template <class K, class V, class Map, class Policy>
struct DictionaryCodec {
    static constexpr bool kReference = true;
    static std::string Args() { return "[[" + QualifiedName<Codec<K>>() + "],[" + QualifiedName<Codec<V>>() + "]]"; }
    static std::string Name() { return "System.Collections.Generic.Dictionary`2" + Args(); }
    static std::string PairName() { return "System.Collections.Generic.KeyValuePair`2" + Args(); }
    static std::string_view Library() { return {}; }
    static const TypeRef& Type() {
        static const TypeRef t = ClassTypeRef<DictionaryCodec>();
        return t;
    }
    static const ClassShape& FullShape() {
        static const ClassShape s{Name(),
                                  {},
                                  {"Version", "Comparer", "HashSize", "KeyValuePairs"},
                                  {Codec<int32_t>::Type(), TypeRef{BinaryType::SystemClass, PrimType::None, ComparerName<K>(), {}},
                                   Codec<int32_t>::Type(), TypeRef{BinaryType::SystemClass, PrimType::None, PairName() + "[]", {}}}};
        return s;
    }
    // An empty dictionary has no pairs member at all, as the runtime writes it.
    static const ClassShape& EmptyShape() {
        static const ClassShape s{Name(), {}, {"Version", "Comparer", "HashSize"},
                                  {FullShape().memberTypes[0], FullShape().memberTypes[1], FullShape().memberTypes[2]}};
        return s;
    }
    static const ClassShape& ComparerShape() {
        static const ClassShape s{ComparerName<K>(), {}, {}, {}};
        return s;
    }
    static const ClassShape& PairShape() {
        static const ClassShape s{PairName(), {}, {"key", "value"}, {Codec<K>::Type(), Codec<V>::Type()}};
        return s;
    }
    static bool IsNull(const Map&) { return false; }

    static void Write(NrbfWriter& w, const Map& m) {
        w.Reference(w.Enqueue([&m](NrbfWriter& wr, int32_t id) {
            const size_t n = m.size();
            wr.ClassHeader(n ? FullShape() : EmptyShape(), id);
            wr.I32(static_cast<int32_t>(n));
            // The default comparer is one object in the runtime, so it is written once.
            const ClassShape* cmp = &ComparerShape();
            wr.Reference(wr.EnqueueShared(cmp, cmp, [cmp](NrbfWriter& wc, int32_t cid) { wc.ClassHeader(*cmp, cid); }));
            wr.I32(n ? DictionaryHashSize(n) : 0);
            if (n == 0) return;
            wr.Reference(wr.Enqueue([&m](NrbfWriter& wa, int32_t aid) {
                wa.U8(static_cast<uint8_t>(RecordType::BinaryArray));
                wa.I32(aid);
                wa.U8(0);
                wa.I32(1);
                wa.I32(static_cast<int32_t>(m.size()));
                wa.U8(static_cast<uint8_t>(BinaryType::SystemClass));
                wa.LengthPrefixed(PairName());
                Policy::ForEach(m, [&wa](const K& k, const V& v) {
                    wa.ClassHeader(PairShape(), wa.NewValueId());
                    Codec<K>::Write(wa, k);
                    Codec<V>::Write(wa, v);
                });
            }));
        }));
    }

    static bool Read(ReadContext& c, const Value& v, Map& out) {
        out.clear();
        if (v.kind == Value::Kind::Null) return true;
        const Node* n = c.Object(v);
        if (!n) return false;
        if (!IsClassNamed(c, *n, "System.Collections.Generic.Dictionary`2")) return Mismatch(c, "a dictionary");
        const Value* pairs = FindMember(c, *n, "KeyValuePairs");
        if (!pairs || pairs->kind == Value::Kind::Null) return true;
        const Node* array = c.Object(*pairs);
        if (!array) return false;
        if (array->kind != Node::Kind::Array) return Mismatch(c, "an array of pairs");
        for (const Value& pv : c.Doc().Values(*array)) {
            if (pv.kind != Value::Kind::Object) return c.Fail("null pair in a dictionary");
            const Node* pair = c.Object(pv);
            if (!pair) return false;
            if (pair->kind != Node::Kind::Class || !c.Charge(sizeof(K) + sizeof(V) + 16)) return Mismatch(c, "a pair");
            const Value* kv = FindMember(c, *pair, "key");
            const Value* vv = FindMember(c, *pair, "value");
            if (!kv || !vv) return c.Fail("pair without key or value");
            K key{};
            V value{};
            if (!Codec<K>::Read(c, *kv, key) || !Codec<V>::Read(c, *vv, value)) return false;
            if (!Policy::Insert(out, std::move(key), std::move(value))) return c.Fail("duplicate dictionary key");
        }
        return true;
    }
};

// std::map: written in key order.
struct SortedMapPolicy {
    template <class M, class F>
    static void ForEach(const M& m, F&& f) {
        for (const auto& [k, v] : m) f(k, v);
    }
    template <class M, class K, class V>
    static bool Insert(M& m, K&& k, V&& v) {
        return m.emplace(std::forward<K>(k), std::forward<V>(v)).second;
    }
};

// std::unordered_map: written in key order, so that the same content gives the same bytes.
struct HashMapPolicy : SortedMapPolicy {
    template <class M, class F>
    static void ForEach(const M& m, F&& f) {
        std::vector<const typename M::value_type*> entries;
        entries.reserve(m.size());
        for (const auto& e : m) entries.push_back(&e);
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        for (auto* e : entries) f(e->first, e->second);
    }
};

// std::vector<std::pair<K, V>>: the pairs in their own order, as the runtime's dictionary
// enumerates them (insertion order); reading keeps the stream's pairs and order as they are.
struct PairVectorPolicy {
    template <class M, class F>
    static void ForEach(const M& m, F&& f) {
        for (const auto& [k, v] : m) f(k, v);
    }
    template <class M, class K, class V>
    static bool Insert(M& m, K&& k, V&& v) {
        m.emplace_back(std::forward<K>(k), std::forward<V>(v));
        return true;
    }
};

template <class K, class V>
struct Codec<std::map<K, V>> : DictionaryCodec<K, V, std::map<K, V>, SortedMapPolicy> {};
template <class K, class V>
struct Codec<std::unordered_map<K, V>> : DictionaryCodec<K, V, std::unordered_map<K, V>, HashMapPolicy> {};
template <class K, class V>
struct Codec<std::vector<std::pair<K, V>>> : DictionaryCodec<K, V, std::vector<std::pair<K, V>>, PairVectorPolicy> {};

}  // namespace engine::serial
