#pragma once
// The tappable marker over a lazy staff member: it follows the worker, shows how much of the
// lazy time is left, and a tap wakes the worker and opens the lazy-staff panel.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SkeletonGraphic.h"

class Ai_Move;

class AiLazyUI : public engine::Component {
public:
    engine::Handle<engine::ui::Image> fill_img;
    engine::Handle<Ai_Move> ai;
    int clickNum = 0;  // not used
    float clickTime = 0;
    engine::Handle<engine::ui::SkeletonGraphic> lazyAnim;
    engine::Handle<engine::Transform> uiPos;  // not used

    void Awake() override;
    void Update() override;

    void ShowUI(Ai_Move* _ai);
    void OnClick();
    void SetDownTime(float fill);
    // The share of lazy time left as last set (also when the marker has no fill image).
    float Fill() const { return fill_; }

private:
    float fill_ = 1;
};
