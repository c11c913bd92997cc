#pragma once
// Tests show the game's panels from their shipped templates (data/Bundles/<Panel>/), read from
// the source tree through the default (factory) panel loader.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/SceneLoader.h"
#include "engine/ui/UiTypes.h"
#include "framework/ui/UIMgr.h"

namespace test_support {

// The panel's own type must be registered (its folder's registration function) beforehand.
inline void UseShippedPanel(const std::string& panelClass) {
    engine::ui::RegisterUiComponentTypes();
    const std::string key = Vantor::UIMgr::PanelKey(panelClass);
    const std::string path = std::string(IDLEMALL_SOURCE_DIR) + "/data/Bundles/" + panelClass + "/" + key + ".template.json";
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    engine::Template tmpl = engine::SceneLoader::ParseTemplate(text.str(), path);
    ASSERT_TRUE(tmpl) << "cannot load " << path;
    Vantor::PanelFactory::RegisterTemplate(key, tmpl);
}

}  // namespace test_support
