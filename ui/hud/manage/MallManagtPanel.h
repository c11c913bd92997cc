#pragma once
// The mall-management screen: three tabs (building list, statistics, reviews) in one exclusive
// group; it remembers the tab last shown. Closing it starts the building of bought rooms.
#include <memory>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "ui/hud/manage/BuildingPanel.h"
#include "ui/hud/manage/EvaluatePanel.h"
#include "ui/hud/manage/MallDataPanel.h"

class PanelTextData;

class MallManagtPanelData : public UIDataBase {
public:
    explicit MallManagtPanelData(int i) : index(i) {}
    int index = 0;  // 0 buildings, 1 statistics, 2 reviews, -1 the tab last shown
    // "index=1".
    std::string ToText() const override { return "index=" + std::to_string(index); }
    // index; the buildings' tab when absent.
    static std::shared_ptr<MallManagtPanelData> FromText(const PanelTextData& text);
};

class MallManagtPanel : public UIBase {
public:
    MallManagtPanel();
    int index = 0;
    BuildingPanel buildingPanel;
    MallDataPanel schoolDataPanel;
    EvaluatePanel evaluatePanel;
    void Close();
    void Update() override;
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr uiDataBase) override;
    void OnHide() override;

private:
    void Tab(int tab, bool on);
    void TurnOn(int tab);
    std::vector<engine::Handle<engine::ui::Toggle>> toggles_;
    engine::Handle<engine::ui::Text> title_;  // reads the shown tab's caption
    float curTime = 0;
};
