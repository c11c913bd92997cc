// Our own round trips, compatibility rules (absent, unknown, renamed-library members) and
// damaged input: the reader must fail with a reason, never crash, hang or over-allocate.
#include "tests/engine/serial/TestGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace engine::serial;
using vantor::Root;

namespace {

// Same class name as Inner, one member more: an older or newer version of the class.
struct InnerV2 {
    // The descriptor below leaves out s, so a stream written from this class holds x and added and
    // has no s. That gives one test both directions: a reader of this class meets an unknown s,
    // and a reader of Inner finds s absent.
    int32_t x = 0;
    std::optional<std::string> s;
    int32_t added = 7;
    static const ClassDesc<InnerV2>& Describe() {
        // A function-local static is built once, on the first call, so the reference handed out
        // stays valid for the rest of the run.
        static const ClassDesc<InnerV2> d("Vantor.Inner", {Field("x", &InnerV2::x), Field("added", &InnerV2::added)});
        return d;
    }
};

// Each link owns the next through unique_ptr, so the chain cannot share or revisit a link. A
// reference back to an enclosing link must therefore be refused, and a long chain becomes deep
// nesting.
struct Link {
    int32_t v = 0;
    std::unique_ptr<Link> next;
    static const ClassDesc<Link>& Describe() {
        static const ClassDesc<Link> d("Vantor.Link", {Field("v", &Link::v), Field("next", &Link::next)});
        return d;
    }
};

// The same chain with shared ownership. Here a reference back to an enclosing object could be
// expressed in memory, but the reference counts would then never reach zero, so the reader has to
// refuse it as well.
struct SharedLink {
    std::shared_ptr<SharedLink> next;
    static const ClassDesc<SharedLink>& Describe() {
        static const ClassDesc<SharedLink> d("Vantor.SharedLink", {Field("next", &SharedLink::next)});
        return d;
    }
};

// Two members of different classes, for a damaged stream that points both at one record.
struct Wide {
    std::string text;
    std::shared_ptr<SharedLink> next;
    static const ClassDesc<Wide>& Describe() {
        static const ClassDesc<Wide> d("Vantor.Wide", {Field("text", &Wide::text), Field("next", &Wide::next)});
        return d;
    }
};
// In C++ the two members have different classes, while the hand-made stream for this type calls
// both of them Vantor.SharedLink. One object cannot satisfy both pointers.
struct TwoKinds {
    std::shared_ptr<SharedLink> a;
    std::shared_ptr<Wide> b;
    static const ClassDesc<TwoKinds>& Describe() {
        static const ClassDesc<TwoKinds> d("Vantor.TwoKinds", {Field("a", &TwoKinds::a), Field("b", &TwoKinds::b)});
        return d;
    }
};

// Two owned members per object: since a unique_ptr cannot share its target, two references to one
// record can only be met by two copies, and the copies double at each level.
struct Fork {
    std::unique_ptr<Fork> a, b;
    static const ClassDesc<Fork>& Describe() {
        static const ClassDesc<Fork> d("Vantor.Fork", {Field("a", &Fork::a), Field("b", &Fork::b)});
        return d;
    }
};

struct IntList {
    std::vector<int32_t> items;
    static const ClassDesc<IntList>& Describe() {
        // ArrayField binds the vector as a plain array, so the streams below can put an array
        // record straight into the place of this member.
        static const ClassDesc<IntList> d("Vantor.IntList", {ArrayField("items", &IntList::items)});
        return d;
    }
};

struct BaseRecord {
    int32_t id = 0;
};
struct DerivedRecord : BaseRecord {
    // A vector of pairs keeps the order in which the entries were written, which a std::map would
    // lose.
    std::vector<std::pair<int32_t, std::string>> names;
    static const ClassDesc<DerivedRecord>& Describe() {
        // &DerivedRecord::id has the type of a pointer to a member of BaseRecord, so this entry
        // also checks that Field accepts members inherited from a base.
        static const ClassDesc<DerivedRecord> d("Vantor.Derived",
                                                {Field("id", &DerivedRecord::id), Field("names", &DerivedRecord::names)});
        return d;
    }
};

// Hand-made streams for the cases our writer never produces.
struct Bytes {
    std::vector<uint8_t> b;
    // The writers return *this so that a stream reads as one chain. When the chain starts from a
    // temporary Bytes(), the final .b must be copied within the same statement, because the
    // temporary dies at its end.
    Bytes& u8(uint8_t v) { b.push_back(v); return *this; }
    Bytes& i32(int32_t v) {
        // Lowest byte first, whatever the host's byte order: 1 becomes 1, 0, 0, 0. The cast to
        // unsigned keeps the shift well defined for -1, which becomes four 0xff bytes.
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& str(const std::string& s) {
        // One length byte is enough just for strings under 128 bytes. The format stores lengths in
        // groups of seven bits, and a set top bit announces a further length byte.
        u8(static_cast<uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // Record type 0, the root's id, the header id, then major version 1 and minor version 0: 17
    // bytes. The root defaults to 1, so the records meant as root below carry id 1.
    Bytes& header(int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    // The default id must stay 2, because classRecord writes library id 2 both for the members'
    // class and for the record itself.
    Bytes& library(int32_t id = 2) { return u8(12).i32(id).str("Assembly-CSharp"); }
    // A class record whose members are all of class `memberClass` (binary type Class, lib 2).
    Bytes& classRecord(int32_t id, const std::string& name, const std::vector<std::string>& members,
                       const std::string& memberClass) {
        // The order is fixed by the format: id, name and member count, then all names, then all
        // type bytes, then the extra type information for each member, then the library. The
        // member values are not written here, so the caller must append one record per member in
        // the order of the names.
        u8(5).i32(id).str(name).i32(static_cast<int32_t>(members.size()));
        for (auto& m : members) str(m);
        for (size_t i = 0; i < members.size(); ++i) u8(4);
        for (size_t i = 0; i < members.size(); ++i) str(memberClass).i32(2);
        return i32(2);
    }
    Bytes& ref(int32_t id) { return u8(9).i32(id); }
    Bytes& end() { return u8(11); }
};

template <class T>
ReadResult<T> Read(const std::vector<uint8_t>& b) {
    // T cannot be deduced from the bytes, so each call names the class it expects as the root.
    return Deserialize<T>(b);
}

}  // namespace

TEST(Codec, SameGraphGivesSameBytesAndRoundTripsExactly) {
    const auto bytes = Serialize(vantor::SampleRoot());
    // The sample is built twice, so the bytes must not depend on object addresses or on the
    // iteration order of a particular container instance.
    EXPECT_EQ(Serialize(vantor::SampleRoot()), bytes);
    auto back = Read<Root>(bytes);
    ASSERT_TRUE(back.Ok()) << back.error;
    // Writing the result again compares the whole graph without needing equality operators on its
    // classes: a member lost, changed or no longer shared would alter the bytes.
    EXPECT_EQ(Serialize(*back.value), bytes);
    // Shared objects come back shared; the unordered map is written in key order.
    EXPECT_EQ(back.value->shared1, back.value->shared2);
    // These are pointers, so equality means the same object, reached once through a dictionary and
    // once through a list.
    EXPECT_EQ(back.value->di.at(7), back.value->lc[0]);
    EXPECT_EQ(back.value->ds, (std::vector<std::pair<std::string, int32_t>>{{"k", 3}, {"b", 4}}));
}

// A char member is written raw, as its UTF-8 bytes: one that reads as a record type (a
// reference, a null, a null run) is still the char, and the members after it still line up.
TEST(Codec, CharsThatLookLikeRecordTypesRoundTrip) {
    // As record types, 9 is a reference, 10 a null, 13 and 14 are null runs and 5 is a class
    // record. All of these characters take a single byte in UTF-8, so a reader that peeks at the
    // next byte to guess a record would be misled here.
    for (const char16_t c : {u'\t', u'\n', u'\r', u'\x0e', u'\x05', u'\x09'}) {
        Root r = vantor::SampleRoot();
        r.c = c;
        auto back = Read<Root>(Serialize(r));
        ASSERT_TRUE(back.Ok()) << back.error << " for char " << static_cast<int>(c);
        EXPECT_EQ(back.value->c, c);
        // If the reader took one byte too many or too few for the char, the values read after it
        // would shift and these comparisons would fail.
        EXPECT_EQ(back.value->by, r.by);
        EXPECT_EQ(back.value->ul, r.ul);
    }
}

TEST(Codec, AbsentMembersReadAsZeroAndUnknownMembersAreSkipped) {
    vantor::Inner older;
    older.x = 3;
    older.s = "gone";
    // Inner and InnerV2 carry the same class name in the stream, so the root check passes and the
    // difference shows up at member level: s is skipped and added is missing.
    auto v2 = Read<InnerV2>(Serialize(older));
    ASSERT_TRUE(v2.Ok()) << v2.error;
    EXPECT_EQ(v2.value->x, 3);
    EXPECT_EQ(v2.value->added, 0);  // not the constructor's 7: no constructor values on read

    InnerV2 newer;
    newer.x = 1;
    newer.added = 5;
    auto v1 = Read<vantor::Inner>(Serialize(newer));
    ASSERT_TRUE(v1.Ok()) << v1.error;
    EXPECT_EQ(v1.value->x, 1);
    EXPECT_EQ(v1.value->s, std::nullopt);
}

TEST(Codec, BaseClassMembersAndPairOrderRoundTrip) {
    DerivedRecord r;
    r.id = 4;
    // The keys are deliberately out of order. Going through a sorted map would return 1, 5, 9 and
    // fail the comparison.
    r.names = {{9, "nine"}, {1, "one"}, {5, "five"}};
    auto back = Read<DerivedRecord>(Serialize(r));
    ASSERT_TRUE(back.Ok()) << back.error;
    EXPECT_EQ(back.value->id, 4);
    EXPECT_EQ(back.value->names, r.names);
}

TEST(Codec, ClassesBindByNameWhateverLibraryTheyName) {
    auto bytes = Serialize(vantor::SampleRoot());
    // Both names are 15 characters long, so the overwrite in place keeps the length byte before
    // the name correct and moves nothing after it.
    const std::string from = "Assembly-CSharp", to = "SomeOtherModule";
    auto it = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    ASSERT_NE(it, bytes.end());
    std::copy(to.begin(), to.end(), it);
    auto back = Read<Root>(bytes);
    ASSERT_TRUE(back.Ok()) << back.error;
    EXPECT_EQ(back.value->i, 5);
}

TEST(Codec, RootOfAnotherClassIsWrongTypeNotMalformed) {
    vantor::Other other;
    auto r = Read<Root>(Serialize(other));
    // The stream itself is well formed, so the status differs from damage: a caller can tell a
    // valid stream of something else from a broken one. No value is handed out either way.
    EXPECT_EQ(r.status, ReadStatus::WrongType);
    EXPECT_FALSE(r.value);
}

TEST(Codec, EveryTruncationAndEveryFlippedByteFailsCleanly) {
    const auto bytes = Serialize(vantor::SampleRoot());
    // n stops before the full size, so each input lacks at least the final byte. The empty input,
    // n = 0, is included.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        auto r = Read<Root>(cut);
        ASSERT_EQ(r.status, ReadStatus::Malformed) << "prefix of " << n << " bytes";
        ASSERT_FALSE(r.error.empty());
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        auto garbled = bytes;
        // Inverting all eight bits turns 5 into 0xfa, for example. A hit on a type byte or a
        // length usually breaks the stream, while a hit on a plain number only changes its value,
        // so success is allowed provided a value comes with it.
        garbled[i] ^= 0xff;
        auto r = Read<Root>(garbled);  // any status; it must only return
        if (r.Ok()) { ASSERT_TRUE(r.value); }
    }
}

TEST(Codec, DamagedStreamsGiveReasons) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Each case departs from a valid stream in one respect, and the reason text pins down which
    // check answered. The huge counts, 0x7fffffff, have to be compared with the bytes left before
    // anything is allocated: as Int32 elements they would need about 8 GB. The null run claims
    // three entries in an array of two. Unknown record 0x20 is reported in decimal, as 32.
    const std::vector<Case> cases = {
        {"empty", {}, "unexpected end"},
        {"not a stream", {'P', 'K', 3, 4}, "missing stream header"},
        {"wrong version", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0).b, "unsupported stream version"},
        {"unknown record", Bytes().header().u8(0x20).b, "unknown record type 32"},
        {"no message end", Bytes().header().library().b, "unexpected end"},
        {"root missing", Bytes().header(5).end().b, "root object missing"},
        {"array longer than the file", Bytes().header().u8(15).i32(1).i32(0x7fffffff).u8(8).end().b,
         "array longer than the stream"},
        {"member count larger than the file", Bytes().header().u8(4).i32(1).str("X").i32(0x7fffffff).b,
         "member count larger than the stream"},
        {"null run past the end", Bytes().header().u8(16).i32(1).i32(2).u8(13).u8(3).end().b, "null run past"},
        {"metadata of nothing", Bytes().header().u8(1).i32(1).i32(77).end().b, "unknown metadata id"},
        {"duplicate id", Bytes().header().u8(6).i32(1).str("a").u8(6).i32(1).str("b").end().b, "duplicate object id"},
        {"dangling reference",
         Bytes().header().library().classRecord(1, "Vantor.Link", {"next"}, "Vantor.Link").ref(99).end().b,
         "dangling reference"},
        {"cycle through owned members",
         Bytes().header().library().classRecord(1, "Vantor.Link", {"next"}, "Vantor.Link").ref(1).end().b, "cyclic"},
    };
    for (const auto& c : cases) {
        auto r = Read<Link>(c.bytes);
        EXPECT_EQ(r.status, ReadStatus::Malformed) << c.name;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.name << ": " << r.error;
    }
}

TEST(Codec, OneRecordReferencedAsTwoClassesFails) {
    // Record 3 stands after both references to it, so the reader has to resolve references that
    // point forward. The byte 10 is the null for that record's own next member.
    auto bytes = Bytes()
                     .header()
                     .library()
                     .classRecord(1, "Vantor.TwoKinds", {"a", "b"}, "Vantor.SharedLink")
                     .ref(3)
                     .ref(3)
                     .classRecord(3, "Vantor.SharedLink", {"next"}, "Vantor.SharedLink")
                     .u8(10)
                     .end()
                     .b;
    auto r = Read<TwoKinds>(bytes);
    EXPECT_EQ(r.status, ReadStatus::Malformed);
    EXPECT_NE(r.error.find("referenced as two different classes"), std::string::npos) << r.error;
}

TEST(Codec, SharedCyclesAndDeepChainsFail) {
    // The object's next member refers to id 1, the object that is still being built.
    auto cycle = Bytes().header().library().classRecord(1, "Vantor.SharedLink", {"next"}, "Vantor.SharedLink").ref(1).end().b;
    auto r = Read<SharedLink>(cycle);
    EXPECT_EQ(r.status, ReadStatus::Malformed);
    EXPECT_NE(r.error.find("cyclic"), std::string::npos) << r.error;

    Link chain;
    Link* at = &chain;
    // The root plus 300 links gives a chain of 301 nested objects without any damage to the
    // stream: depth alone must make the reader refuse it, before recursion can use up the stack.
    for (int i = 0; i < 300; ++i) {
        at->next = std::make_unique<Link>();
        at = at->next.get();
    }
    auto deep = Read<Link>(Serialize(chain));
    EXPECT_EQ(deep.status, ReadStatus::Malformed);
    EXPECT_NE(deep.error.find("nested too deeply"), std::string::npos);

    // Inline records nested without end.
    Bytes nest;
    nest.header().library();
    // Each record declares one member and the next record takes that member's place, so 100
    // records open inside each other and none is completed. The stream also has no end record, so
    // the expected reason shows that the depth check answers before the input runs out.
    for (int i = 1; i <= 100; ++i) nest.classRecord(i, "Vantor.Fork", {"a"}, "Vantor.Fork");
    EXPECT_NE(Read<Fork>(nest.b).error.find("nesting too deep"), std::string::npos);
}

TEST(Codec, ManyReferencesToOneObjectCannotBlowUpTheGraph) {
    // Forty objects whose two members both point at the next: 2^40 objects when copied out.
    Bytes b;
    b.header().library().classRecord(1, "Vantor.Fork", {"a", "b"}, "Vantor.Fork").ref(2).ref(2);
    // Record type 1 reuses the member layout of object 1, so a record is 19 bytes: nine for type
    // and ids, and five for each reference. The 39 records made here take 741 bytes, yet object 2
    // would be copied twice, object 3 four times and object 41 2^40 times.
    for (int i = 2; i <= 40; ++i) b.u8(1).i32(i).i32(1).ref(i + 1).ref(i + 1);
    // Object 41 ends the chain with two nulls, so there is no cycle or dangling reference to
    // report. What must stop the read is the limit on the graph's size relative to the stream.
    b.u8(1).i32(41).i32(1).u8(10).u8(10).end();
    auto r = Read<Fork>(b.b);
    EXPECT_EQ(r.status, ReadStatus::Malformed);
    EXPECT_NE(r.error.find("larger than the stream justifies"), std::string::npos) << r.error;
}

TEST(Codec, MemberOfTheWrongTypeNamesWhere) {
    IntList list;
    list.items = {1, 2};
    auto bytes = Serialize(list);
    // The array record says UInt32 where the class declares Int32 elements.
    const uint8_t pattern[] = {2, 0, 0, 0, 8, 1, 0, 0, 0};  // length 2, Int32, first element
    // The search uses the length and the first element as well as the type byte, since a lone 8
    // could match somewhere else in the stream.
    auto it = std::search(bytes.begin(), bytes.end(), std::begin(pattern), std::end(pattern));
    ASSERT_NE(it, bytes.end());
    *(it + 4) = 15;
    // Int32 and UInt32 are both four bytes wide, so the rest of the stream still lines up. The
    // mismatch can only be noticed against the declared member, which is why the error can name
    // class and member.
    auto r = Read<IntList>(bytes);
    EXPECT_EQ(r.status, ReadStatus::Malformed);
    EXPECT_NE(r.error.find("Vantor.IntList.items"), std::string::npos) << r.error;
}

TEST(Codec, ArrayShapesAndPrimitivesNoWriterOfOursUsesAreSkippedOrRefused) {
    // An untyped record of IntList: unknown members of shapes Mono cannot write (a jagged array
    // with a lower bound) and of variable-size elements, then the known member.
    auto intList = [](Bytes& b, const std::vector<std::string>& members) -> Bytes& {
        // Record type 3 lists member names but no types, so each value has to describe itself as a
        // full record. That lets a test put an array of any shape in the place of items.
        b.header().library().u8(3).i32(1).str("Vantor.IntList").i32(static_cast<int32_t>(members.size()));
        for (auto& m : members) b.str(m);
        return b.i32(2);
    };
    // Record type 15 is a one-dimensional array of primitives: id 20, length 2, element type
    // Int32, values 7 and 8.
    auto items = [](Bytes& b) -> Bytes& { return b.u8(15).i32(20).i32(2).u8(8).i32(7).i32(8); };
    Bytes skipped;
    // The known member comes last on purpose: one byte miscounted while skipping the three before
    // it would spoil items.
    intList(skipped, {"jaggedOffset", "gridOfDecimals", "chars", "items"});
    // Jagged, lower bound 3, two elements: an int array inline and a null.
    skipped.u8(7).i32(10).u8(4).i32(1).i32(2).i32(3).u8(7).u8(8);
    // The first element is a nested array holding the single value 5, the second a null record.
    // Together they fill the declared length of 2.
    skipped.u8(15).i32(11).i32(1).u8(8).i32(5).u8(10);
    // Rectangular 2 x 1 with lower bounds (-1, 4) of decimals, stored as their texts.
    skipped.u8(7).i32(12).u8(5).i32(2).i32(2).i32(1).i32(-1).i32(4).u8(0).u8(5).str("1.5").str("-2");
    // Three chars, one of them two UTF-8 bytes.
    skipped.u8(15).i32(13).i32(3).u8(3).u8('a').u8(0xc3).u8(0xa9).u8('z');
    items(skipped).end();
    auto r = Read<IntList>(skipped.b);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.value->items, (std::vector<int32_t>{7, 8}));

    struct Case {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    std::vector<Case> cases;
    {
        Case c{"a rectangular array where a one-dimensional one is declared", {}, "one-dimensional"};
        // Lengths 2 and 1 give two elements, as many as a flat array of two would hold. It is
        // refused for its two dimensions, not for its size.
        intList(c.bytes, {"items"}).u8(7).i32(20).u8(2).i32(2).i32(2).i32(1).u8(0).u8(8).i32(1).i32(2).end();
        cases.push_back(std::move(c));
    }
    {
        Case c{"elements past what any stream holds", {}, "array longer than the stream"};
        // Three lengths of 0x10000 multiply to 2^48 elements. In 32 bits that product wraps to 0
        // and would pass for an empty array, so the size has to be worked out without wrapping.
        intList(c.bytes, {"items"}).u8(7).i32(20).u8(2).i32(3).i32(0x10000).i32(0x10000).i32(0x10000).u8(2).end();
        cases.push_back(std::move(c));
    }
    {
        Case c{"an unknown shape", {}, "unknown array shape"};
        // Shape 6 is one past the last shape the format defines, the rectangular array with lower
        // bounds used above as shape 5.
        intList(c.bytes, {"items"}).u8(7).i32(20).u8(6).i32(1).i32(1).u8(2).u8(10).end();
        cases.push_back(std::move(c));
    }
    {
        Case c{"a truncated char", {}, "bad char"};
        // 0xe4 opens a three-byte UTF-8 sequence, but the 'a' after it is not a continuation byte.
        intList(c.bytes, {"items"}).u8(15).i32(20).i32(2).u8(3).u8(0xe4).u8('a').end();
        cases.push_back(std::move(c));
    }
    for (auto& c : cases) {
        auto bad = Read<IntList>(c.bytes.b);
        EXPECT_EQ(bad.status, ReadStatus::Malformed) << c.name;
        EXPECT_NE(bad.error.find(c.reason), std::string::npos) << c.name << ": " << bad.error;
    }
}
