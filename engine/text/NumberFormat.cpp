/*
 * Turns integers, big integers and floating values into text under a format string. The three
 * public Format functions parse the format first; X on integers works on the two's complement,
 * while other formats reduce the value to a NumberBuffer and hand it to PlainInteger, General,
 * Scientific, FixedLike or Custom. The writers that round work on their own copy of the buffer and
 * do so through RoundNumber before they emit a digit, because rounding can change the scale and
 * the sign. Zero is an empty digit string throughout, and DigitAt supplies the zeros that the
 * buffer does not store.
 */
#include "engine/text/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine::numfmt {
namespace {

// Decimal texts of up to 15 digits survive a trip through a double and 7 through a float; 17 and 9
// digits are enough to tell any two values apart.
constexpr int kDoublePrecision = 15;
constexpr int kDoubleRoundTrip = 17;
constexpr int kFloatPrecision = 7;
constexpr int kFloatRoundTrip = 9;
constexpr int kDefaultDecimals = 2;   // invariant culture's number, percent and currency digits

// Scale stays put when zeros go, since the digits are read as a fraction: 1200 is "12" with scale
// 4. Only an empty string resets it, so that zeros have a single form.
void TrimTrailingZeros(NumberBuffer& nb) {
    while (!nb.digits.empty() && nb.digits.back() == '0') nb.digits.pop_back();
    if (nb.digits.empty()) nb.scale = 0;
}

// Keeps `pos` digits, rounding half away from zero on the digit string. A result of zero
// loses its sign, so -0.001 with F2 prints "0.00" as the runtime does.
void RoundNumber(NumberBuffer& nb, int pos) {
    // Here pos counts from the first stored digit, not from the decimal point. 0.7 with F0 has pos
    // 0: the 7 rounds up and the emptied string becomes "1" with scale 1. 0.004 with F1 has pos
    // -1, too small to round up, and becomes zero.
    std::string& d = nb.digits;
    if (pos < 0) {
        d.clear();
    } else if (pos < static_cast<int>(d.size())) {
        bool up = d[pos] >= '5';
        d.resize(pos);
        if (up) IncrementLastDigit(nb);
    }
    TrimTrailingZeros(nb);
    if (nb.digits.empty()) nb.negative = false;
}

// Out-of-range indexes are expected: 0.05 is "5" with scale -1, so its first decimal place asks
// for index -1 and gets '0'.
char DigitAt(const NumberBuffer& nb, int index) {
    return index >= 0 && index < static_cast<int>(nb.digits.size()) ? nb.digits[index] : '0';
}

// Fixed point with `decimals` places, optionally with "," every three integer digits.
void AppendFixed(std::string& out, const NumberBuffer& nb, int decimals, bool group) {
    if (nb.scale > 0) {
        for (int i = 0; i < nb.scale; ++i) {
            out += DigitAt(nb, i);
            // Counts the integer digits still to come. 1234567 gets a comma where 6 and 3 are
            // left, giving "1,234,567".
            int left = nb.scale - 1 - i;
            if (group && left > 0 && left % 3 == 0) out += ',';
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        for (int j = 0; j < decimals; ++j) out += DigitAt(nb, nb.scale + j);
    }
}

void AppendExponent(std::string& out, int exponent, char expChar, int minDigits, bool plusSign) {
    out += expChar;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    } else if (plusSign) {
        out += '+';
    }
    std::string e = std::to_string(exponent);
    // An exponent of 5 with three digits and a plus sign becomes "E+005"; longer exponents are not
    // cut.
    if (static_cast<int>(e.size()) < minDigits) out.append(minDigits - e.size(), '0');
    out += e;
}

// "G": fixed unless the exponent is at least the precision or below -4; trailing zeros dropped.
std::string General(NumberBuffer nb, int precision, char expChar) {
    // Rounding comes before the choice of notation because a carry can lengthen the number: 9.99
    // with G2 becomes "1" with scale 2 and prints "10".
    RoundNumber(nb, precision);
    std::string out;
    if (nb.negative) out += '-';
    int digPos = nb.scale;
    bool scientific = false;
    // Scale is the exponent plus one. So 0.0001 (scale -3) stays fixed, 0.00001 (scale -4) prints
    // "1E-05", and 10000000 (scale 8) turns scientific at precision 7.
    if (!nb.digits.empty() && (digPos > precision || digPos < -3)) {
        digPos = 1;
        scientific = true;
    }
    size_t i = 0;
    if (digPos > 0) {
        for (int k = 0; k < digPos; ++k) out += i < nb.digits.size() ? nb.digits[i++] : '0';
    } else {
        out += '0';
    }
    if (i < nb.digits.size() || digPos < 0) {
        out += '.';
        // Writes the zeros between the point and the first digit: 0.001 has scale -2 and gets two.
        for (int k = digPos; k < 0; ++k) out += '0';
        while (i < nb.digits.size()) out += nb.digits[i++];
    }
    // The exponent comes from nb.scale, as digPos was set to 1 for the mantissa.
    if (scientific) AppendExponent(out, nb.scale - 1, expChar, 2, true);
    return out;
}

std::string Scientific(NumberBuffer nb, int precision, char expChar) {
    // One digit more than the precision, for the one before the point: 1234 with E2 keeps "123"
    // and prints "1.23E+003".
    RoundNumber(nb, precision + 1);
    std::string out;
    if (nb.negative) out += '-';
    out += DigitAt(nb, 0);
    if (precision > 0) {
        out += '.';
        for (int j = 1; j <= precision; ++j) out += DigitAt(nb, j);
    }
    // Zero has scale 0, which would otherwise print an exponent of -1.
    AppendExponent(out, nb.digits.empty() ? 0 : nb.scale - 1, expChar, 3, true);
    return out;
}

std::string FixedLike(NumberBuffer nb, char letter, int precision) {
    int decimals = precision >= 0 ? precision : kDefaultDecimals;
    bool group = letter == 'N' || letter == 'P' || letter == 'C';
    // Moving the scale by two multiplies by 100 without touching a digit. It precedes the rounding
    // so that the decimals apply to the percentage: 0.12345 with P1 gives "12.3 %".
    if (letter == 'P' && !nb.digits.empty()) nb.scale += 2;
    RoundNumber(nb, nb.scale + decimals);
    std::string body;
    AppendFixed(body, nb, decimals, group);
    switch (letter) {
        case 'P': return (nb.negative ? "-" : "") + body + " %";
        // A negative currency amount stands in parentheses and takes no minus sign.
        case 'C': return nb.negative ? "(\xC2\xA4" + body + ")" : "\xC2\xA4" + body;
        default: return (nb.negative ? "-" : "") + body;
    }
}

// The letter is folded to upper case for the switches, while its case is kept apart because it
// decides the case of exponent letters and hex digits.
struct Standard {
    char letter;        // upper case
    bool lower;
    int precision;      // -1 when not given
};

// A standard format is one letter followed by at most two digits; anything else is custom.
std::optional<Standard> ParseStandard(std::string_view f) {
    if (f.empty() || f.size() > 3) return std::nullopt;
    char c = f[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    int precision = -1;
    for (size_t i = 1; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') return std::nullopt;
        // The first digit replaces the -1, so "N12" goes from 1 to 12, and "F0" stays distinct
        // from "F".
        precision = (precision < 0 ? 0 : precision * 10) + (f[i] - '0');
    }
    bool lower = c >= 'a';
    return Standard{static_cast<char>(lower ? c - 32 : c), lower, precision};
}

// ---- custom formats ("0.0", "#,##0", "00", "0%") ----

// Splits on ';' outside quotes and escapes.
std::vector<std::string_view> SplitSections(std::string_view f) {
    // The parts are views into f and must not outlive it. There is at least one part, possibly
    // empty: "0;;" gives "0" and two empty ones. An unclosed quote swallows the later separators.
    std::vector<std::string_view> parts;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            parts.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(f.substr(start));
    return parts;
}

// Works in two passes over the same section: the first counts placeholders and settles scaling and
// grouping, the second writes. Both must treat quotes and escapes alike, or the counts would not
// match the placeholders met while writing.
std::string CustomSection(NumberBuffer nb, std::string_view f, bool writeSign, bool* roundedToZero = nullptr) {
    // First pass: placeholders and scaling.
    int intPlaceholders = 0, firstZeroInt = -1, decPlaceholders = 0, lastZeroDec = 0;
    bool seenPoint = false, group = false;
    int scaleAdjust = 0, pendingCommas = 0;
    char quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        switch (c) {
            case '\\': ++i; break;
            case '\'': case '"': quote = c; break;
            case '0': case '#':
                if (!seenPoint) {
                    // A comma means grouping only when another integer placeholder follows it, as
                    // in "#,##0". Commas still pending at the point or at the end scale the value
                    // instead.
                    if (pendingCommas > 0 && intPlaceholders > 0) group = true;
                    pendingCommas = 0;
                    if (c == '0' && firstZeroInt < 0) firstZeroInt = intPlaceholders;
                    ++intPlaceholders;
                } else {
                    ++decPlaceholders;
                    if (c == '0') lastZeroDec = decPlaceholders;
                }
                break;
            case ',':
                if (!seenPoint && intPlaceholders > 0) ++pendingCommas;
                break;
            case '.':
                if (!seenPoint) {
                    scaleAdjust -= 3 * pendingCommas;   // commas right before the point divide by 1000
                    pendingCommas = 0;
                    seenPoint = true;
                }
                break;
            case '%': scaleAdjust += 2; break;
            default: break;
        }
    }
    // Without a point, trailing commas scale here: 12345678 with "0,," drops from scale 8 to 2 and
    // prints "12".
    if (!seenPoint) scaleAdjust -= 3 * pendingCommas;
    if (!nb.digits.empty()) nb.scale += scaleAdjust;
    // Taken before the rounding, so that only a nonzero value that vanished is reported as rounded
    // to zero.
    bool wasZero = nb.digits.empty();
    RoundNumber(nb, nb.scale + decPlaceholders);
    if (roundedToZero) *roundedToZero = !wasZero && nb.digits.empty();

    std::string intDigits;
    for (int i = 0; i < nb.scale; ++i) intDigits += DigitAt(nb, i);
    // The first '0' makes its place and those to its right mandatory: "#00" has three
    // placeholders, the first '0' at 1, so at least 2 digits, and 5 prints "05".
    int minInt = firstZeroInt < 0 ? 0 : intPlaceholders - firstZeroInt;
    if (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');
    // Places up to the last '0' are kept; beyond it, trailing zeros are dropped. 1.5 with "0.0##"
    // shrinks from 3 places to 1.
    int fracLen = decPlaceholders;
    while (fracLen > lastZeroDec && DigitAt(nb, nb.scale + fracLen - 1) == '0') --fracLen;

    std::string out;
    if (writeSign && nb.negative) out += '-';
    const int L = static_cast<int>(intDigits.size());
    auto emitIntDigit = [&](int idx) {
        out += intDigits[idx];
        // L includes the padding zeros, so they are grouped too: 5 with "0,000" prints "0,005".
        int left = L - 1 - idx;
        if (group && left > 0 && left % 3 == 0) out += ',';
    };
    int k = 0, j = 0;
    seenPoint = false;
    quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (quote) {
            if (c == quote) quote = 0; else out += c;
            continue;
        }
        switch (c) {
            case '\\':
                if (i + 1 < f.size()) out += f[++i];
                break;
            case '\'': case '"': quote = c; break;
            case '0': case '#':
                if (!seenPoint) {
                    // The first placeholder also writes the digits that have no placeholder of
                    // their own: 123 with "0" emits "12" here and the 3 below.
                    if (k == 0) for (int idx = 0; idx < L - intPlaceholders; ++idx) emitIntDigit(idx);
                    // Digits are aligned to the right end of the placeholders; a negative index is
                    // a '#' with no digit to show.
                    int idx = L - (intPlaceholders - k);
                    if (idx >= 0) emitIntDigit(idx);
                    ++k;
                } else {
                    if (j < fracLen) out += DigitAt(nb, nb.scale + j);
                    ++j;
                }
                break;
            case ',': break;
            case '.':
                if (!seenPoint) {
                    // With no integer placeholder the point has to bring the integer digits
                    // itself: 12.5 with ".00" prints "12.50".
                    if (intPlaceholders == 0) for (int idx = 0; idx < L; ++idx) emitIntDigit(idx);
                    seenPoint = true;
                    // The point goes when no decimals remain, so 3 with "0.##" prints "3".
                    if (fracLen > 0) out += '.';
                }
                break;
            // The percent sign lands here too and is copied; its scaling was done in the first
            // pass.
            default: out += c; break;
        }
    }
    return out;
}

// Sections "positive;negative;zero": the negative one writes no sign of its own; a value that
// rounds to zero is written with the zero section (or the first when there is none).
std::string Custom(const NumberBuffer& nb, std::string_view f) {
    auto sections = SplitSections(f);
    // An empty section counts as absent, so "0;;" uses the first section for negatives and zeros
    // as well.
    auto has = [&](size_t i) { return sections.size() > i && !sections[i].empty(); };
    const size_t zeroSection = has(2) ? 2 : 0;
    if (nb.digits.empty()) return CustomSection(nb, sections[zeroSection], zeroSection == 0);
    size_t chosen = nb.negative && has(1) ? 1 : 0;
    NumberBuffer value = nb;
    if (chosen == 1) value.negative = false;
    bool roundedToZero = false;
    std::string out = CustomSection(value, sections[chosen], chosen == 0, &roundedToZero);
    // -0.02 with "0.0;(0.0);none" vanishes in the negative section, so it is written afresh as
    // "none". When the chosen section is already the one for zero, the first result stands.
    if (roundedToZero && chosen != zeroSection) return CustomSection(NumberBuffer{}, sections[zeroSection], false);
    return out;
}

std::string PlainInteger(const NumberBuffer& nb) {
    std::string out;
    if (nb.negative) out += '-';
    // Zero has no digits, so the loop below would print nothing.
    if (nb.digits.empty()) return "0";
    for (int i = 0; i < nb.scale; ++i) out += DigitAt(nb, i);
    return out;
}

std::string Hex(std::string digits, bool lower, int precision) {
    // Callers pass upper-case digits, so lowering is the only change of case needed; 255 with "x4"
    // gives "00ff".
    if (lower) for (char& c : digits) if (c >= 'A' && c <= 'F') c += 32;
    if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
    return digits;
}

std::string HexOf(uint64_t v) {
    static const char* kHex = "0123456789ABCDEF";
    // The loop writes no digit for zero.
    if (v == 0) return "0";
    std::string s;
    while (v) {
        s.insert(s.begin(), kHex[v & 15]);
        v >>= 4;
    }
    return s;
}

// Formats shared by integers of every size once they are a number buffer.
std::optional<std::string> IntegerCommon(const NumberBuffer& nb, std::string_view format) {
    if (format.empty()) return PlainInteger(nb);
    auto st = ParseStandard(format);
    if (!st) return Custom(nb, format);
    switch (st->letter) {
        case 'G':
            // G without a precision, or with 0, prints all digits of an integer and does not go
            // scientific.
            if (st->precision <= 0) return PlainInteger(nb);
            return General(nb, st->precision, st->lower ? 'e' : 'E');
        case 'R': return PlainInteger(nb);
        case 'D': {
            // The digits are made without a sign so that the padding goes between the two: -5 with
            // D3 gives "-005".
            std::string digits = nb.digits.empty() ? "0" : PlainInteger(NumberBuffer{nb.digits, nb.scale, false, true});
            if (st->precision > static_cast<int>(digits.size())) digits.insert(0, st->precision - digits.size(), '0');
            return (nb.negative ? "-" : "") + digits;
        }
        case 'E': return Scientific(nb, st->precision >= 0 ? st->precision : 6, st->lower ? 'e' : 'E');
        case 'F': case 'N': case 'P': case 'C': return FixedLike(nb, st->letter, st->precision);
        // X is taken by FormatInteger and FormatBig before they come here; the remaining letters
        // do not apply.
        default: return std::nullopt;
    }
}

}  // namespace

void IncrementLastDigit(NumberBuffer& nb) {
    std::string& d = nb.digits;
    int i = static_cast<int>(d.size());
    while (i > 0 && d[i - 1] == '9') --i;
    // No digit is left to raise. As the value is 0.digits x 10^scale, 99 (scale 2) becomes "1"
    // with scale 3, which is 100.
    if (i == 0) {
        d = "1";
        nb.scale += 1;
    } else {
        d.resize(i);
        d[i - 1] += 1;
    }
}

NumberBuffer FromUInt64(uint64_t magnitude, bool negative) {
    NumberBuffer nb;
    nb.isInteger = true;
    // Returning before the sign is set keeps a negative zero out of the buffer.
    if (magnitude == 0) return nb;
    nb.digits = std::to_string(magnitude);
    // Must be read before the trimming: 1200 has scale 4, though only "12" is stored.
    nb.scale = static_cast<int>(nb.digits.size());
    nb.negative = negative;
    TrimTrailingZeros(nb);
    return nb;
}

NumberBuffer FromBigInteger(const BigInteger& v) {
    NumberBuffer nb;
    nb.isInteger = true;
    if (v.IsZero()) return nb;
    // Abs keeps a minus sign out of the digit string, where it would be counted in the scale.
    nb.digits = v.Abs().ToString();
    nb.scale = static_cast<int>(nb.digits.size());
    nb.negative = v.Sign() < 0;
    TrimTrailingZeros(nb);
    return nb;
}

namespace {
// Significant digits of |v| and its decimal exponent, printed with `count` digits.
int PrintDigits(double v, int count, std::string& digits) {
    // Room for the longest request, 800 digits, with the point and the exponent.
    char buf[1100];
    // %e puts one digit before the point, hence count - 1: 1234 with count 3 prints "1.23e+03",
    // giving digits "123" and exponent 3.
    std::snprintf(buf, sizeof buf, "%.*e", count - 1, v);
    digits.clear();
    const char* p = buf;
    for (; *p && *p != 'e'; ++p) if (*p >= '0' && *p <= '9') digits += *p;
    return *p == 'e' ? std::atoi(p + 1) : 0;
}
}  // namespace

NumberBuffer FromDouble(double v, int precision) {
    NumberBuffer nb;
    if (v == 0.0 || !std::isfinite(v)) return nb;   // the old runtime prints -0.0 as "0"
    // The runtime rounds to `precision` digits with ties away from zero. printf rounds ties to
    // even, so print 20 guard digits and round by hand; only a tail that reads as an exact
    // half needs the full (exact) expansion to tell a real tie from a near one.
    const double a = std::fabs(v);
    std::string digits;
    int exponent = PrintDigits(a, precision + 20, digits);
    bool half = digits[precision] == '5' && digits.find_first_not_of('0', precision + 1) == std::string::npos;
    // No double has more than 767 significant decimal digits, so 800 show its exact value.
    if (half) exponent = PrintDigits(a, 800, digits);
    bool up = digits[precision] >= '5';
    digits.resize(precision);
    if (up) {
        // The same carry as in IncrementLastDigit, done on the local digits and exponent before
        // the buffer is filled.
        int i = precision;
        while (i > 0 && digits[i - 1] == '9') --i;
        if (i == 0) {
            digits = "1";
            exponent += 1;
        } else {
            digits.resize(i);
            digits[i - 1] += 1;
        }
    }
    nb.digits = digits;
    // printf's exponent counts one digit before the point, the buffer none: 2.5 has exponent 0 and
    // scale 1.
    nb.scale = exponent + 1;
    nb.negative = v < 0;
    TrimTrailingZeros(nb);
    return nb;
}

std::optional<std::string> FormatInteger(uint64_t magnitude, bool negative, int bits, std::string_view format) {
    auto st = ParseStandard(format);
    if (st && st->letter == 'X') {
        // For -1 the magnitude 1 turns into 64 one bits, which the mask below cuts to FFFFFFFF for
        // a 32-bit type.
        uint64_t v = negative ? ~magnitude + 1 : magnitude;   // two's complement of the type's width
        if (bits == 32) v &= 0xFFFFFFFFull;
        return Hex(HexOf(v), st->lower, st->precision);
    }
    return IntegerCommon(FromUInt64(magnitude, negative), format);
}

std::optional<std::string> FormatBig(const BigInteger& v, std::string_view format) {
    auto st = ParseStandard(format);
    if (st && st->letter == 'X') {
        // The runtime writes the shortest two's complement whose first digit shows the sign.
        mpz_class m = v.Raw();
        std::string digits;
        if (sgn(m) >= 0) {
            digits = m.get_str(16);
            for (char& c : digits) if (c >= 'a') c -= 32;
            // 128 is 80 in hex, whose leading 8 would read as negative, so it prints "080". The
            // comparison also catches A to F, which follow the digits in ASCII.
            if (digits[0] >= '8') digits.insert(digits.begin(), '0');
        } else {
            size_t n = 1;
            mpz_class limit = 8;   // -8 * 16^(n-1) is the lowest value n digits hold
            // Finds the fewest digits that hold m: -128 fits in 2 and prints "80", -129 needs 3
            // and prints "F7F".
            while (m < -limit) {
                ++n;
                limit *= 16;
            }
            mpz_class full = 1;
            mpz_mul_2exp(full.get_mpz_t(), full.get_mpz_t(), 4 * n);
            mpz_class tc = full + m;
            digits = tc.get_str(16);
            for (char& c : digits) if (c >= 'a') c -= 32;
            if (digits.size() < n) digits.insert(0, n - digits.size(), '0');
            if (st->precision > static_cast<int>(digits.size())) {
                // Negative values are widened with F, which keeps the value: -1 with X4 gives
                // "FFFF". Hex then finds the width reached and adds no zeros.
                digits.insert(0, st->precision - digits.size(), 'F');
            }
        }
        return Hex(digits, st->lower, st->precision);
    }
    return IntegerCommon(FromBigInteger(v), format);
}

std::optional<std::string> FormatFloating(double v, bool single, std::string_view format) {
    // NaN and the infinities are settled before the format is looked at, so they give text even
    // with D or X, and FromDouble receives finite values only.
    if (std::isnan(v)) return std::string("NaN");
    if (std::isinf(v)) return std::string(v > 0 ? "Infinity" : "-Infinity");
    const int base = single ? kFloatPrecision : kDoublePrecision;
    const int roundTrip = single ? kFloatRoundTrip : kDoubleRoundTrip;
    auto st = format.empty() ? std::optional<Standard>(Standard{'G', false, -1}) : ParseStandard(format);
    if (!st) return Custom(FromDouble(v, base), format);
    char expChar = st->lower ? 'e' : 'E';
    switch (st->letter) {
        case 'G': {
            int p = st->precision > 0 ? st->precision : base;
            // A precision above the base draws on the round-trip digits: G17 on a double converts
            // with 17, while G10 converts with 15 and General then rounds to 10.
            int gen = p > base ? roundTrip : base;
            return General(FromDouble(v, gen), p, expChar);
        }
        case 'R': {
            // Tries the short form and keeps it if it parses back to the same value. 0.1 stays
            // "0.1"; a double third fails with 15 digits and is printed from 17.
            std::string s = General(FromDouble(v, base), base, expChar);
            bool same = single ? std::strtof(s.c_str(), nullptr) == static_cast<float>(v)
                               : std::strtod(s.c_str(), nullptr) == v;
            if (same) return s;
            return General(FromDouble(v, roundTrip), roundTrip, expChar);
        }
        case 'E': {
            int p = st->precision >= 0 ? st->precision : 6;
            // E shows p + 1 digits, so E14 on a double still works from 15 while E15 needs 17.
            return Scientific(FromDouble(v, p + 1 > base ? roundTrip : base), p, expChar);
        }
        // These letters stay on the base digits whatever the precision, so 0.1 with F20 shows
        // zeros after the 1.
        case 'F': case 'N': case 'P': case 'C': return FixedLike(FromDouble(v, base), st->letter, st->precision);
        default: return std::nullopt;   // D and X do not apply to floating values
    }
}

}  // namespace engine::numfmt
