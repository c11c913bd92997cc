#pragma once
// The panel manager behind IScreens: a panel whose type is registered (it has a layout
// declaration) is shown, hidden and asked about through UIMgr; a panel not built yet still goes
// to the recording stand-in, so callers need not know which screens exist.
#include <string>

#include "framework/ui/UIDataBase.h"
#include "ui/IScreens.h"

// The panel data of a by-name show ("Field=value" pairs separated by spaces), for panels that
// are opened by callers which know only their name.
class PanelTextData : public UIDataBase {
public:
    explicit PanelTextData(std::string t) : text(std::move(t)) {}
    std::string text;
    // The value of `field` in text ("" when absent).
    std::string Field(const std::string& field) const;
};

class PanelScreens : public IScreens {
public:
    void ShowUI(const std::string& panel, const std::string& data = "") override;
    void HideUI(const std::string& panel) override;
    bool CheckUIisShow(const std::string& panel) override;
    bool Exists(const std::string& panel) override;

    // True when `panel` is a registered panel type and a panel manager is running.
    static bool IsReal(const std::string& panel);
    // Installs the one instance as the server of IScreens.
    static void Install();
};
