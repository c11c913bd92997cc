/*
 * Turns the elapsed fraction of a tween into eased progress by one formula per curve, with guards
 * pinning both ends.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine::tween {

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // NaN reads as the start
    if (t >= 1) return 1;
    constexpr float kPi = 3.14159265358979f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::Unset:
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InOutQuad: {
            float u = t * 2;
            if (u < 1) return 0.5f * u * u;
            u -= 1;
            // Second half: t = 0.75 gives u = 0.5 and a result of 0.875.
            return -0.5f * (u * (u - 2) - 1);
        }
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        // At t = 1 this would give about 0.999; the guard above returns 1 instead.
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    }
    return t;
}

}  // namespace engine::tween
