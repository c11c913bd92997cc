#pragma once
// What the fixture tool and the play-through tests share.
//
// The wall-clock moment at which every fixture save is written, and from which the play-through
// tests load it: a fixture loads as if the player had just put the phone down (no time away
// unless a test sends the game to the background), whenever the build ran.
#include "engine/DateTime.h"

namespace playthrough {

// The number the console's `map` and `build` give the first shop.
constexpr int kConsoleFirstShop = 1;

inline engine::DateTime FixtureClock() { return engine::DateTime(2026, 3, 2, 9, 0, 0); }

}  // namespace playthrough
