#pragma once
// A screen arrow that follows a lazy worker or a thief, with a timer bar; a tap sends the camera
// to the followed agent. The agent is known by its object's name. A lazy arrow's bar is the
// worker's own lazy time left; one whose agent is no staff member hides itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

enum class UnusualStateUI { lazy = 0, thief = 1 };

class AiCashier;

class FollowArrowUI : public engine::Component {
public:
    FollowArrowUI() { SetFrameHooks(true, false, false); }

    int UnusualState = static_cast<int>(UnusualStateUI::lazy);  // set in the layout
    engine::Handle<engine::ui::Image> down_img;
    std::string targetName;
    engine::Handle<engine::GameObject> target;
    engine::Handle<AiCashier> target_cashier;  // the lazy kind's target as a staff member
    bool beginFollow = false;
    float curTime = 0;
    float maxTime = 0;

    // Starts following the agent for `time` seconds; gives the timer bar.
    engine::ui::Image* Begin(const std::string& agent, float time);
    void End();

    void Start() override;
    void Update() override;
    static void Register();

private:
    void Click();
};
