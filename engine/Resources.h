#pragma once
// Built-in resources: files under the data folder's "Resources" directory, addressed by a
// path without extension ("ModulesAssets/GameSetting"), as the game names them.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    // The resource's bytes. The path is tried as given, then with ".json", ".txt" and ".bytes".
    // A path that is absolute or climbs out of the folder ("..") is refused: none.
    static std::optional<std::string> LoadText(std::string_view path);
    // The file the path resolves to, or empty when there is none.
    static std::string Resolve(std::string_view path);
};

}  // namespace engine
