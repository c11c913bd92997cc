/*
 * Turns a held touch into repeated clicks of the button on the same object. OnPointerDown shrinks
 * the object and starts the timer, Update advances it and calls onBtnClick, and ResetPointState
 * ends the hold.
 */
#include "framework/ui/ButtonClick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
// See ComButton: summed frame times fall a hair short of the interval.
constexpr float kTimerSlack = 1e-4f;
}  // namespace

engine::ui::Button* ButtonClick::Btn() {
    if (!button) button = engine::Handle<engine::ui::Button>(gameObject()->GetComponent<engine::ui::Button>());
    return button.get();
}

void ButtonClick::Start() {
    Btn();
    engine::Handle<ButtonClick> self(this);
    // Captures a handle instead of this, so a copy of the callback that outlives the component
    // does nothing.
    onBtnClick = [self] {
        if (!self) return;
        if (auto* b = self->button.get(); b && b->interactable()) b->onClick().Invoke();
    };
}

void ButtonClick::ResetPointState() {
    isPressed = false;
    TimeScale = 0;
    transform()->setLocalScale(TranScalingOriginal);
}

void ButtonClick::OnPointerDown(engine::ui::PointerEventData&) {
    auto* b = Btn();
    if (!b || !b->interactable()) return;
    isPressed = true;
    // Starting below zero lengthens the first wait: -0.3 up to the interval of 0.1 is 0.4 s, while
    // later clicks count from 0.
    TimeScale = -0.3f;
    transform()->setLocalScale(TranScalingExpect);
}

void ButtonClick::Update() {
    if (!isPressed) return;
    auto* b = Btn();
    if (!b || !b->interactable()) {
        ResetPointState();
        return;
    }
    TimeScale += engine::Time::deltaTime();
    if (TimeScale >= TimeInterval - kTimerSlack) {
        if (onBtnClick) onBtnClick();
        TimeScale = 0;
    }
}
