/*
 * Counts curTime down each frame and makes the group opaque when it runs out. OnHide starts the
 * countdown and OnShow cancels it.
 */
#include "framework/ui/AutoShow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
// Lies below the -10 limit tested in Update, so a parked timer, which goes on falling, cannot
// fire.
constexpr float kParked = -100;
}

engine::ui::CanvasGroup* AutoShow::Group() {
    if (!uiAlpha) uiAlpha = engine::Handle<engine::ui::CanvasGroup>(gameObject()->GetComponent<engine::ui::CanvasGroup>());
    return uiAlpha.get();
}

void AutoShow::Update() {
    curTime -= engine::Time::deltaTime();
    if (curTime > -10 && curTime <= 0) {
        if (auto* g = Group()) g->alpha = 1;
        curTime = kParked;
    }
}

void AutoShow::OnShow() {
    if (auto* g = Group()) g->alpha = 1;
    curTime = kParked;
}

void AutoShow::OnHide() {
    if (auto* g = Group()) g->alpha = 0;
    curTime = hideTime;
}
