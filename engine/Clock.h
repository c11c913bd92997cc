#pragma once
// The engine's wall clock. It reads the system clock unless a test (or the console) has set it;
// once set it stands still except through Advance. Local time is UTC in the headless build, so
// Now and UtcNow differ only in their kind. Safe to read from any thread.
#include "engine/DateTime.h"

namespace engine {

class Clock {
public:
    static DateTime Now();      // kind Local
    static DateTime UtcNow();   // kind Utc

    // Freezes the clock at t (its kind is ignored).
    static void Set(DateTime t);
    // Moves a set clock forward (or back); a clock on system time is first frozen at the system time.
    static void Advance(TimeSpan span);
    static void Advance(double seconds);
    // Moves the clock by `seconds` (either way) without stopping it: a clock on system time keeps
    // following the system clock at that offset; a set clock is advanced. The process's
    // command-line offset and a player's time away in the background both go through here.
    static void Shift(double seconds);
    // Back to the system clock (the offset is cleared too).
    static void UseSystem();
    static bool IsSet();
};

// Stand-in of the tamper-resistant clock. The headless build has no trusted time source, so it
// reads Clock (tests that set Clock control it too). The game reads "game time" from it in
// release mode and from the device clock in debug mode.
class SecureClock {
public:
    static void Init();
    static bool IsReady();
    static DateTime Now();   // kind Local; also answers before Init
};

}  // namespace engine
