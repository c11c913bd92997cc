#pragma once
// Entry points: a declared object graph to MS-NRBF bytes and back.
#include "engine/serial/Describe.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::serial {

// Same graph, same bytes: ids, metadata and strings are assigned in one fixed walk order.
template <Described T>
std::vector<uint8_t> Serialize(const T& root) {
    NrbfWriter w;
    const int32_t id = w.NewObjectId();
    T::Describe().WriteObject(w, id, root);
    return w.Finish(id);
}

enum class ReadStatus {
    Ok,
    WrongType,  // a well-formed stream whose root is of another class
    Malformed,  // damaged, truncated or not bindable to the declared classes
};

template <class T>
struct ReadResult {
    ReadStatus status = ReadStatus::Malformed;
    std::shared_ptr<T> value;  // set when status is Ok
    std::string error;         // the reason otherwise

    bool Ok() const { return status == ReadStatus::Ok; }
};

// Reads a graph of T from `bytes` (which need only live for the call).
template <Described T>
ReadResult<T> Deserialize(std::span<const uint8_t> bytes) {
    ReadResult<T> result;
    ReadSession session;
    Document& doc = session.Doc();
    if (!ParseNrbf(bytes, doc, result.error)) return result;
    const Node* root = doc.Find(doc.rootId);
    if (root->kind != Node::Kind::Class || doc.Meta(*root).name != T::Describe().Name()) {
        result.status = ReadStatus::WrongType;
        result.error = "root is not a " + T::Describe().Name();
        return result;
    }
    ReadContext& ctx = session.Context();
    ctx.Begin(doc);
    auto value = std::make_shared<T>();
    if (!T::Describe().ReadObject(ctx, *root, *value)) {
        result.error = ctx.Error();
        return result;
    }
    result.status = ReadStatus::Ok;
    result.value = std::move(value);
    return result;
}

}  // namespace engine::serial
