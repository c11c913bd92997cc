/*
 * Walks an object tree depth first, building each path on the way down, and collects the objects
 * whose tag has a handler but which list no collider.
 */
#include "framework/taps/TapTargets.h"

#include "framework/taps/TapHandlers.h"

namespace TapTargets {

namespace {
bool HasCollider(const nlohmann::json& o) {
    if (!o.contains("components") || !o["components"].is_array()) return false;
    for (const auto& c : o["components"]) {
        // Malformed entries count as an empty type and so never as a collider.
        const std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
        if (type == "BoxCollider" || type == "SphereCollider") return true;
    }
    return false;
}
}  // namespace

std::vector<std::string> WithoutCollider(const nlohmann::json& object, const std::string& parentPath) {
    std::vector<std::string> out;
    if (!object.is_object()) return out;
    const std::string name = object.value("name", std::string());
    // The root has no leading slash: "Mall" with child "Shop" gives "Mall/Shop".
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (object.contains("tag") && object["tag"].is_string()) {
        const TapHandlers::Entry* e = TapHandlers::Find(object["tag"].get<std::string>());
        // Handlers must be registered before this runs; a tag without one is not reported.
        if (e && e->handler && !HasCollider(object)) out.push_back(path);
    }
    if (object.contains("children") && object["children"].is_array())
        for (const auto& c : object["children"]) {
            // Children are checked whatever the parent's result, because a collider on one object
            // does not cover another.
            auto more = WithoutCollider(c, path);
            out.insert(out.end(), more.begin(), more.end());
        }
    return out;
}

}  // namespace TapTargets
