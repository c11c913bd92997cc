/*
 * Rebuilds a widget tree under another object, one object per call and recursing into the
 * children. On each object the rect and the known components come first, then the caller's extra
 * hook, then the children, so the hook can rely on the copied components but not on copied
 * children.
 */
#include "engine/ui/WidgetCopy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

void CopyWidgets(GameObject* from, GameObject* to, const CopyExtra& extra) {
    if (!from || !to) return;
    // Skipped unless both objects have a rect transform.
    if (auto* a = from->rectTransform(); a && to->rectTransform()) {
        auto* b = to->rectTransform();
        b->anchorMin = a->anchorMin;
        b->anchorMax = a->anchorMax;
        b->pivot = a->pivot;
        b->sizeDelta = a->sizeDelta;
        b->setAnchoredPosition(a->anchoredPosition());
    }
    if (auto* img = from->GetComponent<Image>()) {
        auto* c = to->AddComponent<Image>();
        c->sprite = img->sprite;
        c->color = img->color;
        c->raycastTarget = img->raycastTarget;
    }
    if (auto* t = from->GetComponent<Text>()) {
        auto* c = to->AddComponent<Text>();
        c->text = t->text;
        c->fontSize = t->fontSize;
        c->color = t->color;
        c->font = t->font;
        c->alignment = t->alignment;
        c->supportRichText = t->supportRichText;
        c->raycastTarget = t->raycastTarget;
    }
    if (auto* b = from->GetComponent<Button>()) to->AddComponent<Button>()->setInteractable(b->interactable());
    if (extra) extra(from, to);
    // Walks the live child list while creating objects under `to`, so `to` must not be `from` or
    // lie below it.
    for (auto& child : from->children()) {
        GameObject* c = GameObject::Create(child->name(), to->transform(), true);
        CopyWidgets(child.get(), c, extra);
        // Switched off only after its whole subtree is copied; the top object's own active state
        // is left to the caller.
        if (!child->activeSelf()) c->SetActive(false);
    }
}

}  // namespace engine::ui
