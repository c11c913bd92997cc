#pragma once
// Where an escalator ride ends: the mover releases a rider once its position passes the
// escalator's threshold (chapter 1: escalator 0 x > 35 upstairs, 1 x < 23.5 and 2 x > -24
// downstairs; chapter 2: 0 z < -13 upstairs, 1 z > -6 downstairs). The layouts are authored to
// these numbers and the layout validator checks every escalator track crosses its own.
#include <optional>

#include "engine/core/Math.h"

struct LiftThreshold {
    char axis;        // 'x' or 'z'
    bool greater;     // released when the coordinate is above (true) or below (false) the value
    float value;
    bool toUpstairs;  // the ride ends on the upper floor
    bool Released(engine::Vector3 p) const {
        const float c = axis == 'x' ? p.x : p.z;
        return greater ? c > value : c < value;
    }
};

inline std::optional<LiftThreshold> LiftThresholdFor(int chapter, int index) {
    if (chapter == 1) {
        if (index == 0) return LiftThreshold{'x', true, 35.0f, true};
        if (index == 1) return LiftThreshold{'x', false, 23.5f, false};
        if (index == 2) return LiftThreshold{'x', true, -24.0f, false};
    } else if (chapter == 2) {
        if (index == 0) return LiftThreshold{'z', false, -13.0f, true};
        if (index == 1) return LiftThreshold{'z', true, -6.0f, false};
    }
    return std::nullopt;
}
