/*
 * Checks the easing curves as plain functions, then runs tweens and sequences through the world's
 * frames. The fixture builds a tween from a getter and a setter, advances whole frames, and the
 * tests compare the animated value with callback counts. Starting a tween registers it with the
 * current world, so tests need not keep the returned pointer. Time moves in steps of 1/60 s, so
 * values in mid-flight are compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WorldFixture.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;
using namespace engine::tween;

namespace {

class Tweens : public WorldTest {
protected:
    // A float tween on a plain value (no target).
    std::shared_ptr<Tweener<float>> Value(float* v, float end, float d) {
        // Both lambdas keep the raw pointer, so *v has to outlive every frame in which the tween
        // can still run. The getter supplies the start value, the setter writes each step.
        return To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, end, d);
    }
    // Frames of 1/60 s adding up to about this many seconds.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
};

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Unset, Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                   Ease::OutCubic, Ease::OutBack, Ease::InOutSine, Ease::OutExpo}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(Evaluate(e, 0), 0.0f);
        // Equality is exact on purpose. The OutExpo formula 1 - 2^(-10t) gives about 0.999 at t =
        // 1, so the end has to be set to 1 and not computed. Times outside 0 to 1 are clamped.
        EXPECT_EQ(Evaluate(e, 1), 1.0f);
        EXPECT_EQ(Evaluate(e, 2), 1.0f);
        EXPECT_EQ(Evaluate(e, -1), 0.0f);
    }
}

TEST(Easing, MidpointsFollowTheirCurves) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutExpo, 0.5f, 1 - std::pow(2.0f, -5.0f)},
        {Ease::OutExpo, 0.1f, 0.5f},      {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::Unset, 0.5f, 0.75f},  // the library default is OutQuad
    };
    // Expected values follow from the formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and
    // OutExpo at 0.1 is 1 - 2^-1 = 0.5.
    for (auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
}

TEST_F(Tweens, CompletionNeverRunsInsideTheStartingCall) {
    float v = 0;
    int done = 0;
    auto t = Value(&v, 5, 0);  // zero duration: completes at the first update
    t->OnComplete([&] { ++done; });
    EXPECT_EQ(done, 0);
    EXPECT_EQ(v, 0);
    // A tween started from a completion waits for the next update as well.
    int chained = 0;
    float w = 0;
    // Replaces the handler set above; if both ran, done would be 2 after the first frame.
    t->OnComplete([&] {
        ++done;
        Value(&w, 1, 0)->OnComplete([&] { ++chained; });
    });
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(chained, 0);
    Frames(1);
    EXPECT_EQ(chained, 1);
}

TEST_F(Tweens, ReachesTheEndExactlyAndStartsFromTheValueAtFirstPlay) {
    float v = 2;
    auto t = Value(&v, 10, 1);
    t->SetEase(Ease::Linear);
    v = 4;  // changed before the first update: the tween starts from here
    Seconds(0.5f);
    // Halfway from 4 to 10 is 7; a start captured at creation would give 6.
    EXPECT_NEAR(v, 7, 1e-3f);
    // Runs to 1.1 s in total, past the 1 s duration, to show that the value stops at 10 exactly.
    Seconds(0.6f);
    EXPECT_EQ(v, 10);
    EXPECT_FALSE(t->IsActive());  // auto-killed
}

TEST_F(Tweens, LoopsRestartOrYoyo) {
    float r = 0, y = 0;
    int steps = 0, done = 0;
    Value(&r, 1, 1)->SetEase(Ease::Linear).SetLoops(2, LoopType::Restart).OnStepComplete([&] { ++steps; });
    Value(&y, 1, 1)->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++done; });
    Seconds(1.5f);
    EXPECT_NEAR(r, 0.5f, 1e-3f);
    EXPECT_NEAR(y, 0.5f, 1e-3f);  // on its way back
    // Two loops of 1 s are 2 s long, so at 1.5 s one pass has ended and the second is halfway.
    EXPECT_EQ(steps, 1);
    Seconds(0.6f);
    EXPECT_EQ(r, 1);
    // An even number of yoyo passes ends where it started.
    EXPECT_EQ(y, 0);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, InfiniteYoyoKeepsGoing) {
    float v = 0;
    auto t = Value(&v, 1, 0.5f);
    t->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 10.25 s is 20.5 passes of 0.5 s. Twenty are complete, so the current one runs forward and
    // stands at its middle.
    Seconds(10.25f);
    EXPECT_NEAR(v, 0.5f, 1e-2f);
    EXPECT_TRUE(t->IsPlaying());
}

TEST_F(Tweens, DelayAndSpeedFactor) {
    float a = 0, b = 0;
    Value(&a, 1, 1)->SetEase(Ease::Linear).SetDelay(0.5f);
    Value(&b, 1, 1)->SetEase(Ease::Linear).SetTimeScale(2);
    Seconds(0.5f);
    // The delay uses up the first half second; after the next one the tween is 0.5 s into its run.
    EXPECT_NEAR(a, 0, 1e-3f);
    // At double speed, half a second covers the whole 1 s duration.
    EXPECT_EQ(b, 1);
    Seconds(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
}

TEST_F(Tweens, UnscaledTweensRunAtTimeScaleZero) {
    float scaled = 0, unscaled = 0;
    Value(&scaled, 1, 1)->SetEase(Ease::Linear);
    Value(&unscaled, 1, 1)->SetEase(Ease::Linear).SetUpdate(true);
    Time::setTimeScale(0);
    Seconds(1.1f);
    // The scale is static state, so it is put back before the checks.
    Time::setTimeScale(1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(Tweens, KillWithAndWithoutCompleting) {
    // Kill(true) jumps to the end value and reports completion; Kill(false) leaves the value where
    // it was. OnKill runs once either way.
    struct Case {
        bool complete;
        float value;
        int completions;
    } cases[] = {{false, 0.5f, 0}, {true, 1.0f, 1}};
    for (auto& c : cases) {
        float v = 0;
        int done = 0, killed = 0;
        auto t = Value(&v, 1, 1);
        t->SetEase(Ease::Linear).OnComplete([&] { ++done; }).OnKill([&] { ++killed; });
        Seconds(0.5f);
        t->Kill(c.complete);
        // Long enough for the tween to have finished had it stayed alive.
        Seconds(1);
        EXPECT_NEAR(v, c.value, 1e-3f) << c.complete;
        EXPECT_EQ(done, c.completions);
        EXPECT_EQ(killed, 1);
        EXPECT_FALSE(t->IsActive());
    }
}

TEST_F(Tweens, DestroyedTargetKillsItsTweenQuietly) {
    GameObject* go = GameObject::Create("Mover");
    int done = 0;
    auto t = DOMove(go->transform(), {10, 0, 0}, 1);
    t->OnComplete([&] { ++done; });
    Seconds(0.5f);
    // Destroyed in mid-flight, so the following updates have to notice that the target is gone
    // instead of writing to it. Completion must not be reported, because the end was never
    // reached.
    world().Destroy(go);
    Seconds(1);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(Tweens, SequenceAppendJoinIntervalCallbackAndRestart) {
    GameObject* go = GameObject::Create("Panel");
    auto* group = go->AddComponent<ui::CanvasGroup>();
    group->alpha = 0;
    go->transform()->setLocalScale({0, 0, 0});
    std::vector<float> calls;
    auto s = Sequence::Create();
    // The timeline is: scale and fade together from 0 to 1 s, a gap to 1.5 s, the callback there,
    // then the second scale to 2.5 s. Join() adds no length here because the fade is as long as
    // the scale.
    s->Append(DOScale(go->transform(), 1.0f, 1)).Join(DOFade(group, 1.0f, 1));
    s->AppendInterval(0.5f).AppendCallback([&] { calls.push_back(Time::time()); });
    s->Append(DOScale(go->transform(), 2.0f, 1));
    // Without this the sequence would be killed on completion and could not be restarted below.
    s->SetAutoKill(false);
    int done = 0;
    s->OnComplete([&] { ++done; });
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);
    Seconds(1.0f);
    EXPECT_NEAR(go->transform()->localScale().x, 1, 1e-3f);
    EXPECT_NEAR(group->alpha, 1, 1e-3f);
    EXPECT_TRUE(calls.empty());
    Seconds(1.6f);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(go->transform()->localScale().x, 2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(s->IsActive());  // not killed on completion
    // A restart replays from the values captured at the first play.
    s->Restart();
    // Restart() writes the start values at once, before any frame runs.
    EXPECT_EQ(go->transform()->localScale().x, 0);
    EXPECT_EQ(group->alpha, 0);
    Seconds(0.5f);
    EXPECT_NEAR(go->transform()->localScale().x, 0.75f, 1e-3f);  // the default OutQuad
    Seconds(2.1f);
    // Callbacks inside the sequence fire again on the second run.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(done, 2);
}

TEST_F(Tweens, PausedSequenceHoldsAndPlayResumes) {
    float v = 0;
    auto s = Sequence::Create();
    // SetEase() returns a reference, so shared_from_this() is needed to get back the shared_ptr
    // that Append() takes.
    s->Append(Value(&v, 1, 1)->SetEase(Ease::Linear).shared_from_this());
    Seconds(0.25f);
    s->Pause();
    Seconds(1);
    // A full second passed while paused, yet the value has not moved.
    EXPECT_NEAR(v, 0.25f, 1e-3f);
    s->Play();
    Seconds(0.25f);
    EXPECT_NEAR(v, 0.5f, 1e-3f);
}

TEST_F(Tweens, SequenceEaseShapesTheTimeline) {
    float v = 0;
    auto s = Sequence::Create();
    s->Append(Value(&v, 1, 1)->SetEase(Ease::Linear).shared_from_this());
    s->SetEase(Ease::OutExpo);
    Seconds(0.5f);
    // The sequence's ease bends its time: at half the duration the position is 1 - 2^-5 = 0.96875,
    // and the linear tween inside passes it through unchanged.
    EXPECT_NEAR(v, 1 - std::pow(2.0f, -5.0f), 1e-3f);
    Seconds(0.5f);
    EXPECT_EQ(v, 1);
}

TEST_F(Tweens, ResetWorldDropsTweens) {
    float v = 0;
    Value(&v, 1, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 1u);
    world().Reset();
    float w = 0;
    Value(&w, 1, 1);  // re-registers with the new world
    EXPECT_EQ(TweenManager::ActiveCount(), 1u);
    Seconds(1.1f);
    EXPECT_EQ(w, 1);
    // Still 0 after more than its duration, so the dropped tween was never updated.
    EXPECT_EQ(v, 0);
}

}  // namespace
