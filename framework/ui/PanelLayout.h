#pragma once
// What a panel's code reads from its template, declared once per panel class, and the reader
// that binds to it. The template itself is data (tools/gen_panels.py writes it from
// data/panels/<Panel>.yaml); the validator (`idlemall --validate`) checks every registered
// panel's template against its declaration, so a renamed or missing widget is caught before a
// player meets it.
//
//   class TipsPanel : public UIBase {
//   public:
//       static std::vector<Vantor::WidgetDecl> Widgets() {
//           return {Vantor::Widget<engine::ui::Text>("tips_text"), Vantor::List<engine::ui::Button>("Rows", 3)};
//       }
//   protected:
//       void OnInit() override {
//           Vantor::PanelBinder bind(*this, Widgets());
//           tips_text = bind.Get<engine::ui::Text>("tips_text");
//       }
//   };
//   // in the folder's registration function:
//   Vantor::RegisterPanelType<TipsPanel>();              // template in the panel's bundle
//   Vantor::RegisterPanelType<LogPanelMgr>("ModulesAssets/LogPanel");  // a built-in resource
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Vantor {

// A component kind the code reads: its name for messages and a test on a component.
struct WidgetKind {
    std::string name;
    bool (*isA)(const engine::Component*) = nullptr;

    template <class T>
    static const WidgetKind& Of() {
        static const WidgetKind k{engine::TypeName<T>(),
                                  [](const engine::Component* c) { return dynamic_cast<const T*>(c) != nullptr; }};
        return k;
    }
};

// One read: the object at `path` below the panel's root ("" is the root itself) carrying `kind`
// (none: the object alone); or, for a list (`minCount` > 0), the object at `path` holding at
// least `minCount` children, each carrying `kind`. `setField`, when given, is a field of that
// component which the template must set (the code relies on it, as a common button's look on
// its maximum-level marker).
struct WidgetDecl {
    std::string path;
    const WidgetKind* kind = nullptr;
    int minCount = 0;
    std::string setField;
    // For a list the data sizes (one row per table row): how many items the data needs, read
    // when the template is checked; more than `minCount` (what the code binds) is a fault.
    std::function<int()> dataCount = nullptr;
    std::string dataWhat = {};
};

template <class T>
WidgetDecl Widget(std::string path) {
    return {std::move(path), &WidgetKind::Of<T>(), 0, {}};
}
// A widget whose component's `field` the template must set.
template <class T>
WidgetDecl WidgetSetting(std::string path, std::string field) {
    return {std::move(path), &WidgetKind::Of<T>(), 0, std::move(field)};
}
inline WidgetDecl Node(std::string path) { return {std::move(path), nullptr, 0, {}}; }
// A list of plain objects (pages, slots) at least minCount long.
inline WidgetDecl Nodes(std::string path, int minCount) { return {std::move(path), nullptr, minCount < 1 ? 1 : minCount, {}}; }
// A list of plain objects the code binds `minCount` of, one per item of the data `what`
// (`count` tells how many the data holds).
inline WidgetDecl NodesFor(std::string path, int minCount, std::string what, std::function<int()> count) {
    WidgetDecl d = Nodes(std::move(path), minCount);
    d.dataWhat = std::move(what);
    d.dataCount = std::move(count);
    return d;
}
template <class T>
WidgetDecl List(std::string path, int minCount) {
    return {std::move(path), &WidgetKind::Of<T>(), minCount < 1 ? 1 : minCount, {}};
}

// A part's declaration placed at `prefix` below the panel's root (a page of a larger panel
// binds its own widgets; the panel's declaration holds them under the page's path).
inline std::vector<WidgetDecl> Under(const std::string& prefix, std::vector<WidgetDecl> decls) {
    for (auto& s : decls) s.path = s.path.empty() ? prefix : prefix + "/" + s.path;
    return decls;
}

// A registered panel: its class (the root object's name and component type), where its template
// lives ("" : the panel's own bundle, key = class name in lower case; else a built-in resource
// path) and what its code reads.
struct PanelDecl {
    std::string name;
    std::string resource;
    std::vector<WidgetDecl> widgets;
};

class PanelDecls {
public:
    // Adds a panel, or replaces the one of the same name.
    static void Add(PanelDecl decl);
    static const PanelDecl* Find(const std::string& name);
    // In name order.
    static std::vector<const PanelDecl*> All();
    static void ResetForTests();
};

// Makes T a component type that templates may name and adds its declaration (T::Widgets()).
// Returns the registry's builder so that the caller can add T's data fields.
template <class T>
engine::ComponentRegistry::Builder<T> RegisterPanelType(std::string resource, std::vector<WidgetDecl> widgets) {
    const std::string name = engine::TypeName<T>();
    PanelDecls::Add({name, std::move(resource), std::move(widgets)});
    return engine::ComponentRegistry::Get().Register<T>(name);
}
template <class T>
engine::ComponentRegistry::Builder<T> RegisterPanelType(std::string resource = {}) {
    return RegisterPanelType<T>(std::move(resource), T::Widgets());
}

// Reads a panel's widgets by its declaration. A read that the declaration does not hold, or
// that the tree does not satisfy, logs "Panel/path: message" and gives none.
class PanelBinder {
public:
    PanelBinder(engine::Component& panel, std::vector<WidgetDecl> decls);

    engine::GameObject* Object(const std::string& path);
    template <class T>
    T* Get(const std::string& path) {
        engine::GameObject* go = Find(path, &WidgetKind::Of<T>(), false);
        if (!go) return nullptr;
        T* c = go->GetComponent<T>();
        if (!c) Fail(path, "has no " + WidgetKind::Of<T>().name);
        return c;
    }
    // The components T on the children of the list at `path`, in child order.
    template <class T>
    std::vector<T*> Children(const std::string& path) {
        std::vector<T*> out;
        engine::GameObject* go = Find(path, &WidgetKind::Of<T>(), true);
        if (!go) return out;
        for (auto& child : go->children())
            if (T* c = child->GetComponent<T>()) out.push_back(c);
        return out;
    }
    // The children of the plain list at `path` (declared with Nodes).
    std::vector<engine::GameObject*> ChildObjects(const std::string& path);
    // False once any read failed.
    bool ok() const { return ok_; }

private:
    engine::GameObject* Find(const std::string& path, const WidgetKind* kind, bool list);
    void Fail(const std::string& path, const std::string& message);

    engine::Handle<engine::GameObject> root_;
    std::string panel_;
    std::vector<WidgetDecl> decls_;
    bool ok_ = true;
};

// Checks a template (the parsed JSON of {"object": ...}) against a declaration. Messages read
// "Panel/path/to/widget: message".
std::vector<std::string> CheckPanelTemplate(const PanelDecl& decl, const nlohmann::json& doc);

// Checks every registered panel: `read` gives a panel's template text (none: not found).
std::vector<std::string> CheckPanels(const std::function<std::optional<std::string>(const PanelDecl&)>& read);

}  // namespace Vantor
