#pragma once
// Folder and path helpers.
#include <string>
#include <string_view>

namespace Vantor {

class IOExtension {
public:
    // Creates the folder (and missing parents) when absent; a failure is logged. Returns path.
    static std::string CreateDirIfNotExists(const std::string& path);
    // The last part of the path after turning "\" into "/"; for a path ending in "/", the part
    // before it ("a/b/c/" and "a\b\c" both give "c").
    static std::string GetLastDirName(std::string_view path);
};

}  // namespace Vantor
