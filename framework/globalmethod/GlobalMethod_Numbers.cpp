// Amount texts, big-integer arithmetic with float factors and duration texts.
#include <climits>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/helpers/StringNameMgr.h"

namespace {

// Highest valid index into the unit table; AmountText clamps to it.
constexpr int kLastUnit = static_cast<int>(StringNameMgr::NumStrUnit.size()) - 1;

// Float to int32 toward zero; out-of-range values saturate (with a log) and NaN gives 0,
// where a plain conversion would be undefined.
int32_t TruncToInt32(float f, const char* what) {
    if (std::isnan(f)) {
        engine::Log::Error(std::string(what) + "：参数不是数字");
        return 0;
    }
    // As a float this constant is 2147483648, one past the int32 maximum. The next lower float is
    // 2147483520, so whatever passes this test and the one below fits the cast.
    if (f >= 2147483647.0f) {
        engine::Log::Error(std::string(what) + "：参数超出范围");
        return INT32_MAX;
    }
    if (f <= -2147483648.0f) {
        engine::Log::Error(std::string(what) + "：参数超出范围");
        return INT32_MIN;
    }
    return static_cast<int32_t>(f);
}

// The engine's approximate float comparison with 0.
bool ApproximatelyZero(float f) { return std::fabs(f) < 8 * 1.401298e-45f; }

// Shortens digits by the display rule; `dropZeroDecimals` is the build signs' variant.
std::string Shorten(const std::string& s, int& index, bool dropZeroDecimals) {
    const size_t n = s.size();
    // Up to five digits are shown in full with a comma and unit index 0: 12345 becomes 12,345.
    if (n <= 5) {
        index = 0;
        if (n <= 3) return s;
        std::string out = s;
        out.insert(n - 3, ",");
        return out;
    }
    const size_t t = n - 3;
    // Picks the unit so that one to three digits stay before the point. For 1234567, t is 4, the
    // index is 6 / 3 = 2 and intDigits is 1, giving 1.23. For 123456 the index is 1 and intDigits
    // is 0, giving 123 without a point.
    index = static_cast<int>((t + 2) / 3);
    const size_t intDigits = t % 3;
    if (intDigits == 0) return s.substr(0, 3);
    // Looks at all the remaining digits, not just the two that would show: 1000000 becomes 1, but
    // 1000001 stays 1.00.
    if (dropZeroDecimals && s.find_first_not_of('0', intDigits) == std::string::npos) return s.substr(0, intDigits);
    // Digits are cut, not rounded, so 1999999 shows as 1.99.
    std::string out = s.substr(0, 3);
    out.insert(intDigits, ".");
    return out;
}

// Negative amounts show as "-" and the text of their size (the rule itself would misplace
// the separators around the sign).
std::string AmountText(std::string digits, bool dropZeroDecimals) {
    bool negative = !digits.empty() && digits[0] == '-';
    if (negative) digits.erase(0, 1);
    int index = 0;
    std::string out = Shorten(digits, index, dropZeroDecimals);
    // Keeps the lookup inside the table for amounts beyond the largest unit.
    if (index > kLastUnit) index = kLastUnit;
    out += StringNameMgr::NumStrUnit[static_cast<size_t>(index)];
    return negative ? "-" + out : out;
}

// Pads to at least two digits and leaves longer numbers whole: 5 gives 05 and 100 gives 100.
std::string Two(long v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02ld", v);
    return buf;
}

}  // namespace

// The index comes back unclamped and a minus sign would be counted as a digit; AmountText takes
// care of both for the NumberExtension methods.
std::string GlobalMethod::ComputeIndex(const std::string& s, int& index) { return Shorten(s, index, false); }

std::string GlobalMethod::ComputeIndex_waitOpen(const std::string& s, int& index) { return Shorten(s, index, true); }

std::string GlobalMethod::NumberExtension(int num) { return NumberExtension(static_cast<int64_t>(num)); }

std::string GlobalMethod::NumberExtension(int64_t num) {
    // numStr holds the latest text and is overwritten by each NumberExtension variant.
    numStr = AmountText(std::to_string(num), false);
    return numStr;
}

std::string GlobalMethod::NumberExtension(const engine::BigInteger& num) {
    numStr = AmountText(num.ToString(), false);
    return numStr;
}

std::string GlobalMethod::NumberExtension_waitOpen(const engine::BigInteger& num) {
    numStr = AmountText(num.ToString(), true);
    return numStr;
}

engine::BigInteger GlobalMethod::Multiplication(const engine::BigInteger& big, float f) {
    // The factor's thousandths are taken in single precision: 0.9f × 1000 is 900 there.
    const float scaled = f * 1000.0f;
    // Digits past the third decimal are dropped, and factors beyond about 2.1 million saturate.
    const int32_t thousandths = TruncToInt32(scaled, "Multiplication");
    // Multiplying before dividing keeps the fraction's effect: 10 times 0.25 is 10 * 250 / 1000 =
    // 2, whereas dividing first would give 0.
    return big * engine::BigInteger(thousandths) / engine::BigInteger(1000);
}

engine::BigInteger GlobalMethod::AddOperation(const engine::BigInteger& big, float f) {
    const float scaled = f * 1000.0f;
    const int32_t thousandths = TruncToInt32(scaled, "AddOperation");
    // Both terms are brought to thousandths before adding, then the sum is cut to a whole number:
    // 7 plus 2.5 is 9500 / 1000 = 9.
    return (big * engine::BigInteger(1000) + engine::BigInteger(thousandths)) / engine::BigInteger(1000);
}

engine::BigInteger GlobalMethod::DivisionMethod(const engine::BigInteger& a, float f) {
    if (ApproximatelyZero(f)) {
        engine::Log::Error("除0");
        return engine::BigInteger(0);
    }
    const float scaled = f * 1000.0f;
    // Converted straight to a big integer, so large factors are not limited to the int32 range as
    // in Multiplication.
    const engine::BigInteger divisor = engine::BigInteger::FromDouble(static_cast<double>(scaled));
    // Factors below one thousandth truncate to a zero divisor too.
    if (divisor.IsZero()) {
        engine::Log::Error("除0");
        return engine::BigInteger(0);
    }
    // The dividend is scaled by the same 1000 as the divisor: 100 divided by 0.25 is 100000 / 250
    // = 400.
    return a * engine::BigInteger(1000) / divisor;
}

// Gets a float ratio of numbers too large for float by shrinking both by the same power of ten
// until the dividend is at most 100000. For 5000000 and 2000000 the scale stops at 100, and 50000
// / 20000 gives 2.5.
float GlobalMethod::DivisionMethod(const engine::BigInteger& a, const engine::BigInteger& b) {
    static const engine::BigInteger kLimit(100000);
    engine::BigInteger scale(1);
    for (int k = 0; k <= 101; ++k) {
        const engine::BigInteger sa = a / scale;
        if (sa <= kLimit) {
            const engine::BigInteger sb = b / scale;
            // Tested after scaling, so it covers a zero b as well as one smaller than the scale.
            if (sb.IsZero()) {
                engine::Log::Error("除0");
                return 0;
            }
            return sa.ToFloat() / sb.ToFloat();
        }
        scale *= engine::BigInteger(10);
    }
    engine::Log::Error("计算有误");
    return 0;
}

float GlobalMethod::DivisionMethod_getFloat(const engine::BigInteger& a, float f) {
    return DivisionMethod(a, engine::BigInteger::FromDouble(static_cast<double>(f)));
}

// Climbs from min in a random number of random steps instead of making one draw, so results are
// not evenly spread over the range.
engine::BigInteger GlobalMethod::Range_BigInt(const engine::BigInteger& min, const engine::BigInteger& max) {
    if (min.Sign() < 0 || max.Sign() < 0) {
        engine::Log::Error("为负数");
        return engine::BigInteger(0);
    }
    if (max < min) {
        engine::Log::Error("最大值小于最小值");
        return min;
    }
    const engine::BigInteger diff = max - min;
    // The random source works on int, so wider gaps are limited to INT32_MAX per step.
    const int span = diff < engine::BigInteger(INT32_MAX) ? diff.ToInt32() : INT32_MAX;
    engine::BigInteger value = min;
    const int count = engine::Random::Range(0, 10);
    for (int i = 0; i < count; ++i) {
        const int r = engine::Random::Range(0, span);
        engine::BigInteger next = value + engine::BigInteger(r);
        // The step that would pass max is discarded and the walk ends, which keeps the result
        // within the bounds.
        if (next > max) return value;
        value = next;
    }
    return value;
}

std::string GlobalMethod::TimeToString(int seconds) {
    const long t = seconds < 0 ? 0 : seconds;
    // Hours appear from 61 minutes on, not 60: 3659 gives 60:59 and 3660 gives 01:01:00.
    if (t < 3660) return Two(t / 60) + ":" + Two(t % 60);
    return Two(t / 3600) + ":" + Two((t / 60) % 60) + ":" + Two(t % 60);
}

std::string GlobalMethod::TimeToString(float seconds) { return TimeToString(TruncToInt32(seconds, "TimeToString")); }

std::string GlobalMethod::TimeToString2(int seconds) {
    const int t = seconds < 0 ? 0 : seconds;
    const std::string minuteWord = LanguageMgr::GetTranstionStr(1, 2);
    // Leftover seconds are dropped, so 59 shows as 0 minutes, and 3725 shows as 1 hour and 2
    // minutes.
    if (t < 3660) return std::to_string(t / 60) + minuteWord;
    return std::to_string(t / 3600) + LanguageMgr::GetTranstionStr(1, 1) + std::to_string((t / 60) % 60) + minuteWord;
}
