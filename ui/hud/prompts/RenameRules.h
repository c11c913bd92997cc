#pragma once
// The characters a mall name may not hold, removed from every input in this order: characters
// outside the basic multilingual plane (most emoji; what UTF-16 writes as surrogates), private
// use, unassigned code points (Unicode data from ICU) and the dingbats U+2702..U+27B0. Bytes that
// are not UTF-8 go as well.
#include <string>

namespace RenameRules {
std::string Strip(const std::string& utf8);
}
