#pragma once
// Where assets and configuration sheets are read from; set by the settings asset.
namespace Vantor {

enum class AssetLoadMode { EditorMode = 0, AssetBundleMode = 1 };
enum class ExcleLoadMode { AssetBundle = 0, Resources = 1 };

}  // namespace Vantor
