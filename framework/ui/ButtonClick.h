/*
 * Holds the state of a button that clicks repeatedly while held down. Pointer events set and clear
 * isPressed, and Update does the timing.
 */
#pragma once
// Press-and-hold button: shrinks while held and repeats its click every TimeInterval, starting
// 0.4 s after the touch with the initial values.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

class ButtonClick : public engine::Component,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerUpHandler,
                    public engine::ui::IPointerClickHandler {
public:
    bool isPressed = false;
    float TimeInterval = 0.1f;
    // Seconds counted towards the next click; negative just after a touch.
    float TimeScale = 0;
    engine::Vector3 TranScalingOriginal{1, 1, 1};
    engine::Vector3 TranScalingExpect{0.85f, 0.85f, 1};
    // Start overwrites whatever was assigned before it, so a replacement has to be set afterwards.
    std::function<void()> onBtnClick;
    engine::Handle<engine::ui::Button> button;

    ButtonClick() { SetFrameHooks(true, false, false); }
    void Start() override;
    // A hold cut short by disabling the object may never see its pointer-up, so enabling clears it
    // and restores the scale.
    void OnEnable() override { ResetPointState(); }
    void Update() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override { ResetPointState(); }
    void OnPointerClick(engine::ui::PointerEventData& e) override {}
    void PlayClickAnim() {}
    void ResetPointState();

private:
    engine::ui::Button* Btn();
};
