#pragma once
// Easing curves: progress (0 at the start, 1 at the end) at a fraction t of a duration.
namespace engine::tween {

enum class Ease { Unset, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, OutBack, InOutSine, OutExpo };

// What a single tween uses when none is set; sequences default to Linear.
constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1]; every curve gives exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
