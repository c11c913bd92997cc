#include "engine/ui/SkeletonGraphic.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine::ui {

const SkeletonAnimationInfo* SkeletonDataAsset::FindAnimation(const std::string& n) const {
    for (auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

std::shared_ptr<TrackEntry> AnimationState::Make(int track, const std::string& name, bool loop) {
    auto e = std::make_shared<TrackEntry>();
    e->trackIndex = track;
    e->animationName = name;
    e->loop = loop;
    if (data_) {
        const SkeletonAnimationInfo* a = data_->FindAnimation(name);
        if (!a) {
            Log::Error("Animation not found: " + name + " (skeleton " + data_->name + " on " + owner_ + ")");
            return nullptr;
        }
        e->duration = a->duration;
    }
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    history_.push_back({track, name, loop, false});
    auto e = Make(track, name, loop);
    if (!e) return nullptr;
    tracks_[track] = e;
    queued_[track].clear();
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    history_.push_back({track, name, loop, true});
    auto e = Make(track, name, loop);
    if (!e) return nullptr;
    e->delay = delay;
    if (!tracks_[track]) tracks_[track] = e;
    else queued_[track].push_back(e);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second;
}

void AnimationState::ClearTrack(int track) {
    tracks_.erase(track);
    queued_.erase(track);
}

void AnimationState::ClearTracks() {
    tracks_.clear();
    queued_.clear();
}

void AnimationState::Update(float dt) {
    auto tracks = tracks_;
    for (auto& [index, e] : tracks) {
        if (!e) continue;
        float before = e->trackTime;
        e->trackTime += dt * timeScale * e->timeScale;
        if (e->duration <= 0) continue;
        if (data_ && e->Event)
            if (const SkeletonAnimationInfo* a = data_->FindAnimation(e->animationName))
                for (auto& [t, ev] : a->events) {
                    float lb = e->loop ? std::fmod(before, e->duration) : before;
                    float la = e->loop ? std::fmod(e->trackTime, e->duration) : e->trackTime;
                    bool crossed = la >= lb ? (t > lb && t <= la) : (t > lb || t <= la);
                    if (crossed) e->Event(*e, ev);
                }
        if (e->trackTime >= e->duration && (e->loop || !e->completeFired_)) {
            e->completeFired_ = true;
            if (e->Complete) e->Complete(*e);
            if (e->loop) e->completeFired_ = false;
            auto q = queued_.find(index);
            if (q != queued_.end() && !q->second.empty() && tracks_[index] == e) {
                tracks_[index] = q->second.front();
                q->second.erase(q->second.begin());
            }
        }
    }
}

void SkeletonGraphic::Initialize(bool overwrite) {
    if (valid_ && !overwrite) return;
    ++initializeCount_;
    state_.data_ = skeletonDataAsset;
    state_.owner_ = gameObject() ? gameObject()->name() : std::string();
    state_.ClearTracks();
    valid_ = static_cast<bool>(skeletonDataAsset);
    if (valid_ && !startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonGraphic::Update() {
    float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    state_.Update(dt * timeScale);
}

}  // namespace engine::ui
