/*
 * Holds the table loading modes and the authoring folder in one process-wide record behind static
 * accessors.
 */
#include "tables/TableLoadSettings.h"

namespace {

struct Settings {
    ExcleLoadMode excle = ExcleLoadMode::Resources;
    AssetLoadMode asset = AssetLoadMode::AssetBundleMode;
    std::string editorRoot;  // empty: the authoring layout's sheet folder
};

// Built on the first call, so code running during static initialization gets the defaults too.
Settings& S() {
    static Settings s;
    return s;
}

}  // namespace

ExcleLoadMode TableLoadSettings::GetExcleLoadMode() { return S().excle; }
void TableLoadSettings::SetExcleLoadMode(ExcleLoadMode mode) { S().excle = mode; }
AssetLoadMode TableLoadSettings::GetAssetLoadMode() { return S().asset; }
void TableLoadSettings::SetAssetLoadMode(AssetLoadMode mode) { S().asset = mode; }
// The reference follows the stored string, so a later set or Reset changes what it reads.
const std::string& TableLoadSettings::EditorGameDatasRoot() { return S().editorRoot; }
void TableLoadSettings::SetEditorGameDatasRoot(std::string root) { S().editorRoot = std::move(root); }
void TableLoadSettings::Reset() { S() = Settings{}; }
