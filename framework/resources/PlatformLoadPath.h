#pragma once
// Run-time paths of the packaged asset bundles.
#include <string>

class PlatformLoadPath {
public:
    static std::string GetStreamingAssetPath();
    // "Andriod": names the bundle folder and the manifest bundle.
    static std::string GetRunTimePlatformName();
    // <packaged-assets>/AllAssetBundles/Andriod/
    static std::string GetAssetBundleDirPath();
    static std::string GetAllAssetBundleFolderPath();
    // <persistent data>/AssetBundles, created when missing.
    static std::string GetAssetBundleLocalPath();
};
