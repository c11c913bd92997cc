/*
 * Keeps a process-wide list of tag handlers, searched linearly by exact tag text. Registration
 * fills it, and lookups return pointers into it.
 */
#include "framework/taps/TapHandlers.h"

#include <memory>

namespace {
std::vector<std::unique_ptr<TapHandlers::Entry>>& Table() {
    // Entries are allocated one by one, so pointers from Find and All stay valid when the vector
    // grows.
    static std::vector<std::unique_ptr<TapHandlers::Entry>> table;
    return table;
}
}  // namespace

TapTargetStub* TapTargetStub::Find(engine::GameObject* go, const std::string& kind) {
    if (!go) return nullptr;
    for (TapTargetStub* s : go->GetComponents<TapTargetStub>())
        if (s->kind == kind) return s;
    return nullptr;
}

void TapHandlers::Register(const std::string& tag, const std::string& owner, Handler handler) {
    for (auto& e : Table())
        if (e->tag == tag) {
            // Replaces in place: the entry keeps its address and its position in All.
            e->owner = owner;
            e->handler = std::move(handler);
            return;
        }
    Table().push_back(std::make_unique<Entry>(Entry{tag, owner, std::move(handler)}));
}

const TapHandlers::Entry* TapHandlers::Find(const std::string& tag) {
    for (auto& e : Table())
        if (e->tag == tag) return e.get();
    return nullptr;
}

std::vector<const TapHandlers::Entry*> TapHandlers::All() {
    std::vector<const Entry*> out;
    for (auto& e : Table()) out.push_back(e.get());
    return out;
}

// Destroys the entries, so pointers obtained earlier must not be used afterwards.
void TapHandlers::ResetForTests() { Table().clear(); }
