/*
 * Turns a screen point into a ray, meets it with the rectangle's plane and converts the meeting
 * point to local coordinates; the rectangle's own edges are not tested, so points outside it
 * succeed too.
 */
#include "engine/world/ScreenToRect.h"

#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/Geometry.h"

namespace engine {

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
    localPoint = {0, 0};
    if (!rect) return false;
    Ray ray = camera ? camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0})
                     : Ray({screenPoint.x, screenPoint.y, -100}, Vector3::Forward());
    Plane plane(rect->rotation() * Vector3{0, 0, -1}, rect->position());
    float enter = 0;
    // A plane behind the ray's origin still counts: only a parallel ray cannot project.
    if (!plane.Raycast(ray, enter) && enter == 0) return false;
    // For a plane behind the origin enter is negative, and GetPoint then steps backwards along the
    // ray.
    Vector3 local = rect->InverseTransformPoint(ray.GetPoint(enter));
    localPoint = {local.x, local.y};
    return true;
}

}  // namespace engine
