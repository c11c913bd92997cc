/*
 * Walks the text one code point at a time and copies the bytes of those it keeps, so what is left
 * is still UTF-8, and empty if nothing passes.
 */
#include "ui/hud/prompts/RenameRules.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace RenameRules {

std::string Strip(const std::string& utf8) {
    std::string out;
    const auto* s = reinterpret_cast<const uint8_t*>(utf8.data());
    const int32_t n = static_cast<int32_t>(utf8.size());
    int32_t i = 0;
    while (i < n) {
        const int32_t start = i;
        UChar32 c = 0;
        // Moves i past the code point, so each continue below still advances; its bytes are start
        // up to i, two of them for "é".
        U8_NEXT(s, i, n, c);
        if (c < 0) continue;                 // not UTF-8
        if (c > 0xFFFF) continue;            // outside the basic plane
        const int8_t type = u_charType(c);
        if (type == U_PRIVATE_USE_CHAR || type == U_UNASSIGNED) continue;
        if (c >= 0x2702 && c <= 0x27B0) continue;
        out.append(utf8, static_cast<size_t>(start), static_cast<size_t>(i - start));
    }
    return out;
}

}  // namespace RenameRules
