#include "engine/serial/NrbfWriter.h"

namespace engine::serial {

void NrbfWriter::LengthPrefixed(std::string_view s) {
    uint32_t len = static_cast<uint32_t>(s.size());
    while (len >= 0x80) {
        U8(static_cast<uint8_t>(len | 0x80));
        len >>= 7;
    }
    U8(static_cast<uint8_t>(len));
    body_.insert(body_.end(), s.begin(), s.end());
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
    for (const auto& t : shape.memberTypes) TypeInfo(t);
    if (!system) I32(lib);
}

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
    auto it = stringIds_.find(std::string(s));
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
        auto item = std::move(queue_.front());
        queue_.pop_front();
        item.second(*this, item.first);
    }
    std::vector<uint8_t> body = std::move(body_);
    body_.clear();
    U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    I32(rootId);
    I32(-1);
    I32(1);
    I32(0);
    for (const auto& [id, name] : libraries_) {
        U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
        I32(id);
        LengthPrefixed(name);
    }
    std::vector<uint8_t> out = std::move(body_);
    out.insert(out.end(), body.begin(), body.end());
    out.push_back(static_cast<uint8_t>(RecordType::MessageEnd));
    return out;
}

}  // namespace engine::serial
