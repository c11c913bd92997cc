/*
 * Keeps the requested animator state or clip together with a bounded history of requests, dropping
 * the oldest entry once there are more than kPlayedKept.
 */
#include "engine/world/Animation.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    currentState = state;
    played.push_back(state);
    if (played.size() > kPlayedKept) played.erase(played.begin());
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
}

bool Animation::Play(const std::string& clip) {
    // An empty name is refused even when clips is empty. A refusal leaves current, played and
    // playing_ as they were.
    if (clip.empty() || (!clips.empty() && std::find(clips.begin(), clips.end(), clip) == clips.end())) {
        Log::Warning("animation: no clip \"" + clip + "\" on " + name());
        return false;
    }
    current = clip;
    played.push_back(clip);
    if (played.size() > kPlayedKept) played.erase(played.begin());
    playing_ = true;
    return true;
}

}  // namespace engine
