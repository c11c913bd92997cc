#pragma once
// The quest panel: the current mall's active quest (what to do, its icon, the progress and the
// reward) with one button that leads the player to the quest's place, or, once the quest is
// complete, pays the reward and moves on to the next quest.
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "tables/Quest.h"
#include "ui/IScreens.h"
#include "ui/PanelHelpers.h"

namespace Vantor {
class TaskDataSave;
}

class QuestPanel : public UIBase, public IQuestPanel {
public:
    QuestPanel();

    std::shared_ptr<Vantor::TaskDataSave> taskSave;
    Quest_PropertyBase task_proper;

    void InitBtn() override;
    ComButton* Guide_GetUI1() { return Go_Nbtn.get(); }
    engine::ui::Button* Guide_GetUI2() { return Close_btn.get(); }

    // The description of a quest row in the current chapter (language line of its category with
    // its arguments) and the icon (atlas, sprite; empty when the category keeps the icon).
    struct Description {
        std::string text;
        std::string atlas, sprite;
    };
    static Description Describe(const Quest_PropertyBase& row);
    // The shop room's target service time of an addRoomTime quest.
    static float TargetRoomTime(const Quest_PropertyBase& row);

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;

private:
    void OnGoBtn();
    void Claim();

    PanelUi::ButtonH BG_btn, Close_btn;
    PanelUi::TextH Name_text, Reward_Text, RewardUpDesc_text, RewardDesc_Text, RewardGoldCount_Text, Btn_Text;
    PanelUi::ImageH icon_img, ConditionIdFill_img;
    PanelUi::ObjectH ConditionId_obj, Reward_obj;
    PanelUi::ComButtonH rweard_btn, Go_Nbtn;
};
