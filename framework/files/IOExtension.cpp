/*
 * Creates folders on disk and picks the last folder name out of a path; the second is pure text
 * work and never touches the disk.
 */
#include "framework/files/IOExtension.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace Vantor {

std::string IOExtension::CreateDirIfNotExists(const std::string& path) {
    if (path.empty()) {
        engine::Log::Error("CreateDirIfNotExists: empty path");
        return path;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return path;
    std::filesystem::create_directories(path, ec);
    if (ec || !std::filesystem::is_directory(path, ec)) {
        engine::Log::Error("CreateDirIfNotExists: cannot create \"" + path + "\"" + (ec ? ": " + ec.message() : ""));
    }
    // The path comes back on failure too, so the return value does not tell whether the folder
    // exists.
    return path;
}

std::string IOExtension::GetLastDirName(std::string_view path) {
    std::string p(path);
    for (char& c : p) if (c == '\\') c = '/';
    // The parts are views into p, hence the copies made on return.
    std::vector<std::string_view> parts;
    std::string_view v(p);
    size_t start = 0;
    while (true) {
        size_t slash = v.find('/', start);
        if (slash == std::string_view::npos) {
            parts.push_back(v.substr(start));
            break;
        }
        parts.push_back(v.substr(start, slash - start));
        start = slash + 1;
    }
    // A closing slash leaves an empty last part, so the one before it is taken: "x//" splits into
    // "x", "" and "", and gives an empty string.
    if (!p.empty() && p.back() == '/' && parts.size() >= 2) return std::string(parts[parts.size() - 2]);
    return std::string(parts.back());
}

}  // namespace Vantor
