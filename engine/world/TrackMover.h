#pragma once
// Moves its object at a constant speed along a polyline track given in the parent's space
// (escalator steps, conveyor items). `phase` (0..1) is where along the track it starts; with
// `loop` it starts over at the first point on reaching the last, otherwise it stops there.
// Scaled game time, like every other mover.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TrackMover : public Component {
public:
    TrackMover() { SetFrameHooks(true, false, false); }

    std::vector<Vector3> points;  // at least two
    float speed = 1;              // units per second along the track
    float phase = 0;              // start, as a share of the length
    bool loop = true;
    bool playing = true;

    void Awake() override;
    void Update() override;

    float Length() const;
    // The distance travelled along the track (0 .. Length()).
    float Distance() const { return distance_; }
    // Puts the object at `d` along the track (wrapped when looping, clamped otherwise).
    void SetDistance(float d);
    // The local position at distance `d` along the track (clamped).
    Vector3 PointAt(float d) const;
    // Moves on by `seconds` of travel.
    void Advance(float seconds);

    static void Register();

private:
    float distance_ = 0;
};

}  // namespace engine
