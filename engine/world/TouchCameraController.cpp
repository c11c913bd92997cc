/*
 * Turns finger movement and zoom amounts into changes of the camera on the same object. Pan and
 * Zoom first record the request, then apply it, and finish with KeepInBounds, which corrects the
 * position they leave.
 */
#include "engine/world/TouchCameraController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace engine {

void TouchCameraController::Pan(Vector2 screenDelta) {
    if (!canPan) return;
    pans.push_back(screenDelta);
    // World units per screen pixel on the ground: the camera's own scale.
    float k = 0.01f;
    if (const Camera* c = gameObject()->GetComponent<Camera>(); c && c->pixelHeight() > 0) {
        if (c->orthographic) {
            // The orthographic size is half the view's height: size 5 over 1000 pixels gives 0.01
            // units per pixel.
            k = 2 * c->orthographicSize / static_cast<float>(c->pixelHeight());
        } else {
            const Vector3 f = transform()->forward();
            // Distance to the ground along the view direction; a nearly level view would divide by
            // almost zero, so 10 is used instead.
            const float dist = std::fabs(f.y) > 1e-3f ? std::fabs((transform()->position().y - groundY) / f.y) : 10.0f;
            k = 2 * std::tan(c->fieldOfView * 0.5f * 3.14159265f / 180.0f) * dist / static_cast<float>(c->pixelHeight());
        }
    }
    transform()->Translate(transform()->right() * -screenDelta.x * k + transform()->up() * -screenDelta.y * k);
    KeepInBounds();
}

void TouchCameraController::Zoom(float amount) {
    zooms.push_back(amount);
    // A positive amount shrinks the size, which zooms in; with a perspective camera the request is
    // only recorded.
    if (Camera* c = gameObject()->GetComponent<Camera>(); c && c->orthographic)
        c->orthographicSize = Clamp(c->orthographicSize - amount, zoomMin, zoomMax);
    KeepInBounds();
}

void TouchCameraController::KeepInBounds() {
    if (!bounded) return;
    const Vector3 p = transform()->position(), f = transform()->forward();
    if (std::fabs(f.y) < 1e-3f) return;
    const float t = (groundY - p.y) / f.y;
    const Vector3 centre = p + f * t;
    // The bounds are 2D, so their y limits the world z.
    const Vector3 fix{Clamp(centre.x, boundsMin.x, boundsMax.x) - centre.x, 0,
                      Clamp(centre.z, boundsMin.y, boundsMax.y) - centre.z};
    if (fix.x != 0 || fix.z != 0) transform()->setPosition(p + fix);
}

void TouchCameraController::SetZoom(float size) {
    if (Camera* c = gameObject()->GetComponent<Camera>()) c->orthographicSize = size;
}

float TouchCameraController::GetZoom() const {
    const Camera* c = gameObject()->GetComponent<Camera>();
    return c ? c->orthographicSize : 0;
}

}  // namespace engine
