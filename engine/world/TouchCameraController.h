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

    void Pan(Vector2 screenDelta);
    void Zoom(float amount);

    std::vector<Vector2> pans;
    std::vector<float> zooms;
};

}  // namespace engine
