#pragma once
// The game's "now": the device clock in debug mode (so testers can move the date), else the
// tamper-resistant clock started at start-up. Every timer that survives a restart measures
// through it.
#include "engine/DateTime.h"

class DataTimeHelp {
public:
    static engine::DateTime Now();
    // Whole seconds between the two times (either order), clamped to [0, MaxSecond]; callers
    // pass 2147483647 for no cap.
    static int TimeDuration(engine::DateTime dateTime1, engine::DateTime dateTime2, int MaxSecond);
};
