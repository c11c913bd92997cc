#include "app/ValidateCommand.h"
#include "app/Registrations.h"

#include <cstdio>
#include <filesystem>

#include "app/GameApp.h"
#include "engine/Log.h"
#include "framework/resources/PanelTemplateFiles.h"
#include "framework/resources/ResourceCatalog.h"
#include "mall/layout/LayoutValidator.h"
#include "services/ServiceDataCheck.h"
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
    const auto services = ServiceDataCheck::ValidateDataFolder(dataDir);
    violations.insert(violations.end(), services.begin(), services.end());
    for (auto& v : CheckClawScene(dataDir)) violations.push_back(v);
    for (const auto& v : violations) std::printf("%s\n", FormatViolation(v).c_str());
    // Every registered panel's template against the widgets its code reads, and the malls'
    // layouts as the scene loader reads them (both need the component types registered).
    RegisterGameFolders();
    const auto panels = PanelTemplateFiles::Validate(dataDir);
    for (const auto& m : panels) std::printf("%s\n", m.c_str());
    const auto layout = LayoutValidator::ValidateDataFolder(dataDir);
    for (const auto& issue : layout) std::printf("%s\n", issue.Text().c_str());
    // Every resource name the code loads, as each folder declared it.
    const auto sprites = ResourceCatalog::ValidateDataFolder(dataDir);
    for (const auto& m : sprites) std::printf("%s\n", m.c_str());
    const size_t broken = violations.size() + panels.size() + layout.size() + sprites.size();
    if (broken == 0) {
        std::printf("validate: %s keeps every rule\n", dataDir.c_str());
        return 0;
    }
    std::printf("validate: %zu broken rule%s in %s\n", broken, broken == 1 ? "" : "s",
                dataDir.c_str());
    return 1;
}
