/*
 * Pins down date and span arithmetic, which rests on one count of 100 ns ticks starting at
 * 0001-01-01. Calendar parts are derived from that count and checked by converting back and forth,
 * the kind travels beside it without affecting comparison, and the raw binary form packs both into
 * 64 bits. Input out of range is clamped or ignored with one logged error, so those tests capture
 * the log and count its entries.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/DateTime.h"
#include "engine/Log.h"

namespace engine {
namespace {

// 739980 days from 0001-01-01 (the Unix epoch is day 719162; 2026-12-31 is Unix day 20818).
constexpr int64_t k20261231 = 739980LL * TimeSpan::TicksPerDay;

TEST(DateTime, KnownTicksAndParts) {
    DateTime t(2026, 12, 31);
    EXPECT_EQ(t.Ticks(), k20261231);
    // 739980 days of 864,000,000,000 ticks each; the literal guards against an error shared by the
    // constant and the code.
    EXPECT_EQ(t.Ticks(), 639342720000000000LL);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000LL);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // A second holds 10,000,000 ticks, so the start of the last second lies 9,999,999 before the
    // final tick.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks(), DateTime::MaxTicks - 9999999);
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 12);
    EXPECT_EQ(t.Day(), 31);
    EXPECT_EQ(t.DayOfYear(), 365);
    EXPECT_EQ(t.DayOfWeek(), 4);   // Thursday
    EXPECT_EQ(t.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(t.ToString(), "2026/12/31 00:00:00");

    DateTime u(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    EXPECT_EQ(u.ToString(), "2026/01/02 03:04:05");
    EXPECT_EQ(u.Hour(), 3);
    EXPECT_EQ(u.Minute(), 4);
    EXPECT_EQ(u.Second(), 5);
    // Date() cuts off the time of day but keeps the kind.
    EXPECT_EQ(u.Date().Ticks(), DateTime(2026, 1, 2).Ticks());
    EXPECT_EQ(u.Date().Kind(), DateTimeKind::Utc);
}

TEST(DateTime, LeapYearsAndCycleEdges) {
    EXPECT_EQ(DateTime(2024, 2, 29).DayOfYear(), 60);
    EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);   // divisible by 400: leap
    EXPECT_EQ(DateTime(1900, 12, 31).DayOfYear(), 365);   // divisible by 100: not leap
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2400, 2), 29);
    // Every 997th day from year 1 to 9999 plus the ends of the 4-, 100- and 400-year cycles
    // comes back to the same calendar date.
    std::vector<int64_t> days;
    // 3652059 is the number of days in the years 1 to 9999, so the largest valid day index is one
    // less.
    for (int64_t d = 0; d < 3652059; d += 997) days.push_back(d);
    for (int y : {4, 100, 400, 1600, 2000, 9999}) {
        // The last day of a cycle is where plain division overshoots: year 400 ends on day index
        // 146096, and 146096 / 36524 gives 4 where the century index may be at most 3.
        days.push_back(DateTime(y, 12, 31).Ticks() / TimeSpan::TicksPerDay);
    }
    for (int64_t d : days) {
        DateTime t = DateTime::FromTicks(d * TimeSpan::TicksPerDay);
        DateTime back(t.Year(), t.Month(), t.Day());
        ASSERT_EQ(back.Ticks(), t.Ticks()) << t.ToString();
    }
}

TEST(DateTime, InvalidInputIsLoggedNotThrown) {
    LogCapture log;
    // A rejected date or time becomes tick 0 and logs one error per constructor call.
    EXPECT_EQ(DateTime(2023, 2, 29).Ticks(), 0);
    EXPECT_EQ(DateTime(2023, 13, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(2023, 1, 1, 24, 0, 0).Ticks(), 0);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 3u);
    log.Clear();
    // Results past either end stop at that end, and a NaN amount leaves the date as it was; each
    // of the three logs once, counted afresh after Clear.
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime().AddDays(-1).Ticks(), 0);
    EXPECT_EQ(DateTime(2020, 1, 1).AddSeconds(std::nan("")).Ticks(), DateTime(2020, 1, 1).Ticks());
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 3u);
}

TEST(DateTime, RawBinaryKeepsTicksAndKind) {
    DateTime utc = DateTime::FromTicks(k20261231 + 12345, DateTimeKind::Utc);
    // The low 62 bits hold the ticks and the top two the kind: 0 unspecified, 1 UTC, 2 local.
    EXPECT_EQ(utc.ToBinaryRaw(), static_cast<uint64_t>(k20261231 + 12345) | (1ull << 62));
    EXPECT_EQ(DateTime(2026, 12, 31, 0, 0, 0, DateTimeKind::Local).ToBinaryRaw(),
              static_cast<uint64_t>(k20261231) | (2ull << 62));
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        DateTime t = DateTime::FromTicks(k20261231 + 7, kind);
        DateTime back = DateTime::FromBinaryRaw(t.ToBinaryRaw());
        EXPECT_EQ(back.Ticks(), t.Ticks());
        EXPECT_EQ(back.Kind(), kind);
    }
    // The runtime's "local, ambiguous hour" flag reads as Local.
    EXPECT_EQ(DateTime::FromBinaryRaw(static_cast<uint64_t>(k20261231) | (3ull << 62)).Kind(), DateTimeKind::Local);
    LogCapture log;
    // All 62 tick bits are set and the kind bits are 0, so the value is clamped to the last tick
    // and reported once.
    DateTime damaged = DateTime::FromBinaryRaw(0x3FFFFFFFFFFFFFFFull);   // ticks beyond year 9999
    EXPECT_EQ(damaged.Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u);
}

TEST(DateTime, SpansAndArithmetic) {
    DateTime a(2026, 3, 1, 10, 0, 0);
    DateTime b(2026, 2, 27, 8, 30, 15);
    TimeSpan d = a - b;   // 2 days 1 h 29 min 45 s
    EXPECT_EQ(d.Days(), 2);
    EXPECT_EQ(d.Hours(), 1);
    EXPECT_EQ(d.Minutes(), 29);
    EXPECT_EQ(d.Seconds(), 45);
    EXPECT_DOUBLE_EQ(d.TotalSeconds(), 2 * 86400 + 3600 + 29 * 60 + 45);
    EXPECT_DOUBLE_EQ(d.TotalMinutes(), d.TotalSeconds() / 60);
    EXPECT_DOUBLE_EQ(d.TotalHours(), d.TotalSeconds() / 3600);
    EXPECT_DOUBLE_EQ(d.TotalDays(), d.TotalSeconds() / 86400);
    TimeSpan n = b - a;   // components carry the sign
    EXPECT_EQ(n.Days(), -2);
    EXPECT_EQ(n.Seconds(), -45);
    EXPECT_TRUE(b < a);
    EXPECT_EQ(b + d, a);
    EXPECT_EQ(a - d, b);
    // Equality ignores the kind, which is why the tests above compare Kind() separately.
    EXPECT_EQ(DateTime::FromTicks(5, DateTimeKind::Utc), DateTime::FromTicks(5, DateTimeKind::Local));   // ticks only

    // Amounts are rounded to whole milliseconds, half away from zero, as the runtime does.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0005).Milliseconds(), 1);
    // 1001.5 ms becomes 1002 ms, at 10,000 ticks per millisecond.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0015).Ticks(), 10020000);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0005).Ticks(), -10000);
    // 0.4 ms rounds to nothing, so the date does not move at all.
    EXPECT_EQ(a.AddSeconds(0.0004), a);
    EXPECT_EQ(a.AddDays(1.5).ToString(), "2026/03/02 22:00:00");
    EXPECT_EQ(a.AddDays(-1).Day(), 28);
    EXPECT_EQ(a.AddHours(14).ToString(), "2026/03/02 00:00:00");
    EXPECT_EQ(a.AddMinutes(-0.5).ToString(), "2026/03/01 09:59:30");
    // Adding ticks bypasses the millisecond rounding.
    EXPECT_EQ(a.AddTicks(1).Ticks(), a.Ticks() + 1);

    // 26 hours become one day and two hours; the day part and the seven-digit fraction are printed
    // when they are not zero.
    EXPECT_EQ(TimeSpan(26, 3, 4).ToString(), "1.02:03:04");
    EXPECT_EQ((-TimeSpan::FromMilliseconds(1500)).ToString(), "-00:00:01.5000000");
}

}  // namespace
}  // namespace engine
