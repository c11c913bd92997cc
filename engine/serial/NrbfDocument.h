#pragma once
// A parsed MS-NRBF stream: every object record of the stream as a node, member values as
// tagged values. Parsing never trusts a length: counts are checked against the bytes left
// before anything is allocated, and inline nesting is bounded. Binding to C++ types is the
// job of Binding.h; this layer knows nothing of declared classes.
#include <cstdint>
#include <deque>
#include <optional>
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

// Byte size of a primitive in its fixed-size form; 0 for variable-size or invalid types.
size_t PrimitiveSize(PrimType t);

struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimType prim = PrimType::None;  // Primitive and PrimitiveArray
    std::string className;           // SystemClass and Class
    int32_t libraryId = 0;           // Class
};

struct ClassMeta {
    std::string name;
    int32_t libraryId = 0;  // 0 for system classes
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  // empty when the stream gave no types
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
    int32_t id = 0;
    int32_t meta = -1;            // Class: index into Document::metas
    std::string_view text;        // String (a view into the input)
    uint32_t length = 0;          // arrays: element count
    PrimType prim = PrimType::None;  // PrimitiveArray
    size_t rawOffset = 0;         // PrimitiveArray: first element's offset in the input
    MemberType elementType;       // Array: declared element type (BinaryArray), Object otherwise
    uint32_t first = 0;           // Class: members; Array: elements (null runs compressed):
    uint32_t count = 0;           // Document::values[first, first + count)
};

struct Document {
    Document() = default;
    Document(Document&&) = default;
    Document& operator=(Document&&) = default;
    Document(const Document&) = delete;  // views into bytes must not outlive the buffer
    Document& operator=(const Document&) = delete;

    std::vector<uint8_t> bytes;  // the input, owned: nodes hold views into it
    std::deque<ClassMeta> metas;
    std::vector<Value> values;  // the member and element values of all nodes, in one pool  // a deque: references stay valid while records are read
    std::vector<Node> nodes;
    // Object id -> node index: ids below the input's size (all that writers use, positive or
    // negative) in two direct tables, any others in the map.
    std::vector<int32_t> positiveIds, negativeIds;
    std::unordered_map<int32_t, uint32_t> otherIds;
    std::unordered_map<int32_t, std::string> libraries;
    int32_t rootId = 0;

    // The slot of an id in the direct tables, or null when the id lives in the map.
    int32_t* DirectSlot(int32_t id) {
        if (id >= 0 && static_cast<size_t>(id) < positiveIds.size()) return &positiveIds[static_cast<size_t>(id)];
        const int64_t neg = -static_cast<int64_t>(id);
        if (neg > 0 && static_cast<size_t>(neg) < negativeIds.size()) return &negativeIds[static_cast<size_t>(neg)];
        return nullptr;
    }
    const Node* Find(int32_t id) const {
        int32_t index = -1;
        if (const int32_t* slot = const_cast<Document*>(this)->DirectSlot(id)) {
            index = *slot;
        } else if (auto it = otherIds.find(id); it != otherIds.end()) {
            index = static_cast<int32_t>(it->second);
        }
        return index < 0 ? nullptr : &nodes[static_cast<size_t>(index)];
    }
    size_t IndexOf(const Node& n) const { return static_cast<size_t>(&n - nodes.data()); }
    const ClassMeta& Meta(const Node& n) const { return metas[static_cast<size_t>(n.meta)]; }
    std::span<const Value> Values(const Node& n) const { return {values.data() + n.first, n.count}; }
    // Element i of a primitive array as a primitive value.
    Value PrimitiveElement(const Node& n, uint32_t i) const;
};

struct ParseResult {
    std::optional<Document> document;
    std::string error;  // why parsing failed, when document is empty
};

ParseResult ParseNrbf(std::vector<uint8_t> bytes);

}  // namespace engine::serial
