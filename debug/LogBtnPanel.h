#pragma once
// Page 1 of the console: one button per developer action, in registration order.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/ui/PanelLayout.h"

// The registry of developer actions (name -> action), filled once on first use.
class BtnResgiterHelp {
public:
    using Entry = std::pair<std::string, std::function<void()>>;
    // Adds an entry; a name already present logs "按钮名字重复:" + name and is not added.
    static void BtnResgiter(const std::string& name, std::function<void()> action);
    static const std::vector<Entry>& GetBtnDic();
    // Runs the action of that name; false when there is none.
    static bool Run(const std::string& name);
    static void ResetForTests();
};

// Fills the registry with the game's developer buttons (DeveloperButtons.cpp).
void RegisterDeveloperButtons();

class LogBtnPanel : public engine::Component {
public:
    LogBtnPanel() { SetFrameHooks(false, false, false); }
    static std::vector<Vantor::WidgetDecl> Widgets();

    engine::Handle<engine::GameObject> btnParent, btnTemplate;
    std::vector<engine::Handle<engine::GameObject>> buttons;

    void Init();
    void OnEnable() override { Init(); }

private:
    bool inited_ = false;
};
