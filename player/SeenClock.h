#pragma once
// The latest time the game has seen: the game's clock without its steps back. Time away (offline
// earnings, battle chances) is measured on it and the stamps of leaving are taken from it, so a
// clock set back, played on and set right again neither rewinds a stamp nor counts the set-back
// stretch as time away; a clock set forward counts as it always did.
// It starts from the mark saved with the player (or the clock, if later). From then on, while the clock reads behind the mark, the
// clock's small steps forward (play between two readings) move the mark on as well; a large step
// forward is taken for the clock being set right, and the mark only catches up with it.
#include "engine/DateTime.h"

namespace Vantor {

class SeenClock {
public:
    // Steps up to this are time passing between two readings (the game reads at least at every
    // save, once a minute); larger ones may be the clock set right.
    static constexpr double kPlaySeconds = 600;

    // The next Read starts afresh from the later of `savedMark` and the clock.
    void Restart(engine::DateTime savedMark);
    // Reads the clock at `now` and gives the mark.
    engine::DateTime Read(engine::DateTime now);

private:
    bool started_ = false;
    engine::DateTime savedMark_;
    engine::DateTime mark_;
    engine::DateTime last_;
};

}  // namespace Vantor
