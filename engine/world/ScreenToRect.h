#pragma once
// Screen points projected onto a canvas rectangle's plane. With a camera the point is cast as
// a ray through it; without one (a canvas drawn over the screen) the screen point is the
// world point.
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

// The point in the rectangle's local coordinates; false (and (0, 0)) when the point cannot
// be projected onto the rectangle's plane.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint);

}  // namespace engine
