#pragma once
// The map of malls: one item per chapter with what it earns or what it costs. Chapter 2 opens
// for stars and gold through its unlock button, which covers its enter button while shown; the
// enter buttons switch between chapters, tearing the current chapter down and reloading through
// the jump scene.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"

class ComButton;

class MapUIPanelItem {
public:
    int curChapter = 0;
    float curTime = 0;
    void Bind(Vantor::PanelBinder& b, const std::string& path, bool hasUnlock);
    void OnStart(int index);
    // The unlock button of chapter 2: pays and switches; false when it cannot.
    bool UnlockItem();
    // The enter button: switches to an open chapter, or to chapter 2 once the stars of all
    // chapters reach its requirement (the unlock button, which charges, covers it meanwhile);
    // false for any other.
    bool Enter();
    engine::Handle<ComButton> green_Btn;
    engine::Handle<engine::ui::Button> Unlock_Btn;

private:
    void OpenItem();
    void NotUnlockItem();
    engine::Handle<engine::ui::Text> name_Text, desc_text, mallRevenue_text, star_Text, starNum_Text, VIP_text, VIPCount_text,
        Demand_text, DemandCount_text, greenBtn_text, Unlock_Text, UnlockNum_Text;
    engine::Handle<engine::GameObject> downRow, goldRow, ShadeObj;
};

class ChapterMapPanel : public UIBase {
public:
    static constexpr int kItems = 5;
    ChapterMapPanel() { uiLevel = Vantor::UILevel::Dialog; }
    std::vector<MapUIPanelItem> mapItemList;
    // Ends this chapter's scene and starts `chapter` through the jump scene.
    static void SwitchChapter(int chapter);
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr uiDataBase) override;
};
