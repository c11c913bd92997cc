/*
 * Translates between the content's anchored offset and a 0 to 1 position on either axis, and lets
 * a drag move the content. Both directions scale by the hidden length, content size minus view
 * size. The setters clamp, write the offset and fire the event if it changed; a drag reuses them
 * to pull the content back into range.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

Vector2 ScrollRect::ViewSize() const {
    if (auto* v = viewport.get()) return v->rectSize();
    if (auto* rt = gameObject()->rectTransform()) return rt->rectSize();
    return {};
}

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* c = content.get();
    if (!c) return 0;
    float hidden = c->rectSize().y - ViewSize().y;
    float y = c->anchoredPosition().y;
    // Content that fits has no range to divide by, so the answer is one of the two ends.
    // Otherwise, with content 500 high, a view of 200 and y at 75, the result is 1 - 75 / 300 =
    // 0.75.
    if (hidden <= 0) return y > 0 ? 0.0f : 1.0f;
    return 1 - y / hidden;
}

void ScrollRect::setVerticalNormalizedPosition(float v) {
    RectTransform* c = content.get();
    if (!c) return;
    float hidden = c->rectSize().y - ViewSize().y;
    if (hidden < 0) hidden = 0;
    Vector2 p = c->anchoredPosition();
    float y = (1 - Clamp01(v)) * hidden;
    if (y == p.y) return;
    c->setAnchoredPosition({p.x, y});
    onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::horizontalNormalizedPosition() const {
    RectTransform* c = content.get();
    if (!c) return 0;
    float hidden = c->rectSize().x - ViewSize().x;
    // Scrolling right moves the content left, so its offset is negated to get a positive distance.
    float x = -c->anchoredPosition().x;
    if (hidden <= 0) return x > 0 ? 1.0f : 0.0f;
    return x / hidden;
}

void ScrollRect::setHorizontalNormalizedPosition(float v) {
    RectTransform* c = content.get();
    if (!c) return;
    float hidden = c->rectSize().x - ViewSize().x;
    if (hidden < 0) hidden = 0;
    Vector2 p = c->anchoredPosition();
    float x = -Clamp01(v) * hidden;
    if (x == p.x) return;
    c->setAnchoredPosition({x, p.y});
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::DragBy(Vector2 screenDelta) {
    RectTransform* c = content.get();
    if (!c) return;
    float scale = 1;
    if (auto* canvas = gameObject()->GetComponentInParent<Canvas>()) scale = canvas->scaleFactor();
    if (scale <= 0) scale = 1;
    Vector2 p = c->anchoredPosition();
    if (horizontal) p.x += screenDelta.x / scale;
    if (vertical) p.y += screenDelta.y / scale;
    c->setAnchoredPosition(p);
    // Elastic is held to the range just as Clamped is.
    if (movementType != MovementType::Unrestricted) {
        const Vector2 n = normalizedPosition();
        setNormalizedPosition({Clamp01(n.x), Clamp01(n.y)});
    }
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::setNormalizedPosition(Vector2 v) {
    setHorizontalNormalizedPosition(v.x);
    setVerticalNormalizedPosition(v.y);
}

}  // namespace engine::ui
