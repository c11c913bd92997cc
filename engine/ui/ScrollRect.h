#pragma once
// A scroll view: a content rectangle moved inside a viewport. Headless: the normalized position
// is computed from the content's anchored position (content anchored at the top-left).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Event.h"

namespace engine::ui {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component {
public:
    ScrollRect() { SetFrameHooks(false, false, false); }

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // none: the scroll rect's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    UIEvent<Vector2> onValueChanged;

    // 1 is the top (left), 0 the bottom (right) of the content.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v);
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vector2 v);
    void StopMovement() { velocity = {0, 0}; }
    // A finger's drag of `screenDelta` pixels: the content follows it (in canvas units), held
    // inside its range unless unrestricted, and the value event fires.
    void DragBy(Vector2 screenDelta);
    Vector2 velocity{0, 0};

private:
    Vector2 ViewSize() const;
};

}  // namespace engine::ui
