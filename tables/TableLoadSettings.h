#pragma once
// Where the table loader reads sheets from. The values belong to the settings asset GameConfig
// (GameSetting.excleLoadMode / assetLoadMode); the start-up copies them here, and the resource
// manager sets the asset mode to AssetBundleMode when it starts. Until then the defaults hold:
// Resources (built-in text resources) and AssetBundleMode.
#include <string>

#include "framework/resources/LoadModes.h"

using ExcleLoadMode = Vantor::ExcleLoadMode;
using AssetLoadMode = Vantor::AssetLoadMode;

class TableLoadSettings {
public:
    static ExcleLoadMode GetExcleLoadMode();
    static void SetExcleLoadMode(ExcleLoadMode mode);

    static AssetLoadMode GetAssetLoadMode();
    static void SetAssetLoadMode(AssetLoadMode mode);

    // Folder of the authoring layout's sheet files (<root>/<sheet>_JsonData.txt), read only in the
    // AssetBundle table mode with EditorMode; relative paths are taken from the working directory.
    // Empty (the default) means FrameworkFilePath::GetJsonGameDatasRoot().
    static const std::string& EditorGameDatasRoot();
    static void SetEditorGameDatasRoot(std::string root);

    // Back to the defaults (tests).
    static void Reset();
};
