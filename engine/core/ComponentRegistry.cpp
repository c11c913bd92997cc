/*
 * Holds the single registry instance and the JSON helpers that the field readers share; failures
 * are reported through the error string and the return value.
 */
#include "engine/core/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Get() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
    auto it = types_.find(name);
    // Points into a map node, which stays valid when more types are registered.
    return it == types_.end() ? nullptr : &it->second;
}

bool ReadFloats(const nlohmann::json& v, float* out, size_t n, std::string& err) {
    if (!v.is_array() || v.size() != n) {
        err = "expected a list of " + std::to_string(n) + " numbers";
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) {
            err = "expected a list of " + std::to_string(n) + " numbers";
            return false;
        }
        // Elements are written as they are checked, so a failure at index 2 leaves the first two
        // already stored.
        out[i] = v[i].get<float>();
    }
    return true;
}

// Null comes back both for a JSON null and for a failure; isNull tells them apart.
GameObject* ResolveRef(const nlohmann::json& v, FieldContext& ctx, std::string& err, bool& isNull) {
    isNull = v.is_null();
    if (isNull) return nullptr;
    if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string()) {
        err = "expected {\"ref\": \"path\"} or null";
        return nullptr;
    }
    std::string path = v["ref"].get<std::string>();
    GameObject* go = ctx.resolve ? ctx.resolve(path) : nullptr;
    if (!go) err = "no object at '" + path + "'";
    return go;
}

}  // namespace engine
