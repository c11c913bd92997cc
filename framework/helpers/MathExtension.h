#pragma once
// Number, duration and byte-size texts.
#include <cstdint>
#include <string>

namespace Vantor {

class MathExtension {
public:
    // x as a decimal of at most 7 significant digits, rounded to n places with halves to the
    // even digit, back to float (2.5 -> 2, 3.5 -> 4). NaN, infinities and n outside 0..28
    // (where the runtime throws) give x unchanged; a bad n is logged.
    static float ConvertToDecimal(float x, int n);

    // "HH:mm:ss" (hours = whole hours in total, two digits at least) or "mm:ss" of a duration
    // taken to the millisecond. Negative and NaN durations show as zero, huge ones saturate.
    // Builds in the shared (per-thread) string builder timerStringBuilder.
    static std::string CoverNumberToTimer(float seconds, bool withHours);

    // "1023 Bytes", "1.50 KB", ... "EB"; the quotients are single precision.
    static std::string CoverByte(int64_t length);

private:
    static thread_local std::string timerStringBuilder;
};

}  // namespace Vantor
