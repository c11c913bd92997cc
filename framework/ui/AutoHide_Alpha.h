#pragma once
// Shown at full alpha by OnShow, deactivated when its countdown runs out. Activation by other
// means does not restart the countdown.
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

class AutoHide_Alpha : public engine::Component {
public:
    float hideTime = 3;
    engine::Handle<engine::ui::CanvasGroup> alpha;
    float curTime = 0;

    AutoHide_Alpha() { SetFrameHooks(true, false, false); }
    void Update() override;
    void OnShow();
    void OnHide();
    void SetHideTime(float time) { hideTime = time; }
};
