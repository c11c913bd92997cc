#pragma once
// Frame time as the game reads it. Written only by the frame function (World::Step).
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float fixedDeltaTime() { return fixedDelta_; }
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    // Scaled game time since start, and unscaled time since start.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
    static int64_t frameCount() { return frameCount_; }
    // The fixed step's own clock (advances in fixed steps).
    static float fixedTime() { return static_cast<float>(fixedTime_); }

private:
    friend class World;
    static void Reset();
    static inline float delta_ = 0, unscaledDelta_ = 0, fixedDelta_ = 0.02f, timeScale_ = 1;
    static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    static inline int64_t frameCount_ = 0;
};

}  // namespace engine
