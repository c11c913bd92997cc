/*
 * Keeps an ordered list of named actions and builds one console button for each entry. The list
 * lives in a function-local static that the registry's methods share, and the first GetBtnDic call
 * fills it. A click goes back through Run, which looks the action up by name.
 */
#include "debug/LogBtnPanel.h"

#include "debug/DebugWidgets.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace {
struct Registry {
    std::vector<BtnResgiterHelp::Entry> entries;
    bool filled = false;
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

void BtnResgiterHelp::BtnResgiter(const std::string& name, std::function<void()> action) {
    for (const auto& e : R().entries)
        if (e.first == name) {
            engine::Log::Error("按钮名字重复:" + name);
            return;
        }
    R().entries.emplace_back(name, std::move(action));
}

const std::vector<BtnResgiterHelp::Entry>& BtnResgiterHelp::GetBtnDic() {
    if (!R().filled) {
        // Set before registering, so that a GetBtnDic call made from inside
        // RegisterDeveloperButtons returns the list instead of starting registration again.
        R().filled = true;
        RegisterDeveloperButtons();
    }
    return R().entries;
}

bool BtnResgiterHelp::Run(const std::string& name) {
    for (const auto& e : GetBtnDic())
        if (e.first == name) {
            // An entry with an empty function still counts as found: nothing runs and the result
            // is true.
            if (e.second) e.second();
            return true;
        }
    return false;
}

void BtnResgiterHelp::ResetForTests() { R() = Registry{}; }

std::vector<Vantor::WidgetDecl> LogBtnPanel::Widgets() {
    return {
        Vantor::Node("m_scroll/Viewport/Content"),
        Vantor::Widget<engine::ui::Button>("m_scroll/Viewport/Content/Btn"),
        Vantor::Widget<engine::ui::Text>("m_scroll/Viewport/Content/Btn/Text"),
    };
}

void LogBtnPanel::Init() {
    if (inited_) return;
    inited_ = true;
    Vantor::PanelBinder bind(*this, Widgets());
    btnParent = bind.Object("m_scroll/Viewport/Content");
    btnTemplate = bind.Object("m_scroll/Viewport/Content/Btn");
    bind.Get<engine::ui::Text>("m_scroll/Viewport/Content/Btn/Text");
    if (auto* t = btnTemplate.get()) t->SetActive(false);
    if (!btnParent) return;
    for (const auto& [name, action] : BtnResgiterHelp::GetBtnDic()) {
        // Named as labelled, so that the console presses a button by what it says.
        engine::GameObject* b = DebugWidgets::CopyRow(btnTemplate.get(), btnParent->transform(), name);
        if (!b) break;
        DebugWidgets::SetLabel(b, name);
        // The listener keeps its own copy of the name and looks the action up at click time, so it
        // holds no reference into the registry's vector, which may reallocate.
        const std::string n = name;
        if (auto* button = b->GetComponent<engine::ui::Button>()) button->onClick().AddListener([n] { BtnResgiterHelp::Run(n); });
        buttons.emplace_back(b);
    }
}
