#pragma once
// Stand-in for the platform's pan-and-zoom camera controller: keeps its settings and records
// the pans and zooms asked of it. A pan moves the camera so that the ground under the finger
// follows it one to one; with bounds set, the ground at the view's centre stays inside them
// after every pan and zoom.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TouchCameraController : public Component {
public:
    TouchCameraController() { SetFrameHooks(false, false, false); }

    float autoScrollDamping = 300;  // how strongly coasting after a swipe is damped
    float zoomMin = 3, zoomMax = 20;
    // Where the view's centre may be on the ground (world x and z), when bounded.
    bool bounded = false;
    Vector2 boundsMin, boundsMax;
    float groundY = 0;

    // Ignored while panning is off (a camera glide or the tutorial holds the view).
    void Pan(Vector2 screenDelta);
    void Zoom(float amount);
    // The zoom is the orthographic size of the camera on the same object.
    void SetZoom(float size);
    float GetZoom() const;
    bool canPan = true;
    // Moves the camera back so the view's centre lies within the bounds (when bounded).
    void KeepInBounds();

    std::vector<Vector2> pans;
    std::vector<float> zooms;
};

}  // namespace engine
