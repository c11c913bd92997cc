#pragma once
// The game's "now": the device clock in debug mode (so testers can move the date), else the
// tamper-resistant clock started at start-up.
#include "engine/DateTime.h"

class DataTimeHelp {
public:
    static engine::DateTime Now();
};
