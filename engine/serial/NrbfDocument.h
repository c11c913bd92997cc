#pragma once
// A parsed MS-NRBF stream in flat tables: every object record as a node, member and element
// values as tagged values in one pool, class metadata with views into the input. Parsing
// knows the whole record grammar (every array shape and element kind, every primitive), so
// that members nobody binds are skipped whatever they hold. It never trusts a length: counts
// are checked against the bytes left before anything is sized, and inline nesting is bounded.
// A Document is reused from read to read (its tables keep their capacity) and holds views into
// the input, which must outlive it. Binding to C++ types is the codecs' job (Codec.h).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::serial {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class PrimType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The shapes of BinaryArray records; the offset forms carry lower bounds.
enum class ArrayShape : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

namespace detail {
// By type code: Boolean, Byte, Char, -, Decimal, Double, Int16, Int32, Int64, SByte, Single,
// TimeSpan, DateTime, UInt16, UInt32, UInt64, Null, String.
inline constexpr uint8_t kPrimitiveSizes[256] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8, 0, 0};
}  // namespace detail

// Byte size of a primitive in its fixed-size form; 0 for variable-size (char, decimal) or invalid types.
inline size_t PrimitiveSize(PrimType t) { return detail::kPrimitiveSizes[static_cast<uint8_t>(t)]; }

struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimType prim = PrimType::None;  // Primitive and PrimitiveArray
    std::string_view className;      // SystemClass and Class (a view into the input)
    int32_t libraryId = 0;           // Class
};

struct ClassMeta {
    std::string_view name;
    int32_t libraryId = 0;  // 0 for system classes
    uint32_t first = 0;     // members: Document::memberNames / memberTypes [first, first + count)
    uint32_t count = 0;
    bool typed = false;     // the stream gave member types
};

struct Value {
    enum class Kind : uint8_t { Null, Primitive, Object, NullRun };
    Kind kind = Kind::Null;
    PrimType prim = PrimType::None;
    uint32_t count = 0;   // NullRun: number of nulls
    int32_t objectId = 0; // Object: the referenced or inline object's id
    uint64_t bits = 0;    // Primitive: value bits (floats as IEEE bits, char as code point);
                          // Decimal: the text's offset in the input, `count` its length

    int64_t AsInt64() const { return static_cast<int64_t>(bits); }
};

struct Node {
    enum class Kind : uint8_t { Class, String, PrimitiveArray, Array };
    Kind kind = Kind::Class;
    PrimType prim = PrimType::None;  // PrimitiveArray, and arrays of chars or decimals
    // Arrays: a one-dimensional, zero-based array (what T[] binds to); rectangular arrays and
    // arrays with lower bounds are read, so that they can be skipped, but bind to nothing.
    bool single = true;
    bool inlined = false;  // written in place of its one member or element value
    int32_t id = 0;
    int32_t meta = -1;     // Class: index into Document::metas
    uint32_t length = 0;   // arrays: element count (all dimensions)
    // Class: members, Array: elements (null runs compressed), in Document::values[first, first + count);
    // String: the text at bytes[first, first + count); PrimitiveArray: the first element at bytes[first].
    uint32_t first = 0;
    uint32_t count = 0;
};

struct Document {
    std::span<const uint8_t> bytes;  // the input: metadata and strings are views into it
    std::vector<ClassMeta> metas;
    std::vector<std::string_view> memberNames;  // of all metas, in one pool
    std::vector<MemberType> memberTypes;        // the same (typed metas only)
    // The same: the primitive type of a member read in place (a fixed-size primitive of a
    // typed meta), 0 for the others, so that reading a record's members looks at one byte each.
    std::vector<uint8_t> memberPrims;
    std::vector<Value> values;  // the member and element values of all nodes, in one pool
    std::vector<Node> nodes;
    // Object id -> node index: small ids (all that writers use, positive or negative) in two
    // direct tables grown on demand, any others in the map.
    std::vector<int32_t> positiveIds, negativeIds;
    std::unordered_map<int32_t, uint32_t> otherIds;
    int32_t rootId = 0;
    // How many references name each id (up to 2), small positive ids directly, others in the map.
    std::vector<uint8_t> referencesDirect;
    std::unordered_map<int32_t, uint8_t> referencesOther;
    // Whether more than one value stands for this object: only then must binding keep what it
    // built for it, for the others to share.
    bool Shared(const Node& n) const {
        uint8_t refs = 0;
        if (n.id >= 0 && static_cast<size_t>(n.id) < referencesDirect.size()) {
            refs = referencesDirect[static_cast<size_t>(n.id)];
        } else if (auto it = referencesOther.find(n.id); it != referencesOther.end()) {
            refs = it->second;
        }
        return refs + (n.inlined ? 1 : 0) > 1;
    }

    // Parsing state kept for reuse: metadata by the id of the record that defined it, and the
    // stack on which array elements gather.
    std::vector<int32_t> metaByIdDirect, metaByNegativeId;
    std::unordered_map<int32_t, uint32_t> metaById;
    std::vector<Value> scratch;

    // Empties the tables, keeping their capacity.
    void Clear();

    const Node* Find(int32_t id) const {
        int32_t index = -1;
        if (id >= 0 && static_cast<size_t>(id) < positiveIds.size()) {
            index = positiveIds[static_cast<size_t>(id)];
        } else if (const int64_t neg = -static_cast<int64_t>(id); neg > 0 && static_cast<size_t>(neg) < negativeIds.size()) {
            index = negativeIds[static_cast<size_t>(neg)];
        } else if (auto it = otherIds.find(id); it != otherIds.end()) {
            index = static_cast<int32_t>(it->second);
        }
        return index < 0 ? nullptr : &nodes[static_cast<size_t>(index)];
    }
    size_t IndexOf(const Node& n) const { return static_cast<size_t>(&n - nodes.data()); }
    const ClassMeta& Meta(const Node& n) const { return metas[static_cast<size_t>(n.meta)]; }
    std::string_view Text(const Node& n) const {
        return {reinterpret_cast<const char*>(bytes.data()) + n.first, n.count};
    }
    std::span<const std::string_view> MemberNames(const ClassMeta& m) const { return {memberNames.data() + m.first, m.count}; }
    std::span<const Value> Values(const Node& n) const { return {values.data() + n.first, n.count}; }
    // Element i of a primitive array as a primitive value.
    Value PrimitiveElement(const Node& n, uint32_t i) const;
};

// Parses `bytes` into `doc` (cleared first). False with the reason in `error` on a damaged stream
// (inputs of 4 GiB and more are refused).
bool ParseNrbf(std::span<const uint8_t> bytes, Document& doc, std::string& error);

}  // namespace engine::serial
