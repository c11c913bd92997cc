#pragma once
// Number texts in the rules of the old .NET runtime (invariant culture), used by engine::Format.
// A value is first reduced to a decimal digit string ("number buffer"): integers exactly,
// doubles to 15 significant digits and floats to 7 (correctly rounded from the binary value),
// and only then rounded to the requested places, half away from zero. That two-step rounding
// is why 2.345 with "F2" gives "2.35" although the double is 2.34499999999999997...
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/BigInteger.h"

namespace engine::numfmt {

// value = 0.digits x 10^scale; digits carry no trailing zeros; zero has empty digits.
struct NumberBuffer {
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool isInteger = false;   // built from an integer type (exact, formats like D and X apply)
};

NumberBuffer FromUInt64(uint64_t magnitude, bool negative);
NumberBuffer FromBigInteger(const BigInteger& v);
// `precision` significant digits, correctly rounded; v must be finite.
NumberBuffer FromDouble(double v, int precision);
// Adds one in the last place of the digit string, carrying ("199" -> "2", "99" -> "1" one place up).
void IncrementLastDigit(NumberBuffer& nb);

// Formats of one argument. Each returns nullopt when the format does not apply to the type
// (D or X on a float, an unknown standard letter); the caller reports it.
// An integer of `bits` width (32 or 64) given as sign and magnitude.
std::optional<std::string> FormatInteger(uint64_t magnitude, bool negative, int bits, std::string_view format);
std::optional<std::string> FormatBig(const BigInteger& v, std::string_view format);
std::optional<std::string> FormatFloating(double v, bool single, std::string_view format);

}  // namespace engine::numfmt
