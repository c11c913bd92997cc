#pragma once
// The rename screen: the first naming is free, later ones cost jewels (while the ranking list is
// open). The ranking tutorial drives it in a guided mode where closing only moves the hand.
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"

class ComButton;

class RenamePanel : public UIBase {
public:
    RenamePanel() { uiLevel = Vantor::UILevel::Dialog; }
    bool beginGuide = false;
    void BeginGuide();
    void OnInputChanged();
    void RandomName();
    bool FreeRename();
    bool PaidRename();
    void Close();
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr uiDataBase) override;

private:
    void PaidLook();
    bool paid_ = false;
    engine::Handle<engine::ui::InputField> ReanmeInput_inputField;
    engine::Handle<engine::ui::Text> RenameTitle_Text, Renamedec1_Text, RenameCost_Text, placeholder;
    engine::Handle<engine::GameObject> Rename_Btn, guide_obj;
    engine::Handle<ComButton> Rename_NBtn;
};
