#include "framework/helpers/DataTimeHelp.h"

#include <cmath>

#include "engine/Clock.h"
#include "framework/startup/GameConfig.h"

engine::DateTime DataTimeHelp::Now() {
    if (Vantor::GameConfig::IsDebugModel()) return engine::Clock::Now();
    return engine::SecureClock::Now();
}

int DataTimeHelp::TimeDuration(engine::DateTime dateTime1, engine::DateTime dateTime2, int MaxSecond) {
    // Compared as doubles so that a gap beyond the int range saturates instead of overflowing.
    const double s = std::trunc(std::fabs((dateTime1 - dateTime2).TotalSeconds()));
    if (s < 0) return 0;
    if (s > static_cast<double>(MaxSecond)) return MaxSecond;
    return static_cast<int>(s);
}
