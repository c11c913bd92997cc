#pragma once
// The tip panel: text toasts, the quest-complete banner and the room-unlock tip. It keeps what it
// was last asked to show so that screens, the console and tests can read it back.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "framework/taps/TagTypeName.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "player/GatewayEnums.h"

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

    // Restarts the quest-complete banner.
    void TaskFinish();
    void ShowRoomUI(TagTypeName roomTypeName, const std::string& iconName, const std::string& roomName,
                    const std::string& tipsText);
    // CommonTips shows a toast carrying dec; every other kind shows nothing.
    void OpenTips(TipsType tipsType, const std::string& dec);

    int taskFinishCount = 0;
    std::vector<std::string> toasts;
    RoomTip roomTip;
    bool roomTipShown = false;

    // Its template: data/panels/TipsPanel.yaml.
    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;

private:
    engine::Handle<engine::ui::Text> tips_text;
    engine::Handle<engine::ui::Text> room_name;
};
