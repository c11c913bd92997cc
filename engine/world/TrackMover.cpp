/*
 * Moves an object along a polyline by one number, the distance travelled. Awake and Advance both
 * go through SetDistance, which brings the distance into range and then places the object, so the
 * two stay in step.
 */
#include "engine/world/TrackMover.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

float TrackMover::Length() const {
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
    return total;
}

// Uses up whole segments until the rest fits in one. For points (0,0,0), (3,0,0), (3,4,0) and d =
// 5, the first takes 3, and 2 of 4 gives (3,2,0).
Vector3 TrackMover::PointAt(float d) const {
    if (points.empty()) return transform()->localPosition();
    if (points.size() == 1 || d <= 0) return points.front();
    for (size_t i = 1; i < points.size(); ++i) {
        const float seg = Vector3::Distance(points[i - 1], points[i]);
        // Repeated points make a segment of length 0, which must not become a divisor.
        if (d <= seg && seg > 0) return Vector3::Lerp(points[i - 1], points[i], d / seg);
        d -= seg;
    }
    return points.back();
}

void TrackMover::SetDistance(float d) {
    const float len = Length();
    if (len <= 0 || !std::isfinite(d)) {
        distance_ = 0;
    } else if (loop) {
        // fmod keeps the sign of d: with length 10, -3 stays -3 and becomes 7 below.
        distance_ = std::fmod(d, len);
        if (distance_ < 0) distance_ += len;
    } else {
        distance_ = d < 0 ? 0 : (d > len ? len : d);
    }
    transform()->setLocalPosition(PointAt(distance_));
}

void TrackMover::Awake() { SetDistance(phase * Length()); }

void TrackMover::Advance(float seconds) {
    if (!playing || points.size() < 2) return;
    SetDistance(distance_ + speed * seconds);
}

void TrackMover::Update() { Advance(Time::deltaTime()); }

void TrackMover::Register() {
    ComponentRegistry::Get()
        .Register<TrackMover>("TrackMover")
        .Field("points", &TrackMover::points)
        .Field("speed", &TrackMover::speed)
        .Field("phase", &TrackMover::phase)
        .Field("loop", &TrackMover::loop)
        .Field("playing", &TrackMover::playing);
}

}  // namespace engine
