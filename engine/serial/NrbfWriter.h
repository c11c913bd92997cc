#pragma once
// Low-level MS-NRBF writer: records, library ids, class metadata written once and reused,
// strings written once and referenced after, and the queue of referenced objects that are
// written after the object that refers to them (the order .NET's formatter uses).
#include "engine/serial/NrbfDocument.h"

#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::serial {

// The library recorded for the saved classes (the default module name of the game's scripts),
// and the runtime's own libraries.
inline constexpr std::string_view kUserLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kNumericsLibrary =
    "System.Numerics, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// A member's declared type as the writer records it. An empty library means the core library:
// such classes are written as system classes.
struct TypeRef {
    BinaryType binary = BinaryType::Object;
    PrimType prim = PrimType::None;
    std::string className;
    std::string library;
};

// The metadata of one class record. Shapes are built once per C++ type and compared by address.
struct ClassShape {
    std::string name;
    std::string library;  // empty: system class
    std::vector<std::string> memberNames;
    std::vector<TypeRef> memberTypes;
};

class NrbfWriter {
public:
    NrbfWriter();

    void U8(uint8_t v) { *Grow(1) = v; }
    void I32(int32_t v) { LE(static_cast<uint32_t>(v), 4); }
    void LE(uint64_t v, size_t n) {
        uint8_t* p = Grow(n);
        for (size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
    void LengthPrefixed(std::string_view s);

    int32_t NewObjectId() { return nextId_++; }
    int32_t NewValueId() { return nextValueId_--; }
    int32_t LibraryId(const std::string& name);

    // Writes the head of a class record (full metadata the first time a shape is seen, a
    // reference to it afterwards); the member values follow.
    void ClassHeader(const ClassShape& shape, int32_t id);
    void TypeInfo(const TypeRef& t);

    void Null() { U8(static_cast<uint8_t>(RecordType::ObjectNull)); }
    void NullRun(uint32_t count);
    void Reference(int32_t id) {
        U8(static_cast<uint8_t>(RecordType::MemberReference));
        I32(id);
    }
    // A string member or element: a reference when the same text was written before.
    void StringValue(std::string_view s);

    // Queues an object body to be written after the current one and returns its id.
    using Body = std::function<void(NrbfWriter&, int32_t id)>;
    int32_t Enqueue(Body body);
    // The same, but an object already queued under the same identity gets its earlier id.
    int32_t EnqueueShared(const void* object, const void* type, Body body);

    // Writes the queued bodies, then assembles header, libraries, body and message end.
    std::vector<uint8_t> Finish(int32_t rootId);

private:
    // Room for n more bytes at the end of the buffer; the bytes are the caller's to fill.
    uint8_t* Grow(size_t n) {
        if (n > capacity_ - size_) Reserve(size_ + n);
        uint8_t* p = buffer_.get() + size_;
        size_ += n;
        return p;
    }
    void Reserve(size_t atLeast);

    // The bytes written so far (uninitialised past size_, so that growing writes nothing twice).
    std::unique_ptr<uint8_t[]> buffer_;
    size_t size_ = 0, capacity_ = 0;
    int32_t nextId_ = 1;
    int32_t nextValueId_ = -1;
    std::map<int32_t, std::string> libraries_;
    std::unordered_map<std::string, int32_t> libraryIds_;
    std::unordered_map<const ClassShape*, int32_t> metaIds_;
    // Transparent, so that a string is looked up without a copy.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct PairHash {
        size_t operator()(const std::pair<const void*, const void*>& p) const {
            return std::hash<const void*>{}(p.first) * 31 + std::hash<const void*>{}(p.second);
        }
    };
    std::unordered_map<std::string, int32_t, TextHash, std::equal_to<>> stringIds_;
    std::unordered_map<std::pair<const void*, const void*>, int32_t, PairHash> shared_;
    std::deque<std::pair<int32_t, Body>> queue_;
};

}  // namespace engine::serial
