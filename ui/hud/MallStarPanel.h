#pragma once
// The mall-star screen: this chapter's stars against the stars the next chapter asks for.
#include <vector>

#include "engine/ui/Graphic.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"

class MallStarPanel : public UIBase {
public:
    MallStarPanel() { uiLevel = Vantor::UILevel::Dialog; }
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr uiDataBase) override;

private:
    engine::Handle<engine::ui::Text> score_Text, rewardDec_Text;
};
