/*
 * Expands a composite pattern in one scan from left to right: literal text is copied, and an item
 * is parsed into index, alignment and format, turned into text and padded. TryFormatValue picks
 * the conversion by the type held in the argument and passes numbers on to numfmt, where an
 * unsuitable format comes back as nullopt. Format answers a failure with one log entry and the
 * untouched pattern, so output built up to then is dropped. The ToString overloads go straight to
 * FormatFloating and fall back on the general form.
 */
#include "engine/text/Format.h"

#include "engine/Log.h"
#include "engine/text/NumberFormat.h"

namespace engine {
namespace {

// The runtime limits index and alignment to below one million.
constexpr int kLimit = 1000000;

// Width as the runtime counts it: UTF-16 code units of the UTF-8 text.
size_t Utf16Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) == 0x80) continue;   // continuation byte
        // "é" (two bytes) counts 1, an emoji of four bytes counts 2.
        n += c >= 0xF0 ? 2 : 1;             // four-byte sequences are surrogate pairs
    }
    return n;
}

// Sign and magnitude come apart because the magnitude of the lowest int64, 9223372036854775808,
// does not fit in an int64.
void AppendUnsigned(std::string& out, uint64_t magnitude, bool negative) {
    if (negative) out += '-';
    out += std::to_string(magnitude);
}

}  // namespace

std::optional<std::string> TryFormatValue(const FormatArg& arg, std::string_view format) {
    using numfmt::FormatInteger;
    return std::visit(
        [&](const auto& v) -> std::optional<std::string> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return std::string(v ? "True" : "False");   // bool takes no format
            } else if constexpr (std::is_same_v<T, std::string>) {
                // A format on a string is ignored, not rejected.
                return v;
            } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
                // The cast comes before the negation: unsigned arithmetic wraps, while -v would
                // overflow for the lowest int64. For v = -5 the cast gives 2^64 - 5, and 0 minus
                // that is 5.
                uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
                if (format.empty()) {
                    std::string s;
                    AppendUnsigned(s, mag, v < 0);
                    return s;
                }
                // The width matters for X: -1 prints 8 F digits as an int32 and 16 as an int64.
                return FormatInteger(mag, v < 0, sizeof(T) * 8, format);
            } else if constexpr (std::is_same_v<T, uint32_t> || std::is_same_v<T, uint64_t>) {
                if (format.empty()) return std::to_string(v);
                return FormatInteger(v, false, sizeof(T) * 8, format);
            } else if constexpr (std::is_same_v<T, float>) {
                return numfmt::FormatFloating(v, true, format);
            } else if constexpr (std::is_same_v<T, double>) {
                return numfmt::FormatFloating(v, false, format);
            } else {
                // BigInteger is the one alternative left here.
                if (format.empty()) return v.ToString();
                return numfmt::FormatBig(v, format);
            }
        },
        arg);
}

std::string Format(std::string_view pattern, const FormatArgs& args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    auto fail = [&](std::string_view why) {
        Log::Error("Format: " + std::string(why) + " in pattern \"" + std::string(pattern) + "\"");
        return std::string(pattern);
    };
    const size_t n = pattern.size();
    size_t i = 0;
    while (i < n) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < n && pattern[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return fail("stray '}'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // The escape is tested before an item is opened, so "{{0}}" prints "{0}" and uses no
        // argument.
        if (i + 1 < n && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // A format item.
        ++i;
        if (i >= n || pattern[i] < '0' || pattern[i] > '9') return fail("bad format item");
        int index = 0;
        while (i < n && pattern[i] >= '0' && pattern[i] <= '9') {
            index = index * 10 + (pattern[i] - '0');
            // Testing after every digit keeps index below kLimit, so the next multiplication by
            // ten cannot overflow an int.
            if (index >= kLimit) return fail("index too large");
            ++i;
        }
        while (i < n && pattern[i] == ' ') ++i;
        int width = 0;
        bool leftAlign = false;
        if (i < n && pattern[i] == ',') {
            ++i;
            while (i < n && pattern[i] == ' ') ++i;
            if (i < n && pattern[i] == '-') {
                leftAlign = true;
                ++i;
            }
            if (i >= n || pattern[i] < '0' || pattern[i] > '9') return fail("bad alignment");
            while (i < n && pattern[i] >= '0' && pattern[i] <= '9') {
                width = width * 10 + (pattern[i] - '0');
                if (width >= kLimit) return fail("alignment too large");
                ++i;
            }
            while (i < n && pattern[i] == ' ') ++i;
        }
        std::string format;
        if (i < n && pattern[i] == ':') {
            ++i;
            // Double braces are paired from the left, so in "{0:D2}}}" the first two closing
            // braces become a literal '}' in the format and the third ends the item.
            while (true) {
                if (i >= n) return fail("unclosed '{'");
                char f = pattern[i];
                if (f == '}') {
                    if (i + 1 < n && pattern[i + 1] == '}') {
                        format += '}';
                        i += 2;
                        continue;
                    }
                    break;
                }
                if (f == '{') {
                    if (i + 1 < n && pattern[i + 1] == '{') {
                        format += '{';
                        i += 2;
                        continue;
                    }
                    return fail("'{' inside a format");
                }
                format += f;
                ++i;
            }
        }
        if (i >= n || pattern[i] != '}') return fail("unclosed '{'");
        ++i;
        // The cast keeps the comparison signed; index cannot be negative, as only digits were
        // read.
        if (index >= static_cast<int>(args.size())) {
            return fail("index " + std::to_string(index) + " beyond " + std::to_string(args.size()) + " arguments");
        }
        auto text = TryFormatValue(args[index], format);
        if (!text) return fail("format \"" + format + "\" does not apply to argument " + std::to_string(index));
        size_t len = Utf16Length(*text);
        // Comparing first is needed because the subtraction is unsigned and would wrap. "abc" gets
        // 2 spaces at width 5 and none at width 2; text is not cut.
        size_t pad = static_cast<size_t>(width) > len ? width - len : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += *text;
        if (leftAlign) out.append(pad, ' ');
    }
    return out;
}

// Dereferencing without a test relies on FormatFloating reading "" as G, which yields text for
// every value, NaN and infinities included.
std::string ToString(float v) { return *numfmt::FormatFloating(v, true, ""); }
std::string ToString(double v) { return *numfmt::FormatFloating(v, false, ""); }

std::string ToString(float v, std::string_view format) {
    if (auto s = numfmt::FormatFloating(v, true, format)) return *s;
    Log::Error("ToString: format \"" + std::string(format) + "\" does not apply to a float");
    // The overload without a format cannot fail, so the caller gets a number even after the error.
    return ToString(v);
}

std::string ToString(double v, std::string_view format) {
    if (auto s = numfmt::FormatFloating(v, false, format)) return *s;
    Log::Error("ToString: format \"" + std::string(format) + "\" does not apply to a double");
    return ToString(v);
}

}  // namespace engine
