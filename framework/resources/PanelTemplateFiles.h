#pragma once
// Where a registered panel's template lives in a built data folder, for the validator: the
// panel's bundle (<data>/StreamingAssets/AllAssetBundles/Andriod/<key>.ab, entry
// "<key>.template.json") or its built-in resource (<data>/Resources/<path>.json).
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/PanelLayout.h"

namespace PanelTemplateFiles {

std::optional<std::string> Read(const std::string& dataDir, const Vantor::PanelDecl& decl);

// Every registered panel checked against the templates of the data folder.
std::vector<std::string> Validate(const std::string& dataDir);

}  // namespace PanelTemplateFiles
