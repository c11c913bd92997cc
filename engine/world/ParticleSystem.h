#pragma once
// Stand-in for a particle effect: only whether it plays, and how often it was started.
#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Component {
public:
    ParticleSystem() { SetFrameHooks(false, false, false); }

    bool playOnAwake = true;
    void Play() {
        playing_ = true;
        ++playCount;
    }
    void Stop() { playing_ = false; }
    void Clear() {}
    bool isPlaying() const { return playing_; }
    int playCount = 0;

    void OnEnable() override {
        if (playOnAwake) Play();
    }
    void OnDisable() override { playing_ = false; }

private:
    bool playing_ = false;
};

}  // namespace engine
