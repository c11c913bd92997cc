/*
 * Turns JSON scene and template text into live object trees. Parse() checks structure, component
 * types and field names first, and the later steps rely on that check without repeating it. A
 * Builder then creates the whole tree and only afterwards sets the component fields, so a field
 * may refer to an object that comes later in the document. Activate() runs last: until then the
 * objects carry a building flag, which is cleared over a whole tree before its first callback
 * runs.
 */
#include "engine/core/SceneLoader.h"

#include <functional>
#include <vector>

#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using nlohmann::json;

// Top-level objects have depth 0, so depth 64 is accepted and 65 refused. The limit bounds the
// recursion of CheckObject() and, through it, that of Build().
constexpr int kMaxDepth = 64;

// Walks the object and its children depth first and stops at the first problem, logging it. It
// checks that types and fields exist but not that field values fit; bad values show up only in
// SetFields().
bool CheckObject(const json& o, const std::string& file, int depth) {
    if (!o.is_object()) {
        Log::Error("Scene file '" + file + "': an object entry is not a JSON object");
        return false;
    }
    std::string name = o.value("name", std::string("GameObject"));
    if (depth > kMaxDepth) {
        Log::Error("Scene file '" + file + "', object '" + name + "': nesting is too deep");
        return false;
    }
    if (o.contains("components")) {
        if (!o["components"].is_array()) {
            Log::Error("Scene file '" + file + "', object '" + name + "': \"components\" is not a list");
            return false;
        }
        for (auto& c : o["components"]) {
            // An entry that is not an object, or has no type, is looked up under an empty name and
            // so reported like an unknown type.
            std::string type = c.is_object() ? c.value("type", std::string()) : std::string();
            const ComponentType* t = ComponentRegistry::Get().Find(type);
            if (!t) {
                Log::Error("Scene file '" + file + "', object '" + name + "': unknown component type '" + type + "'");
                return false;
            }
            if (c.contains("fields")) {
                if (!c["fields"].is_object()) {
                    Log::Error("Scene file '" + file + "', object '" + name + "', type '" + type +
                               "': \"fields\" is not an object");
                    return false;
                }
                for (auto& [field, value] : c["fields"].items()) {
                    // SetFields() later calls fields.at() with this name, which would throw if an
                    // unknown one got through.
                    if (!t->fields.count(field)) {
                        Log::Error("Scene file '" + file + "', object '" + name + "', type '" + type +
                                   "': unknown field '" + field + "'");
                        return false;
                    }
                }
            }
        }
    }
    if (o.contains("children")) {
        if (!o["children"].is_array()) {
            Log::Error("Scene file '" + file + "', object '" + name + "': \"children\" is not a list");
            return false;
        }
        for (auto& ch : o["children"])
            if (!CheckObject(ch, file, depth + 1)) return false;
    }
    return true;
}

// Pairs a created object with its description for the second pass. desc points into the JSON
// document, so the document must stay alive and unmodified until SetFields() is done.
struct Pending {
    GameObject* go;
    const json* desc;
};

// Holds the state of one instantiation. The caller runs Build() for each top-level object, puts
// the results in roots, and then calls SetFields(), whose path lookups search roots. file is a
// reference and must outlive the builder.
struct Builder {
    const std::string& file;
    std::vector<Pending> built;
    std::vector<GameObject*> roots;

    GameObject* Build(const json& o, Transform* parent) {
        // Giving a "rectTransform" is enough to get a rect transform, even without "rect": true.
        bool rect = o.value("rect", false) || o.contains("rectTransform");
        GameObject* go = GameObject::Create(o.value("name", std::string("GameObject")), parent, rect);
        // Set before any component is added, so that their life cycle waits for Activate().
        SceneLoader::SetBuilding(go, true);
        if (o.contains("tag") && o["tag"].is_string()) go->setTag(o["tag"].get<std::string>());
        if (o.contains("layer") && o["layer"].is_number_integer()) go->setLayer(o["layer"].get<int>());
        std::string err;
        FieldContext none;
        Transform* t = go->transform();
        // Shared by the three reads below. Each setter runs only after a successful read, so an
        // absent or unreadable value leaves the transform as it was created.
        Vector3 v;
        if (o.contains("position") && FieldCodec<Vector3>::Read(o["position"], v, none, err)) t->setLocalPosition(v);
        if (o.contains("rotation") && FieldCodec<Vector3>::Read(o["rotation"], v, none, err)) t->setLocalEulerAngles(v);
        if (o.contains("scale") && FieldCodec<Vector3>::Read(o["scale"], v, none, err)) t->setLocalScale(v);
        if (auto* rt = go->rectTransform(); rt && o.contains("rectTransform") && o["rectTransform"].is_object()) {
            const json& r = o["rectTransform"];
            Vector2 p;
            if (r.contains("anchorMin") && FieldCodec<Vector2>::Read(r["anchorMin"], p, none, err)) rt->anchorMin = p;
            if (r.contains("anchorMax") && FieldCodec<Vector2>::Read(r["anchorMax"], p, none, err)) rt->anchorMax = p;
            if (r.contains("pivot") && FieldCodec<Vector2>::Read(r["pivot"], p, none, err)) rt->pivot = p;
            if (r.contains("sizeDelta") && FieldCodec<Vector2>::Read(r["sizeDelta"], p, none, err)) rt->sizeDelta = p;
            if (r.contains("anchoredPosition") && FieldCodec<Vector2>::Read(r["anchoredPosition"], p, none, err))
                rt->setAnchoredPosition(p);
        }
        if (o.contains("components"))
            for (auto& c : o["components"]) {
                // Used without a null check because CheckObject() has already refused unknown
                // types.
                const ComponentType* type = ComponentRegistry::Get().Find(c["type"].get<std::string>());
                Component* comp = go->AddComponent(type->create());
                if (c.contains("enabled") && c["enabled"].is_boolean()) comp->setEnabled(c["enabled"].get<bool>());
            }
        // Writes the flags directly, so no activation callbacks run in a half-built tree.
        if (!o.value("active", true)) SceneLoader::SetActiveSelfQuietly(go, false);
        // Added before the children are built, so parents get their fields set ahead of their
        // descendants.
        built.push_back({go, &o});
        if (o.contains("children"))
            for (auto& ch : o["children"]) Build(ch, go->transform());
        return go;
    }

    // Finds an object by a path that begins with a root's name: "Canvas/Panel/Title" picks the
    // root "Canvas" and asks its transform for "Panel/Title". If several roots share the name, the
    // search moves on to the next one when the rest of the path is not found. Returns null when
    // nothing matches.
    GameObject* Resolve(const std::string& path) const {
        size_t slash = path.find('/');
        std::string first = path.substr(0, slash);
        for (GameObject* r : roots) {
            if (r->name() != first) continue;
            if (slash == std::string::npos) return r;
            if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
        return nullptr;
    }

    // Sets the fields of every built object. A bad value is logged and makes the result false, but
    // the remaining fields are still set, so one run reports all bad values.
    bool SetFields() {
        bool ok = true;
        FieldContext ctx;
        ctx.resolve = [this](const std::string& p) { return Resolve(p); };
        for (auto& p : built) {
            const json& o = *p.desc;
            if (!o.contains("components")) continue;
            size_t index = 1;  // the transform comes first
            for (auto& c : o["components"]) {
                // The index must advance even for an entry without "fields", so it moves before
                // the check below. This relies on components() keeping the order in which Build()
                // added them: the first listed one is at 1, the second at 2.
                Component* comp = p.go->components()[index++].get();
                if (!c.contains("fields")) continue;
                const ComponentType* type = ComponentRegistry::Get().Find(c["type"].get<std::string>());
                for (auto& [field, value] : c["fields"].items()) {
                    std::string err;
                    if (!type->fields.at(field)(*comp, value, ctx, err)) {
                        Log::Error("Scene file '" + file + "', object '" + p.go->name() + "', type '" + type->name +
                                   "', field '" + field + "': " + err);
                        ok = false;
                    }
                }
            }
        }
        return ok;
    }
};

}  // namespace

void SceneLoader::SetBuilding(GameObject* go, bool building) { go->building_ = building; }

void SceneLoader::SetActiveSelfQuietly(GameObject* go, bool active) {
    go->activeSelf_ = active;
    // An object without a parent counts as having an active one.
    bool parentActive = go->parent_ ? go->parent_->activeInHierarchy_ : true;
    go->activeInHierarchy_ = parentActive && active;
}

void SceneLoader::Activate(GameObject* go) {
    // Flags first over the whole tree, so that callbacks see a finished tree.
    std::vector<GameObject*> stack{go};
    // Handles rather than pointers, since an activation callback may destroy objects that are
    // still to come.
    std::vector<Handle<GameObject>> order;
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->building_ = false;
        bool parentActive = g->parent_ ? g->parent_->activeInHierarchy_ : true;
        g->activeInHierarchy_ = parentActive && g->activeSelf_;
        order.push_back(Handle<GameObject>(g));
        // Pushed in reverse so that the first child is popped first: A with children B and C gives
        // the order A, B, C. A parent is handled before its children, which read its
        // activeInHierarchy_ flag.
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (auto& h : order)
        if (GameObject* g = h.get(); g && g->activeInHierarchy_) g->RunActivation();
}

// Exceptions are turned off, so malformed text gives a discarded value that is tested below. If a
// document has both "object" and "objects", only "object" is checked, and Instantiate() likewise
// builds only that.
std::optional<json> SceneLoader::Parse(const std::string& text, const std::string& file) {    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Scene file '" + file + "' is not valid JSON");
        return std::nullopt;
    }
    if (doc.contains("object")) {
        if (!CheckObject(doc["object"], file, 0)) return std::nullopt;
    } else {
        if (!doc.contains("objects") || !doc["objects"].is_array()) {
            Log::Error("Scene file '" + file + "' has no \"objects\" list");
            return std::nullopt;
        }
        for (auto& o : doc["objects"])
            if (!CheckObject(o, file, 0)) return std::nullopt;
    }
    return doc;
}

// Expects a document that has passed Parse(). A bad field value does not stop the build: the
// objects are still activated, and only the result tells the caller.
bool SceneLoader::Instantiate(const json& doc, Transform* parent, const std::string& file) {
    Builder b{file, {}, {}};
    if (doc.contains("object")) {
        b.roots.push_back(b.Build(doc["object"], parent));
    } else {
        for (auto& o : doc["objects"]) b.roots.push_back(b.Build(o, parent));
    }
    // Activating one root may destroy another, so each is checked through its handle before its
    // turn.
    std::vector<Handle<GameObject>> roots(b.roots.begin(), b.roots.end());
    bool ok = b.SetFields();
    for (auto& r : roots)
        if (r) Activate(r.get());
    return ok;
}

Template SceneLoader::ParseTemplate(const std::string& text, const std::string& name) {
    auto doc = Parse(text, name);
    if (!doc) return {};
    // A scene with an "objects" list passes Parse() but is refused here, as a template needs a
    // single root.
    if (!doc->contains("object")) {
        Log::Error("Template '" + name + "' has no \"object\"");
        return {};
    }
    return Template{name, std::make_shared<const json>(std::move(*doc))};
}

// Gives null for an empty template. Bad field values are logged but do not show in the result.
GameObject* SceneLoader::Instantiate(const Template& tmpl, Transform* parent) {
    if (!tmpl) return nullptr;
    Builder b{tmpl.name, {}, {}};
    // The document is const and indexed by reference, so the builder's pointers lead into the
    // shared template itself rather than a copy.
    GameObject* root = b.Build((*tmpl.doc)["object"], parent);
    b.roots.push_back(root);
    Handle<GameObject> h(root);
    b.SetFields();
    if (h) Activate(root);
    // Null if the object was destroyed by its own activation.
    return h.get();
}

}  // namespace engine
