#include "engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <queue>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/TypeIndex.h"

namespace engine {
namespace detail {
uint32_t* g_lifeGenerations = nullptr;
}

namespace {
std::atomic<uint64_t> g_nextId{1};

// Never destroyed: objects die during the process's exit too.
struct LifeSlots {
    std::vector<uint32_t> generations;
    // Freed slots, lowest first: objects made together (a figure and its parts) take slots
    // side by side when the freed ones lie in runs, so checking their handles reads few lines.
    std::priority_queue<uint32_t, std::vector<uint32_t>, std::greater<uint32_t>> free;
};
LifeSlots& Slots() {
    static LifeSlots* slots = new LifeSlots();
    return *slots;
}

}  // namespace

Object::Object() : id_(g_nextId++) {
    LifeSlots& s = Slots();
    if (s.free.empty()) {
        lifeSlot_ = static_cast<uint32_t>(s.generations.size());
        s.generations.push_back(1);
        detail::g_lifeGenerations = s.generations.data();
    } else {
        lifeSlot_ = s.free.top();
        s.free.pop();
    }
    lifeGeneration_ = s.generations[lifeSlot_];
}

Object::~Object() { Kill(); }

void Object::Kill() {
    uint32_t& g = detail::g_lifeGenerations[lifeSlot_];
    if (g != lifeGeneration_) return;  // already dead
    ++g;
    Slots().free.push(lifeSlot_);
}

uint32_t DenseTypeIndex(const std::type_info& info) {
    static std::unordered_map<std::type_index, uint32_t> known;
    auto [it, fresh] = known.emplace(std::type_index(info), static_cast<uint32_t>(known.size()));
    return it->second;
}

std::string TypeNameOf(const std::type_info& info) {
    int status = 0;
    char* d = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string full = (status == 0 && d) ? d : info.name();
    std::free(d);
    // Strip template arguments' namespaces only at the outer level: "A::B<C>" -> "B<C>".
    int depth = 0;
    size_t cut = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

}  // namespace engine
