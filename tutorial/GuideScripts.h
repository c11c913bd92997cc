#pragma once
// The tutorial's shipped scripts and the small kit they are written with. The main steps (first
// arrival, first upgrade, quests and double income, the second mall's introduction) and the
// trigger lessons are installed on the step engine when it is created; a test may replace any of
// them with SetScript.
#include <functional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/UIMgr.h"
#include "tutorial/GuideTarget.h"

class GuideBegin;
class GameGuidePanel;
class ComButton;

namespace GuideScripts {

void InstallMain(GuideBegin& engine);
void InstallTriggers(GuideBegin& engine);

// ---- the kit ------------------------------------------------------------------------------------

// The loaded instance of a panel class (shown or not), none when it was never loaded.
template <class P>
P* Loaded() {
    Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
    return ui ? dynamic_cast<P*>(ui->dicAllUI.Get(Vantor::UIMgr::PanelKey(engine::TypeName<P>()))) : nullptr;
}

// The object path a console `tap` finds ("SceneModelEffertPos_1/ShopRoomList/shop0").
std::string PathOf(const engine::Transform* t);
// A mall object as a hand target, named by its path.
GuideTarget WorldTarget(engine::Transform* t);
// A widget as a hand target, named the way the console presses it ("StoreRoomPanel UpRoom_Nbtn").
GuideTarget UiTarget(const std::string& panel, engine::Transform* widget);
GuideTarget UiTarget(const std::string& panel, engine::ui::Button* b);
GuideTarget UiTarget(const std::string& panel, ComButton* b);
// A widget found by name anywhere below a loaded, shown panel.
GuideTargetGetter UiNamed(std::string panel, std::string widget);

// Raises a button's click event as if the player had tapped it (nothing for none).
void Press(engine::ui::Button* b);
void Press(ComButton* b);
void Click();  // the click sound

// The chapter's scene anchors (none when the anchor set is missing or has no such entry).
engine::Transform* LookDoorPos();
engine::Transform* LookFountainPos();
engine::Transform* CamToParking(int i);
engine::Transform* ShopRoomAnchor(int i);
engine::Transform* LookShopRoomPos(int i);

// Camera glide to `target` over `seconds` (with a zoom size when size >= 0), then `done`. A
// missing target or camera is logged and `done` still runs a frame later, so a step never stalls.
void Camera(engine::Transform* target, float seconds, std::function<void()> done, int size = -1);

// "clear": every part of the layer hidden and its input blocker raised.
void Clear(GameGuidePanel* o);
void ClearTrg(GameGuidePanel* o);

int Chapter();

}  // namespace GuideScripts
