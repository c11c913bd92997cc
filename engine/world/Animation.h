#pragma once
// Stand-ins for the animation players: they hold no clips, only record what they were asked.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The named-state animator.
class Animator : public Component {
public:
    Animator() { SetFrameHooks(false, false, false); }

    void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
    void CrossFade(const std::string& state, float duration) { Play(state); }
    void SetTrigger(const std::string& name) { triggers.push_back(name); }
    void SetBool(const std::string& name, bool v) { bools[name] = v; }
    void SetInteger(const std::string& name, int v) { ints[name] = v; }
    void SetFloat(const std::string& name, float v) { floats[name] = v; }
    bool GetBool(const std::string& name) const;

    float speed = 1;
    std::string currentState;
    std::vector<std::string> played;  // the states asked for, in order (the last kPlayedKept)
    static constexpr size_t kPlayedKept = 64;
    std::vector<std::string> triggers;
    std::map<std::string, bool> bools;
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
};

// The clip player that plays clips by name.
class Animation : public Component {
public:
    Animation() { SetFrameHooks(false, false, false); }

    bool Play(const std::string& clip);
    bool Play() { return Play(defaultClip); }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    bool IsPlaying(const std::string& clip) const { return playing_ && current == clip; }

    std::string defaultClip;
    std::vector<std::string> clips;  // known clip names; empty accepts any name
    std::string current;
    std::vector<std::string> played;  // the last kPlayedKept clips played, in order
    static constexpr size_t kPlayedKept = 64;

private:
    bool playing_ = false;
};

}  // namespace engine
