#pragma once
// The building list of the mall-management screen: one row per shop room of the chapter. A buy
// queues the room; StepBuildPanel builds the queue when the screen closes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/ui/PanelLayout.h"

class ComButton;

class BuildingItem {
public:
    int index = 0;
    engine::Handle<engine::GameObject> root;
    void Bind(Vantor::PanelBinder& bind, const std::string& path);
    void OnInit(int index);
    // The row's buy button; false when nothing was bought.
    bool Buy();

private:
    engine::Handle<engine::ui::Text> nameText, decText, UnlockText, UnlockGoldText, demandText, starNumText, lock_text;
    engine::Handle<engine::ui::Image> roomIcon, iconBG;
    engine::Handle<ComButton> UnlockBtn;
    engine::Handle<engine::GameObject> demand, lock_obj, done_obj;
};

class BuildingPanel : public GoldChangeListener {
public:
    // The rows the layout holds and the code binds: one per StoreAreaBasic row of either mall
    // (the validator checks the data never needs more).
    static constexpr int kRows = 10;
    // The most StoreAreaBasic rows a mall has.
    static int RowsTheDataNeeds();
    static std::vector<Vantor::WidgetDecl> Widgets();  // relative to the sub-view
    void Bind(engine::Component& panel, const std::string& prefix);
    void Show(bool on);
    void RefreshItem();
    void OnGameGoldChange() override { RefreshItem(); }
    ~BuildingPanel() override;
    std::vector<BuildingItem> itemList;
    engine::Handle<engine::GameObject> root;
};
