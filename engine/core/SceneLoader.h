#pragma once
// Builds object trees from scene and template files (JSON):
//   { "objects": [ OBJECT, ... ] }            a scene
//   { "object": OBJECT }                      a template
//   OBJECT = { "name", "tag", "layer", "active", "rect", "position", "rotation" (euler degrees),
//              "scale", "rectTransform": {anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition},
//              "components": [ { "type", "enabled", "fields": { name: value } } ], "children": [ OBJECT ] }
// Files naming an unknown component type or field are refused before anything is built.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A parsed and checked template, shared by every instantiation.
struct Template {
    std::string name;
    std::shared_ptr<const nlohmann::json> doc;
    explicit operator bool() const { return static_cast<bool>(doc); }
};

class SceneLoader {
public:
    // Parses and checks a file; errors are logged with the file, object and type. None on error.
    static std::optional<nlohmann::json> Parse(const std::string& text, const std::string& file);

    // Builds a scene's objects into the active scene. False when a field value was bad (logged).
    static bool Instantiate(const nlohmann::json& doc, Transform* parent, const std::string& file);

    // A template from text; none (and an error log) when it does not parse or check.
    static Template ParseTemplate(const std::string& text, const std::string& name);
    // Builds a template's object under parent (or at the active scene's root).
    static GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);

    // Used while building: objects wait with their life cycle until every field is set.
    static void SetBuilding(GameObject* go, bool building);
    static void SetActiveSelfQuietly(GameObject* go, bool active);
    // Clears the building flag over the tree and runs Awake/OnEnable top-down.
    static void Activate(GameObject* go);
};

}  // namespace engine
