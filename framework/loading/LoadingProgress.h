#pragma once
// The progress rule shared by the first loading screen and the mall-switching screen: each
// frame closes a fixed fraction of the remaining gap, a quarter as fast below 30 %. The
// fraction is taken from the engine's fixed step, not the frame time, so the bar takes the same
// number of frames at any frame rate.
#include <string>

struct LoadingProgress {
    static constexpr float kSlowRate = 0.5f;
    static constexpr float kFastRate = 2.0f;
    static constexpr float kFastFrom = 30.0f;
    static constexpr float kDoneAt = 99.99f;

    // The speed factor for the value shown now.
    static float RateFor(float value) { return value < kFastFrom ? kSlowRate : kFastRate; }
    // The value after one frame with the given fixed step.
    static float Advance(float value, float fixedDeltaTime, float rate);
    // "Loading...{0}%" with the value cut to a whole number.
    static std::string Label(float value);
    // "Chapter_{0}".
    static std::string ChapterSceneName(int chapterId);
    // The mall to enter: `chapterId`, or chapter 1 (logged, and made the save's current mall)
    // when the scene of that mall is missing.
    static int PlayableChapter(int chapterId);
};
