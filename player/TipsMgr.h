#pragma once
// The one entry for player feedback: toasts, the quest-complete banner, the room-unlock tip, the
// flying resource icons and the shimmer on the button a quest points at. It owns no rules; it
// makes sure the two display panels exist (shown through the panel manager on first need, never
// hidden here) and forwards to them.
#include <memory>
#include <string>

#include "engine/BigInteger.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/startup/Singleton.h"
#include "framework/taps/TagTypeName.h"
#include "player/GatewayEnums.h"

class TipsPanel;
class GetResEffPanel;
class ComButton;
namespace engine::ui {
class Button;
}

namespace Vantor {

class TipsMgr : public Singleton<TipsMgr> {
public:
    engine::Handle<TipsPanel> tipsPanel;
    engine::Handle<GetResEffPanel> goldEffPanel;
    std::shared_ptr<engine::ui::Material> CustomUI_Mat;
    engine::Handle<engine::ui::Image> Custom_img;
    engine::Handle<engine::GameObject> taskTipsUI;

    TipsMgr() { SetFrameHooks(false, false, false); }

    void Taskfinish();
    void ShowUnlockRoomTips(TagTypeName roomTypeName, const std::string& iconName, const std::string& roomName,
                            const std::string& tipsText);
    void OpenTips(TipsType _tipsType, const std::string& dec);
    void OpenTips(const std::string& dec);
    void SetResEff(RestId restId, const engine::BigInteger& num);
    void SetResEff(RestId restId);
    void SetClipEff(int id, int num);
    // The quest shimmer on an image (or a button's image); at most one image shimmers.
    void SetTaskTipsUiPos(engine::ui::Image* image);
    void SetTaskTipsUiPos(engine::ui::Button* button);
    void SetTaskTipsUiPos(ComButton* button);
    // The quest-hint object at a scene position.
    void SetTaskTipsUiPos(engine::Transform* tipsPos);
    void HideTaskTipsUi();
    void HideTaskTipsHand();

    // The panels, shown on first need.
    TipsPanel* GetTipsPanel();
    GetResEffPanel* GetEffPanel();

private:
    // Instantiates "TaskTips" under the HUD panel's parent at scale 1; false when it cannot.
    bool CreateTaskTipsUI();
};

}  // namespace Vantor
