#pragma once
// A clip player that really moves its objects: each clip keys local positions and local euler
// angles of transforms below the player, and the player samples its clips every frame (scaled
// game time) and writes the blended pose. Each clip has a state with its speed, time and length;
// a state's time runs at its speed and holds at either end, so a clip played backwards from its
// length ends on its first pose and stays there. CrossFade fades the named clip in over the
// fade time (0.3 s by default) while every other clip fades out and stops.
// Kinematic bodies on the animated objects follow the pose at the next physics step.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;

struct ClipCurve {
    enum class Property { LocalPositionX, LocalPositionY, LocalPositionZ, LocalEulerX, LocalEulerY, LocalEulerZ };
    std::string path;  // below the player's object ("" for the object itself)
    Property property = Property::LocalEulerX;
    std::vector<std::pair<float, float>> keys;  // (time, value), by time; linear between keys
    float Sample(float time) const;
    static bool ParseProperty(const std::string& text, Property& out);
};

struct AnimationClip {
    std::string name;
    float length = 0;
    std::vector<ClipCurve> curves;
};

struct ClipState {
    std::string name;
    float length = 0;
    float speed = 1;
    float time = 0;
    float weight = 0;
    bool enabled = false;  // playing (possibly fading out)
    float targetWeight = 0;
    float fadeRate = 0;  // weight per second towards the target
};

class ClipPlayer : public Component {
public:
    static constexpr float kDefaultFade = 0.3f;

    ClipPlayer() { SetFrameHooks(true, false, false); }

    std::vector<AnimationClip> clips;  // from the scene file

    // The state of a clip by name; none (and a warning) when the player has no such clip.
    ClipState* State(const std::string& clip);
    ClipState* operator[](const std::string& clip) { return State(clip); }
    // Plays a clip at full weight at once and stops the others.
    bool Play(const std::string& clip);
    bool CrossFade(const std::string& clip, float fadeLength = kDefaultFade);
    bool IsPlaying(const std::string& clip) const;
    // Every Play and CrossFade asked for, in order (for tests and the console).
    std::vector<std::string> played;

    void Update() override;
    // Writes the pose of the current states now (Update does it every frame).
    void Sample();

private:
    struct Target {
        std::string path;
        Handle<Transform> transform;
        Vector3 basePosition, baseEuler;  // the authored pose; curves replace single components
        bool resolved = false;
    };
    void EnsureStates();
    Target* TargetFor(const std::string& path);
    std::vector<ClipState> states_;
    std::deque<Target> targets_;  // a deque keeps pointers to its entries valid
};

// Makes "ClipPlayer" placeable in scene files ("clips": [{name, length, curves: [{path, property, keys}]}]).
void RegisterClipPlayer();

}  // namespace engine
