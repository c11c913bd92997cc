/*
 * Converts between text and bytes through one shared object that holds no state. Encoding is a
 * plain copy. Decoding walks the input once from left to right, copies well-formed sequences
 * unchanged and substitutes a replacement for the rest, so its result is well-formed UTF-8
 * whatever came in.
 */
#include "framework/startup/EncodingSetting.h"

namespace Vantor {

const Utf8Encoding EncodingSetting::utf8Encoding{};

std::vector<uint8_t> Utf8Encoding::GetBytes(std::string_view text) const {
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string Utf8Encoding::GetString(const std::vector<uint8_t>& bytes) const {
    return GetString(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Utf8Encoding::GetString(std::string_view bytes) const {
    static constexpr const char* kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // Length and the allowed range of the second byte (no overlongs, no surrogates, <= U+10FFFF).
        size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) len = 2;
        else if (c == 0xE0) { len = 3; lo = 0xA0; }
        else if (c >= 0xE1 && c <= 0xEC) len = 3;
        else if (c == 0xED) { len = 3; hi = 0x9F; }
        else if (c >= 0xEE && c <= 0xEF) len = 3;
        else if (c == 0xF0) { len = 4; lo = 0x90; }
        else if (c >= 0xF1 && c <= 0xF3) len = 4;
        else if (c == 0xF4) { len = 4; hi = 0x8F; }
        // Stray continuation bytes, C0, C1 and F5 to FF match no lead range above, so each of them
        // costs one replacement and one byte of input.
        if (len == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // Replace the longest valid prefix of a broken sequence by one U+FFFD.
        size_t k = 1;
        // E2 82 41 stops at k = 2 because 41 is below 80: one replacement is written, i moves on
        // by 2, and 41 is read afresh as "A". Input that ends inside a sequence leaves the loop
        // the same way.
        while (k < len && i + k < n) {
            unsigned char b = s[i + k];
            unsigned char l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
            if (b < l || b > h) break;
            ++k;
        }
        if (k == len) {
            out.append(bytes.substr(i, len));
        } else {
            out += kReplacement;
        }
        i += k;
    }
    return out;
}

}  // namespace Vantor
