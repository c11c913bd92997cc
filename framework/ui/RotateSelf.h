#pragma once
// Turns its object about an axis of its own space at a steady rate.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Vantor {

class RotateSelf : public engine::Component {
public:
    engine::Vector3 DirVector3{0, 0, 1};
    float RoateSpeed = 0;  // degrees per second

    RotateSelf() { SetFrameHooks(true, false, false); }
    void Update() override;
};

}  // namespace Vantor
