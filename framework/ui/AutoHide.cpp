/*
 * Counts curTime down each frame and deactivates the object at zero; OnShow refills the countdown
 * and OnHide empties it.
 */
#include "framework/ui/AutoHide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void AutoHide::Update() {
    curTime -= engine::Time::deltaTime();
    if (curTime <= 0) gameObject()->SetActive(false);
}

void AutoHide::OnShow() {
    gameObject()->SetActive(true);
    curTime = hideTime;
}

void AutoHide::OnHide() {
    curTime = 0;
    gameObject()->SetActive(false);
}
