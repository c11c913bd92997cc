/*
 * Maps a relative resource name to an existing file under the resources folder and reads that
 * file.
 */
#include "engine/Resources.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/FileRead.h"

namespace engine {
namespace fs = std::filesystem;

std::string Resources::Resolve(std::string_view path) {
    if (path.empty()) return {};
    fs::path rel{std::string(path)};
    if (rel.is_absolute()) return {};
    for (const auto& part : rel)
        if (part == "..") return {};
    fs::path base = fs::path(Application::ResourcesPath()) / rel;
    // The first regular file wins, so "a.json" hides "a.txt". Extensions are appended, not
    // swapped: "v1.2" tries "v1.2.json". A directory of that name is passed over.
    for (const char* ext : {"", ".json", ".txt", ".bytes"}) {
        fs::path candidate = base;
        candidate += ext;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::string file = Resolve(path);
    if (file.empty()) return std::nullopt;
    return ReadFile(file);
}

}  // namespace engine
