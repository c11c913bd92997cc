/*
 * Plays the first clip at start, then a random one each time a countdown of whole seconds runs
 * out.
 */
#include "framework/ui/AutoRandAnimat.h"

#include "engine/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/Animation.h"

namespace {
float DrawWait() { return static_cast<float>(engine::Random::Range(5, 10)); }  // 5..9 inclusive
}  // namespace

void AutoRandAnimat::Play(const std::string& clip) {
    // Recorded even when the object has no Animation to play it.
    lastPlayed = clip;
    if (auto* a = gameObject()->GetComponent<engine::Animation>()) a->Play(clip);
}

void AutoRandAnimat::Start() {
    if (!clipName.empty()) Play(clipName[0]);
    randTime = DrawWait();
}

void AutoRandAnimat::Update() {
    randTime -= engine::Time::deltaTime();
    if (randTime >= 0) return;
    // The upper bound is exclusive: three clips draw 0 to 2, and the same clip may repeat.
    if (!clipName.empty()) Play(clipName[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clipName.size())))]);
    randTime = DrawWait();
}
