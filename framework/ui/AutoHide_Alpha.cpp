/*
 * Counts down like a timer that OnShow refills, and deactivates the object at zero.
 */
#include "framework/ui/AutoHide_Alpha.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void AutoHide_Alpha::Update() {
    curTime -= engine::Time::deltaTime();
    if (curTime <= 0) gameObject()->SetActive(false);
}

void AutoHide_Alpha::OnShow() {
    if (curTime <= 0) gameObject()->SetActive(true);
    auto* g = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    // Adds a canvas group when the object lacks one, so showing needs no prior setup.
    if (!g) g = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    alpha = engine::Handle<engine::ui::CanvasGroup>(g);
    g->alpha = 1;
    curTime = hideTime;
}

void AutoHide_Alpha::OnHide() {
    curTime = 0;
    gameObject()->SetActive(false);
}
