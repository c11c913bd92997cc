#pragma once
// Deactivates its object hideTime seconds after each activation.
#include "engine/core/Component.h"

class AutoHide : public engine::Component {
public:
    float hideTime = 1;
    float curTime = 0;

    AutoHide() { SetFrameHooks(true, false, false); }
    void OnEnable() override { curTime = hideTime; }
    void Update() override;
    void OnShow();
    void OnHide();
    void SetHideTime(float time) { hideTime = time; }
};
