#pragma once
// Stand-in for a UI skeletal animation: it carries the skeleton data (animation names with
// durations, skins, timed events), records every animation it is asked to play and advances
// the tracks on scaled frame time so completion and event callbacks fire.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

struct SkeletonAnimationInfo {
    std::string name;
    float duration = 1;
    std::vector<std::pair<float, std::string>> events;  // time, event name
};

struct SkeletonDataAsset {
    std::string name;
    std::vector<SkeletonAnimationInfo> animations;
    std::vector<std::string> skins;
    const SkeletonAnimationInfo* FindAnimation(const std::string& n) const;

    // From a skeleton's JSON export: the "animations" object (each one's duration is its
    // latest key time; its "events" keys become timed events) and the skin names ("skins" as
    // a list of named skins or as an object keyed by name). None, with an error naming the
    // skeleton, when the text is not a JSON object.
    static std::shared_ptr<SkeletonDataAsset> FromJson(const std::string& name, const std::string& json);
};

class TrackEntry {
public:
    int trackIndex = 0;
    std::string animationName;
    bool loop = false;
    float trackTime = 0;
    float timeScale = 1;
    float duration = 0;  // 0: unknown (no data)
    float delay = 0;
    std::function<void(TrackEntry&)> Complete;
    std::function<void(TrackEntry&, const std::string&)> Event;
    bool IsComplete() const { return duration > 0 && trackTime >= duration; }

private:
    friend class AnimationState;
    bool completeFired_ = false;
};

struct AnimationRecord {
    int track;
    std::string name;
    bool loop;
    bool added;  // queued with AddAnimation rather than set
};

class AnimationState {
public:
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    float timeScale = 1;
    const std::vector<AnimationRecord>& history() const { return history_; }
    void Update(float dt);

private:
    friend class SkeletonGraphic;
    std::shared_ptr<TrackEntry> Make(int track, const std::string& name, bool loop);
    std::shared_ptr<const SkeletonDataAsset> data_;
    std::string owner_;
    std::map<int, std::shared_ptr<TrackEntry>> tracks_;
    std::map<int, std::vector<std::shared_ptr<TrackEntry>>> queued_;
    std::vector<AnimationRecord> history_;
};

struct Skeleton {
    std::string skinName;
    void SetSkin(const std::string& s) { skinName = s; }
    void SetSlotsToSetupPose() {}
};

class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic() { SetFrameHooks(true, false, false); }

    std::shared_ptr<const SkeletonDataAsset> skeletonDataAsset;
    std::string startingAnimation;
    bool startingLoop = false;
    bool unscaledTime = false;
    float timeScale = 1;

    // Rebuilds the skeleton from the data; overwrite forces it even if already built.
    void Initialize(bool overwrite);
    bool IsValid() const { return valid_; }
    int initializeCount() const { return initializeCount_; }
    AnimationState& animationState() { return state_; }
    Skeleton& skeleton() { return skeleton_; }

    void Update() override;

private:
    AnimationState state_;
    Skeleton skeleton_;
    bool valid_ = false;
    int initializeCount_ = 0;
};

// Stand-in for a particle effect on a UI element: counts plays and stops.
class UIParticleSystem : public Component {
public:
    UIParticleSystem() { SetFrameHooks(false, false, false); }
    float simulationSpeed = 1;
    void Play() {
        ++playCount_;
        playing_ = true;
    }
    void Stop() {
        ++stopCount_;
        playing_ = false;
    }
    void Clear() {}
    bool isPlaying() const { return playing_; }
    int playCount() const { return playCount_; }
    int stopCount() const { return stopCount_; }

private:
    int playCount_ = 0, stopCount_ = 0;
    bool playing_ = false;
};

}  // namespace engine::ui
