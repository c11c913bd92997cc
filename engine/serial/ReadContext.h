#pragma once
// State of one binding pass from a parsed stream to declared C++ objects: the error, the
// nesting guard, the work budget (so that a small file cannot make the reader build a huge
// graph, e.g. by referencing one big object from many places), the objects already built for
// shared references, and which declared field each class record's members bind to. Its tables,
// like the Document's, keep their capacity from read to read (see ReadSession).
#include "engine/serial/NrbfDocument.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::serial {

class ReadContext {
public:
    // Starts a pass over `doc`.
    void Begin(const Document& doc) {
        doc_ = &doc;
        error_.clear();
        budget_ = doc.bytes.size() * 64 + (1u << 20);
        depth_ = 0;
        open_.assign(doc.nodes.size(), 0);
        sharedAt_.assign(doc.nodes.size(), -1);
        shared_.clear();
        bindings_.assign(doc.metas.size(), Binding{});
        fields_.clear();
        answers_.assign(doc.metas.size(), Answers{});
    }
    // Ends the pass: the objects built are let go.
    void End() {
        shared_.clear();
        doc_ = nullptr;
    }

    const Document& Doc() const { return *doc_; }

    bool Fail(std::string reason) {
        if (error_.empty()) error_ = std::move(reason);
        return false;
    }
    const std::string& Error() const { return error_; }
    // Prefixes the current error with where it happened; returns false.
    bool Context(std::string_view where) {
        error_.insert(0, std::string(where) + ": ");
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
        const Node* n = doc_->Find(v.objectId);
        if (!n) Fail("dangling reference to object " + std::to_string(v.objectId));
        return n;
    }

    // Guards one level of class nesting; cycles through by-value or owned members fail.
    bool Enter(const Node* n) {
        if (depth_ >= kMaxDepth) return Fail("graph nested too deeply");
        uint8_t& open = open_[doc_->IndexOf(*n)];
        if (open) return Fail("cyclic reference to object " + std::to_string(n->id));
        open = 1;
        ++depth_;
        return true;
    }
    void Leave(const Node* n) {
        open_[doc_->IndexOf(*n)] = 0;
        --depth_;
    }

    // The object already built for a node, for shared references, with the declaration it was
    // built by: a damaged stream can make two members of different classes refer to one record,
    // and the object must never be handed out as the other class.
    // (Asked only for nodes that more than one value stands for: kept aside, few.)
    std::shared_ptr<void>& Shared(const Node* n) { return SharedOf(n).object; }
    const void*& SharedDesc(const Node* n) { return SharedOf(n).desc; }

    // Which declared field each member of class record `meta` binds to (-1: none), for the
    // declaration `desc`: the position of the first member's entry (see FieldOf), or -1 when
    // not made yet.
    int64_t MemberMap(const void* desc, int32_t meta) const {
        const Binding& b = bindings_[static_cast<size_t>(meta)];
        return b.desc == desc ? static_cast<int64_t>(b.first) : -1;
    }
    // Makes room for a member map of `count` entries; fill them with SetField.
    size_t AddMemberMap(const void* desc, int32_t meta, size_t count) {
        const size_t first = fields_.size();
        bindings_[static_cast<size_t>(meta)] = Binding{desc, first};
        fields_.resize(first + count, -1);
        return first;
    }
    void SetField(size_t at, int32_t field) { fields_[at] = field; }
    // A cleared mark per declared field, for making one member map.
    std::vector<uint8_t>& FieldMarks(size_t count) {
        marks_.assign(count, 0);
        return marks_;
    }
    int32_t FieldOf(size_t at) const { return fields_[at]; }

    // Answers about a class record's metadata that codecs ask with fixed texts (where a member
    // is, whether the class name starts so), kept per metadata for the read. The text's
    // address is the key: the codecs ask with literals.
    const int32_t* Answer(int32_t meta, std::string_view question) const {
        const Answers& a = answers_[static_cast<size_t>(meta)];
        for (uint8_t i = 0; i < a.used; ++i)
            if (a.key[i] == question.data() && a.size[i] == question.size()) return &a.value[i];
        return nullptr;
    }
    void KeepAnswer(int32_t meta, std::string_view question, int32_t answer) {
        Answers& a = answers_[static_cast<size_t>(meta)];
        if (a.used == Answers::kMax) return;
        a.key[a.used] = question.data();
        a.size[a.used] = question.size();
        a.value[a.used++] = answer;
    }

private:
    static constexpr int kMaxDepth = 200;
    struct SharedObject {
        std::shared_ptr<void> object;
        const void* desc = nullptr;
    };
    SharedObject& SharedOf(const Node* n) {
        int32_t& at = sharedAt_[doc_->IndexOf(*n)];
        if (at < 0) {
            at = static_cast<int32_t>(shared_.size());
            shared_.emplace_back();
        }
        return shared_[static_cast<size_t>(at)];
    }
    struct Binding {
        const void* desc = nullptr;
        size_t first = 0;
    };
    const Document* doc_ = nullptr;
    std::string error_;
    size_t budget_ = 0;
    int depth_ = 0;
    std::vector<uint8_t> open_;       // per node: being bound (a cycle when met again)
    std::vector<int32_t> sharedAt_;   // per node: its entry in shared_, or -1
    std::vector<SharedObject> shared_;
    std::vector<Binding> bindings_;
    std::vector<int32_t> fields_;
    std::vector<uint8_t> marks_;
    struct Answers {
        static constexpr uint8_t kMax = 4;
        const char* key[kMax];
        size_t size[kMax];
        int32_t value[kMax];
        uint8_t used = 0;
    };
    std::vector<Answers> answers_;
};

// A parsed document and a binding pass, borrowed from the thread's reusable pair for one read
// (a fresh pair when a read is already running on this thread).
class ReadSession {
public:
    ReadSession();
    ~ReadSession();
    ReadSession(const ReadSession&) = delete;
    ReadSession& operator=(const ReadSession&) = delete;

    Document& Doc() { return tables_->doc; }
    ReadContext& Context() { return tables_->context; }

    struct Tables {
        Document doc;
        ReadContext context;
        bool busy = false;
    };

private:
    Tables* tables_;
    std::unique_ptr<Tables> own_;
};

}  // namespace engine::serial
