#pragma once
// Tweens: a value moved from where it was when the tween first played to an end value over a
// duration, with easing, delay, loops (restart or yoyo), a speed factor, scaled or unscaled
// time, and callbacks. Sequences put tweens, intervals and callbacks on one timeline.
//
// Every tween is held by shared pointer: the manager keeps playing ones, callers may keep one to
// pause, restart or kill it. A tween whose target (an Object) is destroyed is killed quietly.
// Completion callbacks only run inside a tween update (the frame's Tweens phase), never inside
// the call that created or restarted the tween; Kill(true) and Complete() are the exception:
// their caller asked for the end now.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType { Restart, Yoyo };

class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    virtual ~Tween() = default;

    // ---- Settings (chainable). Set them before the tween first plays.
    Tween& SetEase(Ease e) { ease_ = e; return *this; }
    Tween& SetDelay(float seconds) { delay_ = seconds < 0 ? 0 : seconds; return *this; }
    // loops: count of plays; -1 repeats forever. Yoyo plays every other loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: advance on unscaled time (unaffected by the time scale).
    Tween& SetUpdate(bool unscaledTime) { unscaled_ = unscaledTime; return *this; }
    Tween& SetAutoKill(bool autoKill) { autoKill_ = autoKill; return *this; }
    // Speed factor of this tween alone.
    Tween& SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; return *this; }
    // The tween dies with this object (shortcuts set it to what they move).
    Tween& SetTarget(const Object* target);
    Tween& SetId(std::string id) { id_ = std::move(id); return *this; }
    Tween& OnComplete(Callback cb) { onComplete_ = std::move(cb); return *this; }
    Tween& OnStepComplete(Callback cb) { onStepComplete_ = std::move(cb); return *this; }
    Tween& OnUpdate(Callback cb) { onUpdate_ = std::move(cb); return *this; }
    Tween& OnKill(Callback cb) { onKill_ = std::move(cb); return *this; }

    // ---- Control.
    void Pause() { playing_ = false; }
    void Play();
    // Rewinds to the start (values the tween started from, delay included) and plays.
    void Restart(bool includeDelay = true);
    // Jumps to the end, runs OnComplete now, and is killed if auto-kill is on.
    void Complete();
    // Stops for good. With complete, the end values are applied and OnComplete runs first.
    void Kill(bool complete = false);

    // ---- State.
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return playing_ && !killed_ && !complete_; }
    bool IsComplete() const { return complete_; }
    float Duration(bool includeLoops = true) const;
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    int CompletedLoops() const { return completedLoops_; }
    // Time played in the current loop (delay excluded).
    float Elapsed() const { return static_cast<float>(position_); }
    const std::string& Id() const { return id_; }
    bool TargetIs(const Object* o) const { return o && target_.get() == o; }
    bool TargetAlive() const { return !hasTarget_ || target_; }
    bool IsSequenced() const { return sequenced_; }
    Ease GetEase() const { return ease_; }

    // Advances by this frame's time (scaled or not, per SetUpdate). Used by the manager.
    void Advance(float scaledDelta, float unscaledDelta);

protected:
    Tween() = default;
    // First play of the tween (after its delay): read the start values.
    virtual void Startup() {}
    // Shows the state at a time within one loop (0..duration), going forward or backward.
    virtual void Render(float loopPosition, bool backward, bool fireCallbacks) = 0;
    virtual void ResetCallbacks() {}
    Ease EffectiveEase(Ease fallback) const { return ease_ == Ease::Unset ? fallback : ease_; }

    // Used by sequences to drive a tween they own: the time since the tween's own start.
    void GotoLocal(float local, bool fireCallbacks);
    void Rewind();

    friend class Sequence;
    float duration_ = 0;
    float delay_ = 0;
    float timeScale_ = 1;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool hasTarget_ = false;
    Handle<const Object> target_;
    std::string id_;
    Callback onComplete_, onStepComplete_, onUpdate_, onKill_;

    double elapsedDelay_ = 0;  // double: frame times add up without drifting short of the end
    double position_ = 0;
    int completedLoops_ = 0;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool sequenced_ = false;
    bool childCompleteFired_ = false;

private:
    void RenderEnd(bool fireCallbacks);
    void FinishPlay();  // all loops done: OnComplete, auto-kill
};

using TweenPtr = std::shared_ptr<Tween>;

inline float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 LerpValue(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color LerpValue(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// A value moved by a getter and a setter.
template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // Made through To(...) or a shortcut; starts playing in the next tween update.
    static std::shared_ptr<Tweener> Create(Getter g, Setter s, T end, float duration);

    T StartValue() const { return start_; }
    T EndValue() const { return end_; }
    // Replaces the start value (read from the target on first play otherwise).
    Tweener& ChangeStartValue(T v) {
        start_ = v;
        startFixed_ = true;
        return *this;
    }
    // A custom value at eased progress p (jumps, shakes); default: straight interpolation.
    std::function<T(const T& start, const T& end, float p)> interpolate;

protected:
    void Startup() override {
        if (!startFixed_ && getter_) start_ = getter_();
    }
    void Render(float loopPosition, bool backward, bool) override {
        float t = duration_ > 0 ? loopPosition / duration_ : 1.0f;
        if (backward) t = 1 - t;
        float p = Evaluate(EffectiveEase(kDefaultEase), t);
        T v = interpolate ? interpolate(start_, end_, p) : LerpValue(start_, end_, p);
        if (setter_) setter_(v);
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_{};
    bool startFixed_ = false;
};

// A timeline of tweens, intervals and callbacks. Tweens put in a sequence are owned by it: they
// stop playing on their own and capture their start values when the sequence first reaches them.
class Sequence : public Tween {
public:
    static std::shared_ptr<Sequence> Create();

    // At the end of the timeline.
    Sequence& Append(const TweenPtr& t);
    // At the start time of the step appended (or inserted) last.
    Sequence& Join(const TweenPtr& t);
    Sequence& Insert(float atTime, const TweenPtr& t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback cb);
    Sequence& InsertCallback(float atTime, Callback cb);

protected:
    void Render(float loopPosition, bool backward, bool fireCallbacks) override;
    void ResetCallbacks() override;

private:
    struct Item {
        float at = 0;
        TweenPtr tween;
        Callback callback;
        bool fired = false;
    };
    void Adopt(const TweenPtr& t, float at);
    std::vector<Item> items_;
    float lastStart_ = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

// A float (or other value) moved through a getter and a setter.
template <class T>
std::shared_ptr<Tweener<T>> To(std::function<T()> getter, std::function<void(const T&)> setter, T end,
                               float duration) {
    return Tweener<T>::Create(std::move(getter), std::move(setter), end, duration);
}

// The playing tweens; advanced once a frame in the World's Tweens phase.
class TweenManager {
public:
    static void Add(const TweenPtr& t);
    // One update of every playing tween. Tweens added during it wait for the next one.
    static void Update(float scaledDelta, float unscaledDelta);
    static int KillAll(bool complete = false);
    // Kills the tweens whose target is this object (or with this id); returns how many.
    static int KillTweensOf(const Object* target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static size_t ActiveCount();
    // Drops every tween without callbacks (World reset).
    static void Clear();

private:
    static void EnsureHook();
};

template <class T>
std::shared_ptr<Tweener<T>> Tweener<T>::Create(Getter g, Setter s, T end, float duration) {
    auto t = std::shared_ptr<Tweener<T>>(new Tweener<T>());
    t->getter_ = std::move(g);
    t->setter_ = std::move(s);
    t->end_ = end;
    t->duration_ = duration < 0 ? 0 : duration;
    TweenManager::Add(t);
    return t;
}

}  // namespace engine::tween
