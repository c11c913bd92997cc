/*
 * Folds the enabled groups from an object up to the root into one answer: two yes/no flags and a
 * product of alphas. The three queries share a single upward walk and differ only in the callback,
 * which can end the walk early.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

namespace {
// Walks the groups from the object upward; f returns false to stop early.
template <class F>
void ForGroups(const GameObject* go, F&& f) {
    for (const GameObject* g = go; g; g = g->parentObject()) {
        bool stop = false;
        for (CanvasGroup* cg : g->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            if (!f(*cg)) return;
            // Only noted here, so the remaining groups on this object still count; the walk ends
            // before the parent.
            if (cg->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
    bool ok = true;
    ForGroups(go, [&](const CanvasGroup& g) {
        if (!g.interactable) ok = false;
        return ok;
    });
    return ok;
}

bool CanvasGroup::GroupsBlockRaycasts(const GameObject* go) {
    bool ok = true;
    ForGroups(go, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts) ok = false;
        return ok;
    });
    return ok;
}

float CanvasGroup::GroupAlpha(const GameObject* go) {
    float a = 1;
    ForGroups(go, [&](const CanvasGroup& g) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
        a *= g.alpha;
        return true;
    });
    return a;
}

}  // namespace engine::ui
