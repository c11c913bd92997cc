#pragma once
// String helpers.
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

class StringExtention {
public:
    // Removes every occurrence of each string, in the order given. Empty strings are skipped
    // (the runtime would throw on them).
    static std::string RemoveSpecString(std::string text, const std::vector<std::string>& removals) {
        for (const auto& s : removals) {
            if (s.empty()) continue;
            std::string out;
            out.reserve(text.size());
            size_t pos = 0;
            for (size_t hit; (hit = text.find(s, pos)) != std::string::npos; pos = hit + s.size()) {
                out.append(text, pos, hit - pos);
            }
            out.append(text, pos, std::string::npos);
            text = std::move(out);
        }
        return text;
    }
};

}  // namespace Vantor
