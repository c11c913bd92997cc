/*
 * Converts between tick counts and calendar fields, and turns fractional amounts into spans. A
 * calendar date becomes a day number in the constructor and GetDate reverses that; the date
 * getters and ToString go through GetDate. Amounts in doubles pass through SpanOf, and the
 * resulting ticks reach a date through AddTicks. These paths keep a date's ticks within 0 and
 * MaxTicks, which the arithmetic here relies on.
 */
#include "engine/DateTime.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/Log.h"

namespace engine {
namespace {

// Entry m - 1 holds the days before month m and entry m the days up to its end. The thirteenth
// entry makes December work like the others and ends the month search in GetDate.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;

// Rounds an amount of `scale` milliseconds to whole milliseconds; false when not representable.
bool ToMilliseconds(double value, double scale, int64_t& ms) {
    // The cast below truncates, so the added half rounds to nearest: 2.5 ms becomes 3.0 and gives
    // 3, -2.5 becomes -3.0 and gives -3.
    double m = value * scale + (value >= 0 ? 0.5 : -0.5);
    constexpr double kMaxMs = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // The bound also keeps the later multiplication by TicksPerMillisecond from overflowing.
    if (!(m > -kMaxMs && m < kMaxMs)) return false;   // also catches NaN
    ms = static_cast<int64_t>(m);
    return true;
}

TimeSpan SpanOf(double value, double scale, const char* what) {
    int64_t ms = 0;
    if (!ToMilliseconds(value, scale, ms)) {
        Log::Error(std::string("TimeSpan: amount out of range in ") + what);
        if (std::isnan(value)) return TimeSpan();
        constexpr int64_t kMax = INT64_MAX;
        // Uses -INT64_MAX rather than INT64_MIN, so a saturated span can still be negated, as
        // subtracting it from a DateTime does.
        return TimeSpan(value > 0 ? kMax : -kMax);
    }
    return TimeSpan(ms * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double v) { return SpanOf(v, 1, "FromMilliseconds"); }
TimeSpan TimeSpan::FromSeconds(double v) { return SpanOf(v, 1000, "FromSeconds"); }
TimeSpan TimeSpan::FromMinutes(double v) { return SpanOf(v, 60000, "FromMinutes"); }
TimeSpan TimeSpan::FromHours(double v) { return SpanOf(v, 3600000, "FromHours"); }
TimeSpan TimeSpan::FromDays(double v) { return SpanOf(v, 86400000, "FromDays"); }

std::string TimeSpan::ToString() const {
    // The magnitude is taken in unsigned arithmetic because negating INT64_MIN as a signed value
    // would overflow.
    uint64_t t = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    uint64_t days = t / TicksPerDay;
    uint64_t rest = t % TicksPerDay;
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%s", ticks_ < 0 ? "-" : "");
    // The day part appears only when it is not zero: minus 90061 seconds prints as "-1.01:01:01".
    if (days) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02d:%02d:%02d", static_cast<int>(rest / TicksPerHour),
                       static_cast<int>(rest / TicksPerMinute % 60), static_cast<int>(rest / TicksPerSecond % 60));
    if (rest % TicksPerSecond) {
        std::snprintf(buf + n, sizeof buf - n, ".%07d", static_cast<int>(rest % TicksPerSecond));
    }
    return buf;
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    // Guards the table index below; months count from 1.
    if (month < 1 || month > 12) return 0;
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "DateTime: invalid date %d-%d-%d %d:%d:%d", year, month, day, hour, minute, second);
        Log::Error(buf);
        // The members keep their defaults, so the kind passed in is dropped as well.
        return;
    }
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int64_t y = year - 1;
    // Whole days since 0001-01-01, with leap days counted over the completed years only. For
    // 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 + 60 + 1 - 1 = 730179.
    int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    ticks_ = n * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond;
    kind_ = kind;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        Log::Error("DateTime: ticks out of range: " + std::to_string(ticks));
        ticks = ticks < 0 ? 0 : MaxTicks;
    }
    if (static_cast<int>(kind) > 2) kind = DateTimeKind::Local;
    return DateTime(ticks, kind, 0);
}

DateTime DateTime::FromBinaryRaw(uint64_t raw) {
    int kindBits = static_cast<int>(raw >> 62);
    // 62 bits can hold more than MaxTicks, so FromTicks still has to clamp the value.
    int64_t ticks = static_cast<int64_t>(raw & 0x3FFFFFFFFFFFFFFFull);
    return FromTicks(ticks, kindBits == 3 ? DateTimeKind::Local : static_cast<DateTimeKind>(kindBits));
}

// Peels off 400-, 100-, 4- and 1-year blocks, leaving n as the zero-based day within the year.
// 2000-12-31 is day 730484 and meets both corrections: y100 and y4's remainder each divide to 4,
// are held at 3, and leave n = 365, the 366th day.
void DateTime::GetDate(int& year, int& month, int& day, int& dayOfYear) const {
    int n = static_cast<int>(ticks_ / TimeSpan::TicksPerDay);
    int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    if (y100 == 4) y100 = 3;   // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / 365;
    if (y1 == 4) y1 = 3;       // the last day of a leap cycle
    year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    n -= y1 * 365;
    dayOfYear = n + 1;
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // Ends by month 12 at the latest, since n is below the year's length in days[12].
    int m = 1;
    while (n >= days[m]) ++m;
    month = m;
    day = n - days[m - 1] + 1;
}

int DateTime::Year() const { int y, m, d, doy; GetDate(y, m, d, doy); return y; }
int DateTime::Month() const { int y, m, d, doy; GetDate(y, m, d, doy); return m; }
int DateTime::Day() const { int y, m, d, doy; GetDate(y, m, d, doy); return d; }
int DateTime::DayOfYear() const { int y, m, d, doy; GetDate(y, m, d, doy); return doy; }
// Day 0 was a Monday, hence the + 1. 1970-01-01 is day 719162, and 719163 % 7 = 4, Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }

// The limits are compared by subtracting from them, so the sum is not formed until it is known to
// fit. The kind is carried over in both outcomes.
DateTime DateTime::AddTicks(int64_t ticks) const {
    // Saturating add: the runtime throws here.
    if ((ticks > 0 && ticks > MaxTicks - ticks_) || (ticks < 0 && ticks < -ticks_)) {
        Log::Error("DateTime: result out of range");
        return DateTime(ticks > 0 ? MaxTicks : 0, kind_, 0);
    }
    return DateTime(ticks_ + ticks, kind_, 0);
}

// Anything under half a millisecond is lost in these five: AddSeconds(0.0001) leaves the date as
// it was.
DateTime DateTime::AddMilliseconds(double v) const { return AddTicks(TimeSpan::FromMilliseconds(v).Ticks()); }
DateTime DateTime::AddSeconds(double v) const { return AddTicks(TimeSpan::FromSeconds(v).Ticks()); }
DateTime DateTime::AddMinutes(double v) const { return AddTicks(TimeSpan::FromMinutes(v).Ticks()); }
DateTime DateTime::AddHours(double v) const { return AddTicks(TimeSpan::FromHours(v).Ticks()); }
DateTime DateTime::AddDays(double v) const { return AddTicks(TimeSpan::FromDays(v).Ticks()); }

std::string DateTime::ToString() const {
    int y, m, d, doy;
    GetDate(y, m, d, doy);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    return buf;
}

}  // namespace engine
