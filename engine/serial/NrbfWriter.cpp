/*
 * Appends records to one growing byte buffer while handing out ids, so that repeated class
 * layouts, strings, libraries and shared objects are written once and named by id afterwards. The
 * caller writes the root's record first. Objects it refers to get an id at once, but their bodies
 * wait in a queue that Finish drains in order. Libraries are only numbered along the way, and
 * Finish puts their records in front of the body.
 */
#include "engine/serial/NrbfWriter.h"

#include <algorithm>
#include <cstring>

namespace engine::serial {

namespace {
// The size of the last stream written on this thread: the next one is about as large, so its
// buffer is sized once.
thread_local size_t t_lastSize = 4096;
}  // namespace

NrbfWriter::NrbfWriter() { Reserve(t_lastSize + 256); }

// Moves the buffer, so a pointer from Grow is good only until the next write. At least doubling
// keeps repeated small appends cheap: 4352 bytes become 8704 even when one more byte is asked for.
void NrbfWriter::Reserve(size_t atLeast) {
    const size_t capacity = std::max(atLeast, capacity_ * 2);
    auto bigger = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    if (size_) std::memcpy(bigger.get(), buffer_.get(), size_);
    buffer_ = std::move(bigger);
    capacity_ = capacity;
}

// The length goes out seven bits at a time, lowest first, with the high bit set on every byte but
// the last: 300 becomes AC 02. Five bytes hold any 32-bit length, and an empty string is a single
// zero byte.
void NrbfWriter::LengthPrefixed(std::string_view s) {
    uint8_t head[5];
    size_t n = 0;
    uint32_t len = static_cast<uint32_t>(s.size());
    while (len >= 0x80) {
        head[n++] = static_cast<uint8_t>(len | 0x80);
        len >>= 7;
    }
    head[n++] = static_cast<uint8_t>(len);
    uint8_t* p = Grow(n + s.size());
    std::memcpy(p, head, n);
    if (!s.empty()) std::memcpy(p + n, s.data(), s.size());
}

int32_t NrbfWriter::LibraryId(const std::string& name) {
    auto it = libraryIds_.find(name);
    if (it != libraryIds_.end()) return it->second;
    const int32_t id = NewObjectId();
    libraryIds_.emplace(name, id);
    libraries_.emplace(id, name);
    return id;
}

void NrbfWriter::TypeInfo(const TypeRef& t) {
    switch (t.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: U8(static_cast<uint8_t>(t.prim)); break;
        case BinaryType::SystemClass: LengthPrefixed(t.className); break;
        case BinaryType::Class:
            LengthPrefixed(t.className);
            I32(LibraryId(t.library));
            break;
        default: break;
    }
}

void NrbfWriter::ClassHeader(const ClassShape& shape, int32_t id) {
    auto it = metaIds_.find(&shape);
    if (it != metaIds_.end()) {
        U8(static_cast<uint8_t>(RecordType::ClassWithId));
        I32(id);
        I32(it->second);
        return;
    }
    // The first object's own id doubles as the id of the metadata, which later ClassWithId records
    // name.
    metaIds_.emplace(&shape, id);
    const bool system = shape.library.empty();
    // Library ids are taken before the record so that they never land inside it.
    int32_t lib = system ? 0 : LibraryId(shape.library);
    for (const auto& t : shape.memberTypes)
        if (t.binary == BinaryType::Class) LibraryId(t.library);
    U8(static_cast<uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes));
    I32(id);
    LengthPrefixed(shape.name);
    I32(static_cast<int32_t>(shape.memberNames.size()));
    for (const auto& n : shape.memberNames) LengthPrefixed(n);
    for (const auto& t : shape.memberTypes) U8(static_cast<uint8_t>(t.binary));
    // Readers expect all the type bytes first, then the extra details in the same member order, so
    // the two loops can't be merged.
    for (const auto& t : shape.memberTypes) TypeInfo(t);
    if (!system) I32(lib);
}

// Picks the shortest record: one byte for a single null, two for 255, five for 256. Zero writes
// nothing.
void NrbfWriter::NullRun(uint32_t count) {
    if (count == 0) return;
    if (count == 1) {
        Null();
    } else if (count < 256) {
        U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
        U8(static_cast<uint8_t>(count));
    } else {
        U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
        I32(static_cast<int32_t>(count));
    }
}

void NrbfWriter::StringValue(std::string_view s) {
    auto it = stringIds_.find(s);
    if (it != stringIds_.end()) {
        Reference(it->second);
        return;
    }
    const int32_t id = NewObjectId();
    stringIds_.emplace(std::string(s), id);
    U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
    I32(id);
    LengthPrefixed(s);
}

int32_t NrbfWriter::Enqueue(Body body) {
    const int32_t id = NewObjectId();
    queue_.emplace_back(id, std::move(body));
    return id;
}

// The type is part of the key because an object and its first member can share an address. On a
// repeat the new body is dropped. Addresses must stay unique until Finish, so keyed objects must
// outlive the writing.
int32_t NrbfWriter::EnqueueShared(const void* object, const void* type, Body body) {
    auto key = std::make_pair(object, type);
    auto it = shared_.find(key);
    if (it != shared_.end()) return it->second;
    const int32_t id = Enqueue(std::move(body));
    shared_.emplace(key, id);
    return id;
}

std::vector<uint8_t> NrbfWriter::Finish(int32_t rootId) {
    while (!queue_.empty()) {
        // Taken off the queue before it runs, since a body may enqueue more objects.
        auto item = std::move(queue_.front());
        queue_.pop_front();
        item.second(*this, item.first);
    }
    // The head (header and libraries) is written after the body, then put before it.
    const size_t bodySize = size_;
    U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    I32(rootId);
    I32(-1);
    I32(1);
    I32(0);
    // The map is ordered by id, which keeps the output the same from run to run.
    for (const auto& [id, name] : libraries_) {
        U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
        I32(id);
        LengthPrefixed(name);
    }
    const size_t headSize = size_ - bodySize;
    // The extra byte is for the closing MessageEnd.
    std::vector<uint8_t> out(size_ + 1);
    std::memcpy(out.data(), buffer_.get() + bodySize, headSize);
    if (bodySize) std::memcpy(out.data() + headSize, buffer_.get(), bodySize);
    out.back() = static_cast<uint8_t>(RecordType::MessageEnd);
    size_ = 0;
    t_lastSize = out.size();
    return out;
}

}  // namespace engine::serial
