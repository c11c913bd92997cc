#include "engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/core/TypeIndex.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
}

Object::Object() : token_(std::make_shared<LifeToken>()), id_(g_nextId++) { token_->target = this; }

Object::~Object() { token_->target = nullptr; }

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
