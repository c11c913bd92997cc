/*
 * Reads animation names, durations, timed events and skins from JSON, then plays animations by
 * advancing clocks and calling back. The graphic's Update passes scaled frame time to its
 * AnimationState, which moves the current entry of every track, reports crossed events and
 * completion, and then brings in the next queued entry. Initialize must hand the data over before
 * names can be checked against it; without data any name is accepted.
 */
#include "engine/ui/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine::ui {

const SkeletonAnimationInfo* SkeletonDataAsset::FindAnimation(const std::string& n) const {
    for (auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

namespace {
// The latest "time" of any key below v.
float LatestKeyTime(const nlohmann::json& v) {
    // Stays 0 when no numeric "time" is found, and FromJson then keeps the default duration.
    float latest = 0;
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it.key() == "time" && it->is_number()) latest = std::max(latest, it->get<float>());
            else latest = std::max(latest, LatestKeyTime(*it));
        }
    } else if (v.is_array()) {
        for (const auto& e : v) latest = std::max(latest, LatestKeyTime(e));
    }
    return latest;
}
}  // namespace

std::shared_ptr<SkeletonDataAsset> SkeletonDataAsset::FromJson(const std::string& name, const std::string& json) {
    // The false argument turns parse exceptions off; bad text comes back as a discarded value,
    // which is tested next.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Skeleton data " + name + " is not a JSON object");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonDataAsset>();
    data->name = name;
    if (auto anims = doc.find("animations"); anims != doc.end() && anims->is_object()) {
        for (auto it = anims->begin(); it != anims->end(); ++it) {
            SkeletonAnimationInfo info;
            info.name = it.key();
            const float latest = LatestKeyTime(*it);
            if (latest > 0) info.duration = latest;
            if (auto ev = it->find("events"); it->is_object() && ev != it->end() && ev->is_array()) {
                for (const auto& e : *ev) {
                    if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) continue;
                    // An event without a numeric time is placed at 0.
                    const float t = e.contains("time") && e["time"].is_number() ? e["time"].get<float>() : 0.0f;
                    info.events.emplace_back(t, e["name"].get<std::string>());
                }
            }
            data->animations.push_back(std::move(info));
        }
    }
    if (auto skins = doc.find("skins"); skins != doc.end()) {
        if (skins->is_array()) {
            for (const auto& sk : *skins)
                if (sk.is_object() && sk.contains("name") && sk["name"].is_string())
                    data->skins.push_back(sk["name"].get<std::string>());
        } else if (skins->is_object()) {
            for (auto it = skins->begin(); it != skins->end(); ++it) data->skins.push_back(it.key());
        }
    }
    return data;
}

// Builds an entry without putting it on a track. With data, an unknown name is logged and gives
// null; without data the entry keeps duration 0, so Update moves its clock but never completes it.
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
    // Recorded before the name is checked, so the history also holds requests that failed.
    history_.push_back({track, name, loop, false});
    auto e = Make(track, name, loop);
    if (!e) return nullptr;
    // Reached only with a valid entry: an unknown name leaves the current animation and its queue
    // as they were.
    tracks_[track] = e;
    queued_[track].clear();
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    history_.push_back({track, name, loop, true});
    auto e = Make(track, name, loop);
    if (!e) return nullptr;
    e->delay = delay;
    // An idle track starts the entry at once; otherwise it waits behind those already queued.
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
    // Callbacks may set or clear tracks, which would upset a loop over tracks_ itself. The copy
    // also shares ownership, so an entry outlives its removal during its own callback. An entry
    // promoted from the queue first advances on the next Update.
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
                    // The lower bound is exclusive and the upper inclusive, so an event on the
                    // border of two steps fires once. When a loop wraps, the span is in two parts:
                    // with duration 2, a step from 1.9 to 2.1 gives lb 1.9 and la 0.1, and events
                    // at 1.95 and 0.05 both count.
                    bool crossed = la >= lb ? (t > lb && t <= la) : (t > lb || t <= la);
                    if (crossed) e->Event(*e, ev);
                }
        // For an entry that doesn't loop, completeFired_ keeps Complete to a single call although
        // the clock runs on.
        if (e->trackTime >= e->duration && (e->loop || !e->completeFired_)) {
            e->completeFired_ = true;
            if (e->Complete) e->Complete(*e);
            if (e->loop) e->completeFired_ = false;
            auto q = queued_.find(index);
            // Complete has already run and may have put another animation on the track; the queue
            // moves up only if this entry is still the current one.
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
    // The data goes in before SetAnimation, which looks the starting name up in it. Tracks are
    // cleared on a rebuild, but the history is kept.
    state_.data_ = skeletonDataAsset;
    state_.owner_ = gameObject() ? gameObject()->name() : std::string();
    state_.ClearTracks();
    valid_ = static_cast<bool>(skeletonDataAsset);
    if (valid_ && !startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonGraphic::Update() {
    float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Three speeds multiply: this graphic's, the state's and the entry's. At 0.5, 2 and 3 a frame
    // of 0.1 s moves the entry by 0.3 s.
    state_.Update(dt * timeScale);
}

}  // namespace engine::ui
