#pragma once
// Plays a random clip of its list every 5 to 9 whole seconds.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class AutoRandAnimat : public engine::Component {
public:
    std::vector<std::string> clipName;
    float randTime = 0;
    std::string lastPlayed;  // what the clip player was last asked for

    AutoRandAnimat() { SetFrameHooks(true, false, false); }
    void Start() override;
    void Update() override;

private:
    void Play(const std::string& clip);
};
