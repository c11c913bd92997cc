#pragma once
// Entry points: a declared object graph to MS-NRBF bytes and back.
#include "engine/serial/Describe.h"

#include <memory>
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

template <Described T>
ReadResult<T> Deserialize(std::vector<uint8_t> bytes) {
    ReadResult<T> result;
    ParseResult parsed = ParseNrbf(std::move(bytes));
    if (!parsed.document) {
        result.error = std::move(parsed.error);
        return result;
    }
    const Document& doc = *parsed.document;
    const Node* root = doc.Find(doc.rootId);
    if (root->kind != Node::Kind::Class || doc.Meta(*root).name != T::Describe().Name()) {
        result.status = ReadStatus::WrongType;
        result.error = "root is not a " + T::Describe().Name();
        return result;
    }
    ReadContext ctx(doc);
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
