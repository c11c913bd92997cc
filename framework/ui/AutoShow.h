#pragma once
// Makes its canvas group transparent on OnHide and opaque again hideTime seconds later.
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

class AutoShow : public engine::Component {
public:
    float hideTime = 1;
    engine::Handle<engine::ui::CanvasGroup> uiAlpha;
    float curTime = 0;

    AutoShow() { SetFrameHooks(true, false, false); }
    void Update() override;
    void OnShow();
    void OnHide();
    void SetShowTime(float time) { hideTime = time; }

private:
    engine::ui::CanvasGroup* Group();
};
