#pragma once
// "p %" chances of the rooms and the routing hub: a whole number drawn uniformly from 0 to 99,
// the branch taken when it is below p. All draws go through the one random source.
#include "engine/Random.h"

inline int RoomDraw100() { return engine::Random::Range(0, 100); }
inline bool RoomChance(int percent) { return RoomDraw100() < percent; }
