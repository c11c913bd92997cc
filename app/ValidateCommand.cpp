#include "app/ValidateCommand.h"

#include <cstdio>
#include <filesystem>

#include "engine/Log.h"
#include "tables/validate/DataValidator.h"
#include "claw/ClawSceneCheck.h"

int RunValidate(const std::string& dataDir) {
    if (!std::filesystem::is_directory(dataDir + "/Resources")) {
        std::fprintf(stderr, "idlemall: no game data in %s (expected a Resources folder)\n", dataDir.c_str());
        return 2;
    }
    // The validator gathers the loader's errors itself; echoing them too would print each twice.
    engine::Log::SetEcho(false);
    auto violations = DataValidator::ValidateDataFolder(dataDir);
    for (auto& v : CheckClawScene(dataDir)) violations.push_back(v);
    for (const auto& v : violations) std::printf("%s\n", FormatViolation(v).c_str());
    if (violations.empty()) {
        std::printf("validate: %s keeps every rule\n", dataDir.c_str());
        return 0;
    }
    std::printf("validate: %zu broken rule%s in %s\n", violations.size(), violations.size() == 1 ? "" : "s",
                dataDir.c_str());
    return 1;
}
