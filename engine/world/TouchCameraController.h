#pragma once
// Stand-in for the platform's pan-and-zoom camera controller: keeps its settings and records
// the pans and zooms asked of it, moving its transform in the simplest way.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TouchCameraController : public Component {
public:
    TouchCameraController() { SetFrameHooks(false, false, false); }

    float autoScrollDamping = 300;  // how strongly coasting after a swipe is damped
    float zoomMin = 3, zoomMax = 20;

    // Ignored while panning is off (a camera glide or the tutorial holds the view).
    void Pan(Vector2 screenDelta);
    void Zoom(float amount);
    // The zoom is the orthographic size of the camera on the same object.
    void SetZoom(float size);
    float GetZoom() const;
    bool canPan = true;

    std::vector<Vector2> pans;
    std::vector<float> zooms;
};

}  // namespace engine
