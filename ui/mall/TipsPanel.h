#pragma once
// The tip panel: pop-up tips, the quest-finished banner and the room-unlocked card. It also keeps
// what it was last asked to show so that screens, the console and tests can read it back.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "framework/taps/TagTypeName.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "player/GatewayEnums.h"

class TipsPanelData : public UIDataBase {};

class TipsPanel : public UIBase {
public:
    TipsPanel();

    struct RoomTip {
        TagTypeName roomTypeName = TagTypeName::StartTag;
        std::string iconName;
        std::string iconAtlas;  // "RoomIcon" + chapter for a shop room
        bool iconShown = false;
        std::string roomName;
        std::string tipsText;
    };

    // Restarts the quest-finished banner.
    void TaskFinish();
    void ShowRoomUI(TagTypeName roomTypeName, const std::string& iconName, const std::string& roomName,
                    const std::string& tipsText);
    // CommonTips pops up a tip carrying dec; every other kind shows nothing.
    void OpenTips(TipsType tipsType, const std::string& dec);

    int taskFinishCount = 0;
    std::vector<std::string> toasts;
    RoomTip roomTip;
    bool roomTipShown = false;
    std::shared_ptr<TipsPanelData> mPanelData;

    // Its template: data/panels/TipsPanel.yaml.
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr uiDataBase) override;

private:
    engine::Handle<engine::GameObject> TaskTipsBg_obj, roomUnlockTips_obj, unlockAvatar_obj;
    engine::Handle<engine::Transform> tipsParent_trans;
    engine::Handle<engine::ui::Image> roomIcon_img;
    engine::Handle<engine::ui::Text> TaskTipsDec_Text, roomName_Text, roomUnlockTips_Text, avatarTips_Text;
};
