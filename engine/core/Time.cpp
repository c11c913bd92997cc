/*
 * Puts the shared clocks back to their starting values for World.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    fixedDelta_ = 0.02f;
    timeScale_ = 1;
    time_ = unscaledTime_ = fixedTime_ = 0;
    frameCount_ = 0;
}

}  // namespace engine
