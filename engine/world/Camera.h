#pragma once
// A scene camera: projection settings and the conversions between world, screen and rays.
// Screen points are pixels from the bottom-left of Application's screen; z is the distance
// in front of the camera in world units.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/Geometry.h"

namespace engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    int cullingMask = -1;  // the layers drawn, one bit per layer (headless: state only)

    // The first enabled camera on an active object tagged "MainCamera", or none. Cheap: the
    // scenes are searched only when more than one camera could be it.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The ray from the near plane through the screen point (z ignored).
    Ray ScreenPointToRay(Vector3 screen) const;

private:
    Vector2 ToViewport(Vector3 screen) const;  // -1..1 on both axes
};

}  // namespace engine
