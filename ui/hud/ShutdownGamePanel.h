#pragma once
// The hang-up screen the idle watch opens: the game runs at a hundredth of its speed while it is
// up; its close control (the whole screen) gives the game back and offers the offline earnings.
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "ui/IScreens.h"

class ShutdownGamePanel : public UIBase {
public:
    static constexpr float kTimeScale = 0.01f;
    ShutdownGamePanel();
    // The close control's action.
    void Close();
    void Update() override;
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr uiDataBase) override;
};

// Serves IShutdownGamePanel for the idle watch before and after the panel exists.
class ShutdownGameScreen : public IShutdownGamePanel {
public:
    void Show() override;
    bool IsShow() override;
    // Any touch or console action lands on the screen's close control.
    void PlayerActed() override;
    static ShutdownGameScreen& Get();
};
