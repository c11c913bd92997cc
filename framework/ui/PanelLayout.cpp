/*
 * Compares panel templates with what the panel code declares it reads, and resolves those reads at
 * run time. Declarations sit in one table keyed by panel name. CheckPanels takes each of them,
 * obtains the template text through a callback, parses it and hands the JSON to
 * CheckPanelTemplate, which gathers messages. PanelBinder is the run-time side: it looks up
 * widgets under a live panel and refuses a path that its own declaration list lacks.
 */
#include "framework/ui/PanelLayout.h"

#include <map>
#include <memory>

#include "engine/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Transform.h"

namespace Vantor {

namespace {
// A function-local static is built on first use, so declarations may be added during static
// initialisation of other files.
std::map<std::string, PanelDecl>& Decls() {
    static std::map<std::string, PanelDecl> s;
    return s;
}

// An empty path stands for the root, so "Shop" alone stays "Shop", while "Shop" and "top/close"
// give "Shop/top/close".
std::string Join(const std::string& panel, const std::string& path) { return path.empty() ? panel : panel + "/" + path; }

// The first match wins, and a child without a name goes by "GameObject".
const nlohmann::json* ChildNamed(const nlohmann::json& o, const std::string& name) {
    auto it = o.find("children");
    if (it == o.end() || !it->is_array()) return nullptr;
    for (const auto& c : *it)
        if (c.is_object() && c.value("name", std::string("GameObject")) == name) return &c;
    return nullptr;
}

// Component prototypes by type name, to ask "is this a Text?" of a type named in a file.
class Prototypes {
public:
    // A type the registry does not know is skipped, so it counts as not being of the kind.
    bool Has(const nlohmann::json& o, const WidgetKind& kind) {
        auto it = o.find("components");
        if (it == o.end() || !it->is_array()) return false;
        for (const auto& c : *it) {
            if (!c.is_object()) continue;
            const engine::Component* p = Get(c.value("type", std::string()));
            if (p && kind.isA(p)) return true;
        }
        return false;
    }
    // A component of `kind` on `o` sets `field`.
    bool Sets(const nlohmann::json& o, const WidgetKind& kind, const std::string& field) {
        auto it = o.find("components");
        if (it == o.end() || !it->is_array()) return false;
        for (const auto& c : *it) {
            if (!c.is_object()) continue;
            const engine::Component* p = Get(c.value("type", std::string()));
            auto fields = c.find("fields");
            // A field present with a null value counts as not set.
            if (p && kind.isA(p) && fields != c.end() && fields->is_object() && fields->contains(field) &&
                !(*fields)[field].is_null())
                return true;
        }
        return false;
    }

private:
    const engine::Component* Get(const std::string& type) {
        auto it = made_.find(type);
        if (it != made_.end()) return it->second.get();
        const engine::ComponentType* t = engine::ComponentRegistry::Get().Find(type);
        // The slot is made even for an unknown type, so a failed lookup is remembered as null and
        // not repeated.
        auto& slot = made_[type];
        if (t) slot = t->create();
        return slot.get();
    }
    std::map<std::string, std::unique_ptr<engine::Component>> made_;
};

}  // namespace

// A second declaration with the same name replaces the first. Map nodes do not move, so pointers
// given out by Find and All last until ResetForTests, though a replacement changes what they point
// to.
void PanelDecls::Add(PanelDecl decl) {
    std::string name = decl.name;
    Decls()[name] = std::move(decl);
}
const PanelDecl* PanelDecls::Find(const std::string& name) {
    auto it = Decls().find(name);
    return it == Decls().end() ? nullptr : &it->second;
}
// The map is sorted, so the panels, and with them the messages of CheckPanels, come in name order.
std::vector<const PanelDecl*> PanelDecls::All() {
    std::vector<const PanelDecl*> out;
    for (auto& [name, decl] : Decls()) out.push_back(&decl);
    return out;
}
void PanelDecls::ResetForTests() { Decls().clear(); }

// ---------------------------------------------------------------- binder

PanelBinder::PanelBinder(engine::Component& panel, std::vector<WidgetDecl> decls)
    : root_(panel.gameObject()), panel_(engine::TypeNameOf(typeid(panel))), decls_(std::move(decls)) {}

// Records the failure and goes on, so one binding pass can log several bad paths.
void PanelBinder::Fail(const std::string& path, const std::string& message) {
    ok_ = false;
    engine::Log::Error(Join(panel_, path) + ": " + message);
}

engine::GameObject* PanelBinder::Object(const std::string& path) { return Find(path, nullptr, false); }

// Gives direct children only. A failed lookup returns an empty list, just as a container without
// children does; the log tells them apart.
std::vector<engine::GameObject*> PanelBinder::ChildObjects(const std::string& path) {
    std::vector<engine::GameObject*> out;
    engine::GameObject* go = Find(path, nullptr, true);
    if (!go) return out;
    for (auto& child : go->children()) out.push_back(child.get());
    return out;
}

engine::GameObject* PanelBinder::Find(const std::string& path, const WidgetKind* kind, bool list) {
    const WidgetDecl* declared = nullptr;
    // The path must match exactly, and so must the form: an entry with a minCount above 0 is a
    // list for ChildObjects, and one with 0 a single widget for Object. The kind counts only when
    // the caller gives one.
    for (const auto& s : decls_)
        if (s.path == path && (s.minCount > 0) == list && (!kind || s.kind == kind)) declared = &s;
    if (!declared) {
        Fail(path, std::string("read but not declared") + (kind ? " as " + std::string(list ? "a list of " : "") + kind->name : ""));
        return nullptr;
    }
    engine::GameObject* root = root_.get();
    // A panel whose object is gone gives null without being recorded as a failure.
    if (!root) return nullptr;
    if (path.empty()) return root;
    engine::Transform* t = root->transform()->Find(path);
    if (!t) {
        Fail(path, "no such widget in the template");
        return nullptr;
    }
    return t->gameObject();
}

// ---------------------------------------------------------------- checks

std::vector<std::string> CheckPanelTemplate(const PanelDecl& decl, const nlohmann::json& doc) {
    std::vector<std::string> out;
    auto fail = [&](const std::string& path, const std::string& m) { out.push_back(Join(decl.name, path) + ": " + m); };
    auto rootIt = doc.find("object");
    if (rootIt == doc.end() || !rootIt->is_object()) {
        fail("", "the template has no root object");
        return out;
    }
    const nlohmann::json& root = *rootIt;
    Prototypes protos;
    bool rootCarries = false;
    if (auto it = root.find("components"); it != root.end() && it->is_array())
        for (const auto& c : *it)
            if (c.is_object() && c.value("type", std::string()) == decl.name) rootCarries = true;
    if (!rootCarries) fail("", "the root object carries no " + decl.name + " component");
    // Either a true "rect" flag or a "rectTransform" entry is enough.
    if (!root.value("rect", false) && !root.contains("rectTransform")) fail("", "the root object has no rect transform");

    for (const WidgetDecl& w : decl.widgets) {
        const nlohmann::json* node = &root;
        std::string walked;
        size_t start = 0;
        // Follows the path one name at a time. For "top/close" it finds "top", moves start to 4,
        // finds "close" and ends with start at 9, the path's length. An empty path skips the loop
        // and leaves node at the root.
        while (node && start < w.path.size()) {
            size_t slash = w.path.find('/', start);
            std::string part = w.path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            const nlohmann::json* next = ChildNamed(*node, part);
            if (!next) {
                fail(w.path, walked.empty() ? "no widget '" + part + "' under the root"
                                            : "no widget '" + part + "' under '" + walked + "'");
                node = nullptr;
                break;
            }
            walked += (walked.empty() ? "" : "/") + part;
            node = next;
            start = slash == std::string::npos ? w.path.size() : slash + 1;
        }
        // The missing step is already reported, so the remaining tests for this widget would only
        // add noise.
        if (!node) continue;
        // A minCount of 0 marks a single widget; without a kind, its existence is all that is
        // required.
        if (w.minCount == 0) {
            if (w.kind && !protos.Has(*node, *w.kind)) fail(w.path, "has no " + w.kind->name + " component");
            else if (w.kind && !w.setField.empty() && !protos.Sets(*node, *w.kind, w.setField))
                fail(w.path, "its " + w.kind->name + " does not set " + w.setField);
            continue;
        }
        // Compares the data with the code, not with the template: data for 6 items against a
        // minCount of 5 is reported, and the template is still examined below.
        if (w.dataCount)
            if (const int need = w.dataCount(); need > w.minCount)
                fail(w.path, "the data needs " + std::to_string(need) + " items (" + w.dataWhat + "), the code binds " +
                                 std::to_string(w.minCount));
        auto kids = node->find("children");
        // A missing or malformed child list counts as 0 items.
        const int count = kids != node->end() && kids->is_array() ? static_cast<int>(kids->size()) : 0;
        if (count < w.minCount) {
            fail(w.path, "holds " + std::to_string(count) + " item" + (count == 1 ? "" : "s") + ", the code reads at least " +
                             std::to_string(w.minCount));
            continue;
        }
        // Only the first minCount children are tested, as extra ones are allowed. The count test
        // above ensures that each index used here exists.
        for (int i = 0; i < w.minCount; ++i) {
            const auto& child = (*kids)[static_cast<size_t>(i)];
            if (w.kind && !protos.Has(child, *w.kind))
                fail(w.path + "/" + child.value("name", std::string("GameObject")),
                     "item " + std::to_string(i) + " has no " + w.kind->name + " component");
        }
    }
    return out;
}

// The callback returns the template text, or nothing when there is none. A panel that fails is
// reported and the loop moves on, so an empty result means that no declared panel gave a message.
std::vector<std::string> CheckPanels(const std::function<std::optional<std::string>(const PanelDecl&)>& read) {
    std::vector<std::string> out;
    for (const PanelDecl* decl : PanelDecls::All()) {
        auto text = read(*decl);
        if (!text) {
            out.push_back(decl->name + ": no template found" +
                          (decl->resource.empty() ? " in its bundle" : " at the resource " + decl->resource));
            continue;
        }
        std::optional<nlohmann::json> doc;
        {
            // The loader logs why a file is refused; those lines become this panel's messages.
            engine::LogCapture log;
            doc = engine::SceneLoader::Parse(*text, decl->name);
            if (!doc) {
                for (const auto& t : log.Texts()) out.push_back(decl->name + ": " + t);
                // Covers a refusal that logged nothing, so a panel that fails to load still yields
                // a message.
                if (log.Texts().empty()) out.push_back(decl->name + ": the template does not load");
                continue;
            }
        }
        for (auto& m : CheckPanelTemplate(*decl, *doc)) out.push_back(std::move(m));
    }
    return out;
}

}  // namespace Vantor
