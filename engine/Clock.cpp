/*
 * Gives the program one adjustable time, held in process-wide atomics: a fixed tick count if one
 * is stored, otherwise the system clock plus an offset. CurrentTicks makes that choice for Now,
 * UtcNow and Advance, and SecureClock::Now takes the same path, so it follows Set, Advance and
 * Shift too.
 */
#include "engine/Clock.h"

#include <atomic>
#include <chrono>
#include <climits>

namespace engine {
namespace {

// Ticks of 1970-01-01 00:00:00.
constexpr int64_t kUnixEpochTicks = 621355968000000000;
// Cannot collide with a real time, because the ticks of a DateTime are never negative.
constexpr int64_t kSystem = INT64_MIN;   // marker: follow the system clock

std::atomic<int64_t> g_setTicks{kSystem};
std::atomic<bool> g_secureReady{false};
std::atomic<int64_t> g_offsetTicks{0};  // added to the system clock while the clock follows it

int64_t SystemTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(since).count();
}

int64_t CurrentTicks() {
    // Loaded once, so the test and the returned value agree even if another thread changes the
    // clock in between.
    int64_t t = g_setTicks.load(std::memory_order_acquire);
    if (t != kSystem) return t;
    // Through DateTime so an offset saturates inside the calendar.
    return DateTime::FromTicks(SystemTicks()).Add(TimeSpan::FromTicks(g_offsetTicks.load(std::memory_order_acquire))).Ticks();
}

}  // namespace

DateTime Clock::Now() { return DateTime::FromTicks(CurrentTicks(), DateTimeKind::Local); }
DateTime Clock::UtcNow() { return DateTime::FromTicks(CurrentTicks(), DateTimeKind::Utc); }

void Clock::Set(DateTime t) { g_setTicks.store(t.Ticks(), std::memory_order_release); }

void Clock::Advance(TimeSpan span) {
    // Through DateTime so the result saturates inside the calendar.
    DateTime next = DateTime::FromTicks(CurrentTicks()).Add(span);
    // The stored time already includes the offset, which is then ignored until UseSystem clears
    // it.
    g_setTicks.store(next.Ticks(), std::memory_order_release);
}

void Clock::Advance(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }

void Clock::Shift(double seconds) {
    if (IsSet()) {
        Advance(seconds);
        return;
    }
    g_offsetTicks.fetch_add(TimeSpan::FromSeconds(seconds).Ticks(), std::memory_order_acq_rel);
}

void Clock::UseSystem() {
    // Cleared before the marker is stored, so a reader that sees a set clock released does not add
    // the old offset.
    g_offsetTicks.store(0, std::memory_order_release);
    g_setTicks.store(kSystem, std::memory_order_release);
}

bool Clock::IsSet() { return g_setTicks.load(std::memory_order_acquire) != kSystem; }

void SecureClock::Init() { g_secureReady.store(true); }
bool SecureClock::IsReady() { return g_secureReady.load(); }
DateTime SecureClock::Now() { return Clock::Now(); }

}  // namespace engine
