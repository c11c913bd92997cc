/*
 * Reads keyed clips from scene data and blends the enabled ones into one pose per animated object.
 * Play and CrossFade only set flags, weights and fade rates on the states; Update moves times and
 * weights on, then Sample mixes the curves by weight and writes the transforms. states_ runs
 * parallel to clips by index, so State, Update and Sample call EnsureStates first. TargetFor
 * remembers an object's pose from its first lookup, and that pose fills in the components that no
 * playing clip keys.
 */
#include "engine/world/ClipPlayer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr int kProperties = 6;

float& Component3(Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Stops at the first bad entry with err set; the clips read before it stay in out. A clip without
// "curves" is accepted, a curve without keys is not.
bool ReadClips(const nlohmann::json& v, std::vector<AnimationClip>& out, std::string& err) {
    if (!v.is_array()) {
        err = "expected a list of clips";
        return false;
    }
    out.clear();
    for (auto& c : v) {
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string() || !c.contains("length") ||
            !c["length"].is_number()) {
            err = "a clip needs a \"name\" and a \"length\"";
            return false;
        }
        AnimationClip clip;
        clip.name = c["name"].get<std::string>();
        clip.length = std::max(0.0f, c["length"].get<float>());
        for (auto& k : c.value("curves", nlohmann::json::array())) {
            ClipCurve curve;
            if (!k.is_object() || !k.contains("property") || !k["property"].is_string() ||
                !ClipCurve::ParseProperty(k["property"].get<std::string>(), curve.property)) {
                err = "clip '" + clip.name + "': a curve needs a known \"property\"";
                return false;
            }
            curve.path = k.value("path", std::string());
            for (auto& key : k.value("keys", nlohmann::json::array())) {
                if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) {
                    err = "clip '" + clip.name + "': a key is [time, value]";
                    return false;
                }
                curve.keys.emplace_back(key[0].get<float>(), key[1].get<float>());
            }
            if (curve.keys.empty()) {
                err = "clip '" + clip.name + "': a curve has no keys";
                return false;
            }
            // ClipCurve::Sample needs the keys in time order. The stable sort keeps keys of equal
            // time in file order, so (1, 5) followed by (1, 9) makes a jump from 5 to 9 at time 1.
            std::stable_sort(curve.keys.begin(), curve.keys.end(),
                             [](auto& a, auto& b) { return a.first < b.first; });
            clip.curves.push_back(std::move(curve));
        }
        out.push_back(std::move(clip));
    }
    return true;
}
}  // namespace

// Holds the first value before the first key and the last value after the last key. Between keys
// (0, 0) and (2, 10), time 0.5 gives 0 + 10 * 0.5 / 2 = 2.5.
float ClipCurve::Sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().first) return keys.front().second;
    if (time >= keys.back().first) return keys.back().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].first) {
            const auto& [t0, v0] = keys[i - 1];
            const auto& [t1, v1] = keys[i];
            float span = t1 - t0;
            return span > 0 ? v0 + (v1 - v0) * (time - t0) / span : v1;
        }
    }
    return keys.back().second;
}

bool ClipCurve::ParseProperty(const std::string& text, Property& out) {
    // The order must match Property, since the index is cast to it. ClipPlayer::Sample also relies
    // on positions being 0 to 2 and angles 3 to 5.
    static const char* names[kProperties] = {"localPosition.x",    "localPosition.y",    "localPosition.z",
                                             "localEulerAngles.x", "localEulerAngles.y", "localEulerAngles.z"};
    for (int i = 0; i < kProperties; ++i)
        if (text == names[i]) {
            out = static_cast<Property>(i);
            return true;
        }
    return false;
}

// Rebuilds when the number of clips differs. A rebuild resets times, speeds and weights and
// invalidates the pointers that State has handed out.
void ClipPlayer::EnsureStates() {
    if (states_.size() == clips.size()) return;
    states_.clear();
    for (auto& c : clips) {
        ClipState s;
        s.name = c.name;
        s.length = c.length;
        states_.push_back(s);
    }
}

ClipState* ClipPlayer::State(const std::string& clip) {
    EnsureStates();
    for (auto& s : states_)
        if (s.name == clip) return &s;
    Log::Warning("animation: no clip \"" + clip + "\" on " + name());
    return nullptr;
}

// Leaves the state's time alone: a clip that has reached its end holds that pose until the caller
// moves its time or reverses its speed.
bool ClipPlayer::Play(const std::string& clip) {
    ClipState* s = State(clip);
    if (!s) return false;
    played.push_back(clip);
    for (auto& o : states_) {
        o.enabled = false;
        o.weight = o.targetWeight = 0;
    }
    s->enabled = true;
    s->weight = s->targetWeight = 1;
    return true;
}

bool ClipPlayer::CrossFade(const std::string& clip, float fadeLength) {
    ClipState* s = State(clip);
    if (!s) return false;
    played.push_back(clip);
    // A fade of 0.3 s gives about 3.33 weight per second. A rate of 0 would never move a weight,
    // so for a fade length of 0 or less the weights are set at once below.
    const float rate = fadeLength > 0 ? 1.0f / fadeLength : 0.0f;
    for (auto& o : states_) {
        if (&o == s) continue;
        o.targetWeight = 0;
        o.fadeRate = rate;
        if (rate == 0) {
            o.weight = 0;
            o.enabled = false;
        }
    }
    s->enabled = true;
    s->targetWeight = 1;
    s->fadeRate = rate;
    if (rate == 0) s->weight = 1;
    return true;
}

bool ClipPlayer::IsPlaying(const std::string& clip) const {
    for (auto& s : states_)
        if (s.name == clip) return s.enabled;
    return false;
}

void ClipPlayer::Update() {
    EnsureStates();
    const float dt = Time::deltaTime();
    for (auto& s : states_) {
        if (!s.enabled) continue;
        s.time = Clamp(s.time + s.speed * dt, 0.0f, s.length);
        if (s.weight < s.targetWeight) s.weight = std::min(s.targetWeight, s.weight + s.fadeRate * dt);
        else if (s.weight > s.targetWeight) s.weight = std::max(s.targetWeight, s.weight - s.fadeRate * dt);
        // A clip is switched off here only once its fade-out is done; one that has run to its end
        // stays enabled and keeps holding its pose.
        if (s.targetWeight == 0 && s.weight <= 0) s.enabled = false;
    }
    Sample();
}

ClipPlayer::Target* ClipPlayer::TargetFor(const std::string& path) {
    // A failed lookup is stored as well, so a missing object is warned about once and not searched
    // for again every frame.
    for (auto& t : targets_)
        if (t.path == path) return t.transform ? &t : nullptr;
    Target t;
    t.path = path;
    Transform* tr = path.empty() ? transform() : transform()->Find(path);
    if (!tr) Log::Warning("animation: " + name() + " has no object \"" + path + "\" to animate");
    t.transform = Handle<Transform>(tr);
    if (tr) {
        t.basePosition = tr->localPosition();
        t.baseEuler = tr->localEulerAngles();
    }
    targets_.push_back(t);
    return tr ? &targets_.back() : nullptr;
}

void ClipPlayer::Sample() {
    EnsureStates();
    // Blended value of every animated property: the weighted mean over the playing clips.
    struct Accum {
        Target* target;
        float sum[kProperties] = {};
        float weight[kProperties] = {};
    };
    std::vector<Accum> acc;
    for (size_t i = 0; i < states_.size(); ++i) {
        const ClipState& s = states_[i];
        if (!s.enabled || s.weight <= 0) continue;
        for (const ClipCurve& c : clips[i].curves) {
            Target* t = TargetFor(c.path);
            if (!t) continue;
            auto it = std::find_if(acc.begin(), acc.end(), [t](const Accum& a) { return a.target == t; });
            if (it == acc.end()) {
                acc.push_back(Accum{t});
                // push_back may move the vector's storage, so the iterator has to be taken again.
                it = acc.end() - 1;
            }
            const int p = static_cast<int>(c.property);
            it->sum[p] += s.weight * c.Sample(s.time);
            it->weight[p] += s.weight;
        }
    }
    for (Accum& a : acc) {
        Transform* tr = a.target->transform.get();
        if (!tr) continue;
        Vector3 pos = a.target->basePosition, euler = a.target->baseEuler;
        bool movePos = false, turn = false;
        for (int p = 0; p < kProperties; ++p) {
            if (a.weight[p] <= 0) continue;
            // Dividing by the weight of just the clips that key this property keeps partial fades
            // at full strength: 10 at weight 0.75 and 20 at weight 0.25 give 12.5, and a lone clip
            // at weight 0.2 still gives its own value.
            const float v = a.sum[p] / a.weight[p];
            if (p < 3) {
                Component3(pos, p) = v;
                movePos = true;
            } else {
                Component3(euler, p - 3) = v;
                turn = true;
            }
        }
        if (movePos) tr->setLocalPosition(pos);
        if (turn) tr->setLocalEulerAngles(euler);
    }
}

void RegisterClipPlayer() {
    ComponentRegistry::Get().Register<ClipPlayer>("ClipPlayer").Custom(
        "clips", [](Component& c, const nlohmann::json& v, FieldContext&, std::string& err) {
            return ReadClips(v, static_cast<ClipPlayer&>(c).clips, err);
        });
}

}  // namespace engine
