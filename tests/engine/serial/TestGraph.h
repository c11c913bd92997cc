/*
 * Gives serializer tests one object graph with known contents. Each struct pairs field names with
 * member pointers in a static Describe(), and SampleRoot() fills a Root with fixed values, taking
 * nested nodes from MakeInner(). Several members hold copies of one pointer, so the graph checks
 * object identity as well as values. Field names, order and values form a contract with the C#
 * side and have to change on both sides together.
 */
#pragma once
// A graph that uses every supported field type, mirrored by fixtures/Interop.cs.
#include "engine/serial/Serializer.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

enum class TouchKind : int32_t { A = 0, B = 1, C = 2 };
// The macro receives its own type name, which differs from the C++ identifier, so renaming the
// enum does not change that string.
NRBF_ENUM(TouchKind, "TouchAdType")

namespace vantor {

struct Inner {
    int32_t x = 0;
    std::optional<std::string> s;
    static const engine::serial::ClassDesc<Inner>& Describe() {
        using namespace engine::serial;
        // A function-local static is built on the first call, so it does not depend on
        // initialization order across source files, and the returned reference stays valid.
        static const ClassDesc<Inner> d("Vantor.Inner", {Field("x", &Inner::x), Field("s", &Inner::s)});
        return d;
    }
};

struct Root {
    int32_t i = 0;
    int64_t l = 0;
    float f = 0;
    double d = 0;
    bool b = false;
    std::optional<std::string> s, sn;
    engine::DateTime dt;
    engine::BigInteger big, big2;
    TouchKind e = TouchKind::A;
    std::vector<int32_t> li;
    std::vector<std::optional<std::string>> ls;
    std::vector<std::shared_ptr<Inner>> lc;
    std::map<int32_t, std::shared_ptr<Inner>> di;
    // A vector of pairs keeps insertion order: "k" stays before "b", where a std::map would sort
    // them.
    std::vector<std::pair<std::string, int32_t>> ds;
    std::vector<std::pair<TouchKind, int32_t>> de;
    // Has the same C++ type as li; the choice of ArrayField or Field in Describe() is what tells
    // an array from a list.
    std::vector<int32_t> ai;
    std::vector<float> af;
    std::vector<bool> ab;
    std::vector<std::optional<std::string>> astr;
    std::vector<std::shared_ptr<Inner>> ac;
    std::shared_ptr<Inner> shared1, shared2;
    char16_t c = 0;
    uint8_t by = 0;
    int8_t sb = 0;
    int16_t sh = 0;
    uint16_t us = 0;
    uint32_t ui = 0;
    uint64_t ul = 0;
    // The optional separates a null list from an empty one, which a plain vector cannot express.
    std::optional<std::vector<int32_t>> nullList;
    std::map<int32_t, bool> emptyDict;
    Inner byValue;
    // A unique_ptr member makes Root movable but not copyable.
    std::unique_ptr<Inner> owned;
    std::vector<TouchKind> le;
    std::vector<engine::BigInteger> lb;
    std::vector<engine::DateTime> adt;
    std::unordered_map<int32_t, std::string> um;
    std::vector<std::vector<int32_t>> nested;
    std::vector<std::shared_ptr<Inner>> manyNulls;  // a run of more than 255 nulls

    static const engine::serial::ClassDesc<Root>& Describe() {
        using namespace engine::serial;
        static const ClassDesc<Root> d("Vantor.Root", {
            Field("i", &Root::i), Field("l", &Root::l), Field("f", &Root::f), Field("d", &Root::d),
            Field("b", &Root::b), Field("s", &Root::s), Field("sn", &Root::sn), Field("dt", &Root::dt),
            Field("big", &Root::big), Field("big2", &Root::big2), Field("e", &Root::e), Field("li", &Root::li),
            Field("ls", &Root::ls), Field("lc", &Root::lc), Field("di", &Root::di), Field("ds", &Root::ds),
            Field("de", &Root::de), ArrayField("ai", &Root::ai), ArrayField("af", &Root::af),
            ArrayField("ab", &Root::ab), ArrayField("astr", &Root::astr), ArrayField("ac", &Root::ac),
            Field("shared1", &Root::shared1), Field("shared2", &Root::shared2), Field("c", &Root::c),
            Field("by", &Root::by), Field("sb", &Root::sb), Field("sh", &Root::sh), Field("us", &Root::us),
            Field("ui", &Root::ui), Field("ul", &Root::ul), Field("nullList", &Root::nullList),
            Field("emptyDict", &Root::emptyDict), Field("byValue", &Root::byValue), Field("owned", &Root::owned),
            Field("le", &Root::le), Field("lb", &Root::lb), ArrayField("adt", &Root::adt), Field("um", &Root::um),
            Field("nested", &Root::nested), ArrayField("manyNulls", &Root::manyNulls),
        });
        return d;
    }
};

// Another root class, for wrong-root cases.
struct Other {
    int32_t x = 0;
    static const engine::serial::ClassDesc<Other>& Describe() {
        using namespace engine::serial;
        static const ClassDesc<Other> d("Vantor.Other", {Field("x", &Other::x)});
        return d;
    }
};

// Makes a new node on each call, so two members share an object only when the pointer itself is
// copied.
inline std::shared_ptr<Inner> MakeInner(int32_t x, std::optional<std::string> s) {
    auto p = std::make_shared<Inner>();
    p->x = x;
    p->s = std::move(s);
    return p;
}

// The same values as Interop.cs's Expected().
inline Root SampleRoot() {
    // sn, nullList, emptyDict and owned are not assigned below; they stay null or empty on purpose
    // of the comparison.
    Root r;
    r.i = 5;
    r.l = -7;
    r.f = 1.5f;
    r.d = 2.5;
    r.b = true;
    r.s = "hi";
    r.dt = engine::DateTime::FromTicks(637135958450000000, engine::DateTimeKind::Utc);
    r.big = engine::BigInteger(42);
    // Thirty digits do not fit in 64 bits, so the value has to come from text.
    r.big2 = engine::BigInteger::Parse("-123456789012345678901234567890");
    r.e = TouchKind::C;
    r.li = {1, 2, 3};
    r.ls = {"a", "hi", std::nullopt};
    // Must be filled before di, shared1 and shared2, which copy lc[0]; all four places then point
    // to the same Inner with x = 1.
    r.lc = {MakeInner(1, "q"), nullptr};
    r.di = {{1, MakeInner(2, std::nullopt)}, {7, r.lc[0]}};
    r.ds = {{"k", 3}, {"b", 4}};
    r.de = {{TouchKind::B, 9}, {TouchKind::A, 1}};
    r.ai = {4, 5};
    r.af = {1.0f, -0.25f};
    r.ab = {true, false};
    r.astr = {"x", std::nullopt, "x"};
    r.ac = {nullptr, nullptr, nullptr, MakeInner(3, "中文")};
    r.shared1 = r.lc[0];
    r.shared2 = r.lc[0];
    r.c = u'\u00e9';
    // This value and us, ui and ul lie above the signed maximum of their width (200 > 127, 60000 >
    // 32767), so reading them as signed would show.
    r.by = 200;
    r.sb = -5;
    r.sh = -300;
    r.us = 60000;
    r.ui = 4000000000u;
    r.ul = 18000000000000000000ull;
    r.byValue.x = 9;
    r.byValue.s = "v";
    r.le = {TouchKind::B, TouchKind::C};
    r.lb = {engine::BigInteger(1), engine::BigInteger(-5), engine::BigInteger::Pow(engine::BigInteger(2), 70)};
    r.adt = {engine::DateTime::FromTicks(5), engine::DateTime::FromTicks(6, engine::DateTimeKind::Local)};
    // Iteration order of an unordered_map is unspecified, so the entries have to be compared by
    // key.
    r.um = {{3, "three"}, {1, "one"}};
    r.nested = {{1}, {}, {2, 3}};
    r.manyNulls.resize(300);
    // resize() made 300 null pointers; setting the last leaves a run of 299, more than a one-byte
    // count can hold, followed by an object that shows whether the run was counted correctly.
    r.manyNulls[299] = MakeInner(9, "v");
    return r;
}

}  // namespace vantor
