#pragma once
// State of one binding pass from a parsed stream to declared C++ objects: the error, the
// nesting guard, the work budget (so that a small file cannot make the reader build a huge
// graph, e.g. by referencing one big object from many places) and the objects already built
// for shared references.
#include "engine/serial/NrbfDocument.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>
#include <string>
#include <unordered_map>

namespace engine::serial {

class ReadContext {
public:
    explicit ReadContext(const Document& doc)
        : doc_(doc), budget_(doc.bytes.size() * 64 + (1u << 20)), open_(doc.nodes.size(), 0), shared_(doc.nodes.size()) {}

    const Document& Doc() const { return doc_; }

    bool Fail(std::string reason) {
        if (error_.empty()) error_ = std::move(reason);
        return false;
    }
    const std::string& Error() const { return error_; }
    // Prefixes the current error with where it happened; returns false.
    bool Context(const std::string& where) {
        error_ = where + ": " + error_;
        return false;
    }

    // Charges `cost` units of work (about one per byte built); false once the budget is spent.
    bool Charge(size_t cost) {
        if (cost > budget_) return Fail("graph larger than the stream justifies");
        budget_ -= cost;
        return true;
    }

    // The object a value refers to, or null with an error (nothing there, or not an object).
    const Node* Object(const Value& v) {
        if (v.kind != Value::Kind::Object) {
            Fail("expected an object");
            return nullptr;
        }
        const Node* n = doc_.Find(v.objectId);
        if (!n) Fail("dangling reference to object " + std::to_string(v.objectId));
        return n;
    }

    // Guards one level of class nesting; cycles through by-value or owned members fail.
    bool Enter(const Node* n) {
        if (depth_ >= kMaxDepth) return Fail("graph nested too deeply");
        uint8_t& open = open_[doc_.IndexOf(*n)];
        if (open) return Fail("cyclic reference to object " + std::to_string(n->id));
        open = 1;
        ++depth_;
        return true;
    }
    void Leave(const Node* n) {
        open_[doc_.IndexOf(*n)] = 0;
        --depth_;
    }

    // The object already built for a node, for shared references.
    std::shared_ptr<void>& Shared(const Node* n) { return shared_[doc_.IndexOf(*n)]; }

    // Which declared field each member of a class record binds to (-1: none), per declaration.
    std::vector<int32_t>* MemberMap(const void* desc, int32_t meta) {
        auto it = memberMaps_.find({desc, meta});
        return it == memberMaps_.end() ? nullptr : &it->second;
    }
    std::vector<int32_t>& AddMemberMap(const void* desc, int32_t meta) { return memberMaps_[{desc, meta}]; }

private:
    static constexpr int kMaxDepth = 200;
    const Document& doc_;
    std::string error_;
    size_t budget_;
    int depth_ = 0;
    std::vector<uint8_t> open_;
    std::vector<std::shared_ptr<void>> shared_;
    std::map<std::pair<const void*, int32_t>, std::vector<int32_t>> memberMaps_;
};

}  // namespace engine::serial
