#pragma once
// Hit-testing of the UI in screen space, and the pointer-over-UI test the world taps use.
// Pointers are injected (tests, the console); a pointer is over the UI when an active raycast
// target of a screen-space canvas, not shut off by a canvas group, contains its position.
// Rectangles follow the rect-transform chain up to the root canvas (rotation is ignored).
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace engine::ui {

class Graphic;

struct ScreenRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool Contains(Vector2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    Vector2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
    Vector2 size() const { return {xMax - xMin, yMax - yMin}; }
};

class EventSystem {
public:
    // Places pointer fingerId (-1 is the mouse) at a screen position, until released.
    static void SetPointer(int fingerId, Vector2 screenPosition);
    static void ReleasePointer(int fingerId);
    static void ClearPointers();
    static std::optional<Vector2> PointerPosition(int fingerId);

    // True when that pointer is down over a raycast target.
    static bool IsPointerOverGameObject(int fingerId = -1);

    // The raycast targets at a screen point, topmost first (canvas sorting, then draw order).
    static std::vector<GameObject*> RaycastAll(Vector2 screenPosition);
    // The element's rectangle in screen pixels; none when it is not under a screen-space canvas.
    static std::optional<ScreenRect> GetScreenRect(const RectTransform* rect);
    // A screen point in the local space of `rect` (relative to its pivot), as a drag handler
    // places what it drags; none when the rect is not under a screen-space canvas or is
    // scaled to nothing.
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPosition);
    // The world position (for Transform::setPosition or a move tween) that draws the centre of
    // `rect` at a screen point, whatever the anchors and pivots of it and its parents; none when
    // it is not under a screen-space canvas or its parent is scaled to nothing.
    static std::optional<Vector3> PositionForCentreAt(const RectTransform* rect, Vector2 screenPosition);
    // Active, enabled, raycastTarget set, and every canvas group above lets raycasts through.
    // Whether a screen point shows through the viewport of every scroll view above `go` (a
    // scroll view's content is drawn clipped to its viewport, or to its own rectangle without
    // one): outside, the content is neither seen nor hit.
    static bool ShowsThrough(GameObject* go, Vector2 pos);
    static bool IsRaycastTarget(const Graphic* g);
};

}  // namespace engine::ui
