#include "app/ValidateCommand.h"

#include <cstdio>
#include <filesystem>

#include "engine/Log.h"
#include "app/GameApp.h"
#include "mall/layout/LayoutValidator.h"
#include "tables/validate/DataValidator.h"

int RunValidate(const std::string& dataDir) {
    if (!std::filesystem::is_directory(dataDir + "/Resources")) {
        std::fprintf(stderr, "idlemall: no game data in %s (expected a Resources folder)\n", dataDir.c_str());
        return 2;
    }
    // The validator gathers the loader's errors itself; echoing them too would print each twice.
    engine::Log::SetEcho(false);
    const auto violations = DataValidator::ValidateDataFolder(dataDir);
    for (const auto& v : violations) std::printf("%s\n", FormatViolation(v).c_str());
    // The layouts are read as the scene loader reads them, so the component types come first.
    GameApp::RegisterComponents();
    const auto layout = LayoutValidator::ValidateDataFolder(dataDir);
    for (const auto& issue : layout) std::printf("%s\n", issue.Text().c_str());
    const size_t broken = violations.size() + layout.size();
    if (broken == 0) {
        std::printf("validate: %s keeps every rule\n", dataDir.c_str());
        return 0;
    }
    std::printf("validate: %zu broken rule%s in %s\n", broken, broken == 1 ? "" : "s",
                dataDir.c_str());
    return 1;
}
