/*
 * Advances a mark that does not fall between restarts, whatever the clock does.
 */
#include "player/SeenClock.h"

#include <algorithm>

namespace Vantor {

void SeenClock::Restart(engine::DateTime savedMark) {
    started_ = false;
    savedMark_ = savedMark;
}

engine::DateTime SeenClock::Read(engine::DateTime now) {
    if (!started_) {
        started_ = true;
        mark_ = std::max(engine::DateTime::SpecifyKind(savedMark_, now.Kind()), now);
    } else if (now > last_) {
        const engine::TimeSpan step = now - last_;
        // Mark 12:00, clock set back to 10:00: reading 10:01 gives 12:01, then 12:05 gives 12:05.
        mark_ = step.TotalSeconds() <= kPlaySeconds ? mark_ + step : std::max(mark_, now);
    }
    last_ = now;
    return mark_;
}

}  // namespace Vantor
