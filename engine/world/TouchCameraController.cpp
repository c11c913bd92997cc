#include "engine/world/TouchCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace engine {

void TouchCameraController::Pan(Vector2 screenDelta) {
    if (!canPan) return;
    pans.push_back(screenDelta);
    transform()->Translate(transform()->right() * -screenDelta.x * 0.01f + transform()->up() * -screenDelta.y * 0.01f);
}

void TouchCameraController::Zoom(float amount) {
    zooms.push_back(amount);
    if (Camera* c = gameObject()->GetComponent<Camera>(); c && c->orthographic)
        c->orthographicSize = Clamp(c->orthographicSize - amount, zoomMin, zoomMax);
}

void TouchCameraController::SetZoom(float size) {
    if (Camera* c = gameObject()->GetComponent<Camera>()) c->orthographicSize = size;
}

float TouchCameraController::GetZoom() const {
    const Camera* c = gameObject()->GetComponent<Camera>();
    return c ? c->orthographicSize : 0;
}

}  // namespace engine
