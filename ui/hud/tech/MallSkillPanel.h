#pragma once
// The mall's tech tree: one node per MallSkill row, unlocked in order and then levelled up. A
// node's price is taken in the currency its row names (1 gold of this chapter, 2 jewels).
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"

class ComButton;
enum class FruitState { F_Unlock = 0, F_WaitUnlock = 1, F_NotUnlock = 2 };

class MallSkillItem {
public:
    int Id = 0;
    int index = 0;
    FruitState isUnlock = FruitState::F_NotUnlock;
    void Bind(Vantor::PanelBinder& b, const std::string& path);
    void OnStart(int index);
    // The action button: unlock or upgrade; false when nothing was bought.
    bool Press();
    engine::Handle<engine::GameObject> root;
    engine::Handle<ComButton> GreenBtn_Btn;

private:
    void Locked();
    void Unlocked(int level);
    bool Unlock();
    bool Upgrade();
    engine::Handle<engine::ui::Image> skillIcon_img, icon_Bg, LvFilled, GoldIcon_Img;
    engine::Handle<engine::ui::Text> skillName_text, skillName2_text, skillLevel_text, maxLv_text, NexLevSkill_text,
        probAndCondText_text, GreenBtn_Text, GreenBtnCount_Text, lock_text, needStarText, needStar2Text;
    engine::Handle<engine::GameObject> lvRow, probRow, needRow, lock_Obj, lockIconBG_Obj, max_obj;
};

class MallSkillPanel : public UIBase {
public:
    static constexpr int kNodes = 12;
    MallSkillPanel() { uiLevel = Vantor::UILevel::Dialog; }
    void InitFruit();
    std::vector<MallSkillItem> skillItemList;
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr uiDataBase) override;
};
