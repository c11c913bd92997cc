/*
 * Plays tweens and sequences on one state machine, Advance, which the manager calls once per
 * update for the tweens it holds. A frame's delta passes through time scale, delay and loop
 * counting, then reaches the virtual Render, which sets a value or walks a timeline. A sequence
 * takes over its children by setting sequenced_, which turns their own controls and Advance into
 * no-ops; it then drives them through GotoLocal. Callbacks may kill, pause or restart the tween
 * that runs them, so killed_ and playing_ are tested again after such calls.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::tween {

namespace {
// Seconds within which a play counts as having reached its end.
constexpr double kEpsilon = 1e-6;
}  // namespace

// ---------------------------------------------------------------- Tween

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1, the endless marker the rest of the code tests for, and 0
    // becomes a single play.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    // An empty handle alone can't tell "never had a target" from "target destroyed"; TargetAlive
    // needs this flag to kill only in the second case.
    hasTarget_ = target != nullptr;
    target_ = Handle<const Object>(target);
    return *this;
}

// The delay is not included, and an endless tween reports infinity.
float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(loops_);
}

void Tween::Play() {
    // A completed tween is not replayed by this, since complete_ stays set and Advance returns on
    // it; Restart clears it.
    if (killed_ || sequenced_) return;
    playing_ = true;
}

void Tween::Rewind() {
    // Before the first play no start value has been read, so there is nothing to show. started_
    // stays set, so a replay uses the start value captured the first time.
    if (started_) Render(0, false, false);
    position_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    childCompleteFired_ = false;
    ResetCallbacks();
}

void Tween::Restart(bool includeDelay) {
    if (killed_ || sequenced_) return;
    Rewind();
    // Setting the elapsed delay to the full delay makes Advance treat the wait as already served.
    elapsedDelay_ = includeDelay ? 0 : delay_;
    playing_ = true;
}

void Tween::RenderEnd(bool fireCallbacks) {
    int last = loops_ < 0 ? 0 : loops_ - 1;
    // A yoyo tween with an even count ends on a backward loop: with 2 loops, last is 1, and the
    // final picture is the start value.
    Render(duration_, loopType_ == LoopType::Yoyo && (last % 2 == 1), fireCallbacks);
    completedLoops_ = loops_ < 0 ? completedLoops_ : loops_;
    position_ = duration_;
}

void Tween::FinishPlay() {
    // Holds a reference for the whole call, because a callback may drop the last one outside.
    auto self = shared_from_this();
    complete_ = true;
    playing_ = false;
    if (onComplete_) {
        // Runs a copy, because the callback may assign a new OnComplete and so destroy the
        // function being executed.
        Callback cb = onComplete_;
        cb();
    }
    // complete_ is tested again because OnComplete may have called Restart, which clears it; such
    // a tween must live on.
    if (autoKill_ && !killed_ && complete_) {
        killed_ = true;
        if (onKill_) {
            Callback cb = onKill_;
            cb();
        }
    }
}

void Tween::Complete() {
    if (killed_ || complete_ || sequenced_) return;
    auto self = shared_from_this();
    // The start value is read even when jumping to the end, since a yoyo tween may finish on it.
    if (!started_) {
        started_ = true;
        Startup();
    }
    RenderEnd(true);
    if (killed_) return;
    FinishPlay();
}

void Tween::Kill(bool complete) {
    if (killed_ || sequenced_) return;
    auto self = shared_from_this();
    if (complete && !complete_) {
        if (!started_) {
            started_ = true;
            Startup();
        }
        if (TargetAlive()) RenderEnd(true);
        // Rendering a sequence runs its callbacks, and one of them may have killed this tween
        // already.
        if (killed_) return;
        complete_ = true;
        playing_ = false;
        if (onComplete_) {
            Callback cb = onComplete_;
            cb();
        }
        if (killed_) return;
    }
    // Set before OnKill runs, so that a Kill from inside the callback returns at once and OnKill
    // isn't repeated.
    killed_ = true;
    playing_ = false;
    if (onKill_) {
        Callback cb = onKill_;
        cb();
    }
}

void Tween::Advance(float scaledDelta, float unscaledDelta) {
    if (killed_ || sequenced_) return;
    if (!TargetAlive()) {
        // The target is gone: nothing to move, and no callback should see it.
        killed_ = true;
        playing_ = false;
        return;
    }
    if (!playing_ || complete_) return;
    auto self = shared_from_this();
    float dt = (unscaled_ ? unscaledDelta : scaledDelta) * timeScale_;
    // Written as a negated test so that NaN is turned into 0 along with negative steps.
    if (!(dt >= 0)) dt = 0;
    if (elapsedDelay_ < delay_) {
        elapsedDelay_ += dt;
        if (elapsedDelay_ < delay_ - kEpsilon) return;
        // Time beyond the delay goes into the first play: with a delay of 0.5, 0.48 elapsed and a
        // step of 0.05, 0.03 is left to play.
        dt = static_cast<float>(elapsedDelay_ - delay_);
        elapsedDelay_ = delay_;
    }
    if (!started_) {
        started_ = true;
        Startup();
        if (killed_ || !playing_) return;
    }
    // Handled apart because the loop below would never use up its time. An endless tween of zero
    // length stays alive and shows its end on each update.
    if (duration_ <= 0) {
        RenderEnd(true);
        if (killed_) return;
        if (onUpdate_) onUpdate_();
        if (loops_ >= 0) FinishPlay();
        return;
    }
    position_ += dt;
    // One long step can finish several loops. With duration 1, 3 loops and position 2.5, two loops
    // are closed and the third is shown at 0.5.
    while (position_ >= duration_ - kEpsilon) {
        bool last = loops_ >= 0 && completedLoops_ >= loops_ - 1;
        if (last) {
            RenderEnd(true);
            if (killed_) return;
            if (onUpdate_) onUpdate_();
            if (killed_) return;
            FinishPlay();
            return;
        }
        Render(duration_, loopType_ == LoopType::Yoyo && (completedLoops_ % 2 == 1), true);
        if (killed_ || !playing_) return;
        position_ -= duration_;
        // The tolerance lets a loop close slightly early, which would leave a tiny negative
        // position.
        if (position_ < 0) position_ = 0;
        ++completedLoops_;
        ResetCallbacks();
        if (onStepComplete_) onStepComplete_();
        if (killed_ || !playing_) return;
    }
    Render(static_cast<float>(position_), loopType_ == LoopType::Yoyo && (completedLoops_ % 2 == 1), true);
    if (killed_) return;
    if (onUpdate_) onUpdate_();
}

void Tween::GotoLocal(float local, bool fireCallbacks) {
    if (!started_) {
        started_ = true;
        Startup();
    }
    // An endless child counts as one loop here, matching the length Adopt reserved for it on the
    // timeline.
    int loops = loops_ < 0 ? 1 : loops_;
    if (duration_ <= 0 || local >= duration_ * static_cast<float>(loops)) {
        int last = loops - 1;
        Render(duration_, loopType_ == LoopType::Yoyo && (last % 2 == 1), fireCallbacks);
        // The sequence keeps calling this on later frames once the child is past its end, so the
        // flag holds OnComplete to one run until it is reset.
        if (fireCallbacks && !childCompleteFired_) {
            childCompleteFired_ = true;
            if (onComplete_) {
                Callback cb = onComplete_;
                cb();
            }
        }
        return;
    }
    if (local < 0) local = 0;
    // With duration 2, 3 loops and local 5, idx is 2 and pos is 1; under yoyo, loop 2 runs
    // forward.
    int idx = static_cast<int>(std::floor(local / duration_));
    if (idx >= loops) idx = loops - 1;
    float pos = local - static_cast<float>(idx) * duration_;
    Render(pos, loopType_ == LoopType::Yoyo && (idx % 2 == 1), fireCallbacks);
}

// ---------------------------------------------------------------- Sequence

std::shared_ptr<Sequence> Sequence::Create() {
    auto s = std::shared_ptr<Sequence>(new Sequence());
    // Keeps the timeline's pace even unless the caller sets another ease.
    s->ease_ = Ease::Linear;
    TweenManager::Add(s);
    return s;
}

void Sequence::Adopt(const TweenPtr& t, float at) {
    if (!t || t.get() == this) return;
    if (t->sequenced_ || t->killed_) {
        Log::Error("A tween that is already in a sequence or killed can't be added to a sequence");
        return;
    }
    t->sequenced_ = true;
    t->playing_ = false;
    // The child's delay becomes part of its start time. Appended at 1 with delay 0.5 and length 2,
    // it starts at 1.5 and the timeline grows to 3.5.
    at += t->delay_;
    t->delay_ = 0;
    items_.push_back({at, t, nullptr, false});
    int loops = t->loops_ < 0 ? 1 : t->loops_;
    // An inserted tween may end before the current end, so the length never shrinks.
    duration_ = std::max(duration_, at + t->duration_ * static_cast<float>(loops));
    lastStart_ = at;
}

Sequence& Sequence::Append(const TweenPtr& t) {
    Adopt(t, duration_);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& t) {
    Adopt(t, lastStart_);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenPtr& t) {
    Adopt(t, atTime < 0 ? 0 : atTime);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (seconds > 0) duration_ += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) {
    items_.push_back({duration_, nullptr, std::move(cb), false});
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, Callback cb) {
    items_.push_back({atTime < 0 ? 0 : atTime, nullptr, std::move(cb), false});
    duration_ = std::max(duration_, atTime);
    return *this;
}

// Clears the run-once flags that Render and GotoLocal set; Advance calls it between loops and
// Rewind before a replay.
void Sequence::ResetCallbacks() {
    for (auto& it : items_) {
        it.fired = false;
        if (it.tween) it.tween->childCompleteFired_ = false;
    }
}

void Sequence::Render(float loopPosition, bool backward, bool fireCallbacks) {
    auto self = shared_from_this();
    // Backward loops mirror the time: at position 1 of a 3 second timeline, the steps are shown as
    // of time 2.
    float tl = backward ? duration_ - loopPosition : loopPosition;
    if (duration_ > 0) tl = Evaluate(EffectiveEase(Ease::Linear), tl / duration_) * duration_;
    // The silent render at 0 is how Rewind asks for the start. Callback steps are skipped on this
    // path, so yoyo's backward loops run none.
    bool rewinding = backward || (!fireCallbacks && loopPosition <= 0);
    if (rewinding) {
        // Later steps first, so that the earliest step's start value is the one left showing.
        for (size_t i = items_.size(); i-- > 0;) {
            Item& it = items_[i];
            if (!it.tween) continue;
            float local = tl - it.at;
            if (local < 0) {
                if (it.tween->started_) it.tween->Render(0, false, false);
            } else {
                it.tween->GotoLocal(local, false);
            }
        }
        return;
    }
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        // Steps not reached yet are left alone, so a child reads its start value only after
        // earlier steps have moved the target.
        if (it.at > tl) continue;
        if (it.tween) {
            it.tween->GotoLocal(tl - it.at, fireCallbacks);
        } else if (fireCallbacks && !it.fired && it.callback) {
            it.fired = true;
            Callback cb = it.callback;
            cb();
        }
        if (killed_) return;
    }
}

// ---------------------------------------------------------------- TweenManager

namespace {
struct ManagerState {
    std::vector<TweenPtr> active;
    std::vector<TweenPtr> pending;
    bool updating = false;
    World::HookId hook = 0;
};
ManagerState& M() {
    static ManagerState s;
    return s;
}
}  // namespace

void TweenManager::EnsureHook() {
    ManagerState& m = M();
    World& w = World::Get();
    // A hook id the current world doesn't know means the world has been replaced since it was
    // registered.
    if (m.hook && w.HasHook(m.hook)) return;
    if (m.hook) {
        // The world was reset: tweens of the old world go without callbacks.
        m.active.clear();
        m.pending.clear();
    }
    m.hook = w.AddHook(World::Phase::Tweens, [] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void TweenManager::Add(const TweenPtr& t) {
    if (!t) return;
    EnsureHook();
    ManagerState& m = M();
    (m.updating ? m.pending : m.active).push_back(t);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    ManagerState& m = M();
    if (m.updating) return;
    m.updating = true;
    for (size_t i = 0; i < m.active.size(); ++i) {
        // The copy keeps the tween alive while its callbacks run. Tweens created meanwhile go to
        // pending, so they don't grow this list under the loop.
        TweenPtr t = m.active[i];
        if (t) t->Advance(scaledDelta, unscaledDelta);
    }
    m.updating = false;
    auto dead = [](const TweenPtr& t) {
        // A finished tween nobody else holds can never play again.
        return !t || !t->IsActive() || t->IsSequenced() || (t->IsComplete() && t.use_count() <= 1);
    };
    m.active.erase(std::remove_if(m.active.begin(), m.active.end(), dead), m.active.end());
    for (auto& t : m.pending) m.active.push_back(std::move(t));
    m.pending.clear();
}

int TweenManager::KillAll(bool complete) {
    ManagerState& m = M();
    // Works on a copy, because callbacks run by Kill may add tweens; those new ones are not killed
    // here.
    std::vector<TweenPtr> all = m.active;
    all.insert(all.end(), m.pending.begin(), m.pending.end());
    int n = 0;
    for (auto& t : all)
        if (t && t->IsActive() && !t->IsSequenced()) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

// A null target matches nothing. Children of a sequence are passed over even if their target
// matches; the sequence counts by its own target.
int TweenManager::KillTweensOf(const Object* target, bool complete) {
    ManagerState& m = M();
    std::vector<TweenPtr> all = m.active;
    all.insert(all.end(), m.pending.begin(), m.pending.end());
    int n = 0;
    for (auto& t : all)
        if (t && t->IsActive() && !t->IsSequenced() && t->TargetIs(target)) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int TweenManager::KillById(const std::string& id, bool complete) {
    ManagerState& m = M();
    std::vector<TweenPtr> all = m.active;
    all.insert(all.end(), m.pending.begin(), m.pending.end());
    int n = 0;
    for (auto& t : all)
        if (t && t->IsActive() && !t->IsSequenced() && t->Id() == id) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

// Includes paused tweens and finished ones not yet killed, and those waiting in pending.
size_t TweenManager::ActiveCount() {
    ManagerState& m = M();
    size_t n = 0;
    for (auto& t : m.active)
        if (t && t->IsActive() && !t->IsSequenced()) ++n;
    for (auto& t : m.pending)
        if (t && t->IsActive() && !t->IsSequenced()) ++n;
    return n;
}

void TweenManager::Clear() {
    // The tweens are not marked killed: one a caller still holds merely stops being advanced.
    M().active.clear();
    M().pending.clear();
}

}  // namespace engine::tween
