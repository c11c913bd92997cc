#pragma once
// The game's shared text encoding: UTF-8 without a byte-order mark. Strings are UTF-8 already,
// so encoding copies the bytes; decoding replaces malformed sequences by U+FFFD as the runtime's
// UTF-8 decoder does, and keeps a leading byte-order mark as U+FEFF.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

class Utf8Encoding {
public:
    std::vector<uint8_t> GetBytes(std::string_view text) const;
    std::string GetString(const std::vector<uint8_t>& bytes) const;
    std::string GetString(std::string_view bytes) const;
    // The bytes a writer puts before the text: none.
    std::vector<uint8_t> GetPreamble() const { return {}; }
};

class EncodingSetting {
public:
    static const Utf8Encoding utf8Encoding;
};

}  // namespace Vantor
