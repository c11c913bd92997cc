#include "framework/resources/PlatformLoadPath.h"

#include <filesystem>

#include "engine/Application.h"

// Derived on every call rather than remembered: the data folder is chosen by the command line
// (and by tests) after the first path may have been asked for.
std::string PlatformLoadPath::GetStreamingAssetPath() { return engine::Application::StreamingAssetsPath(); }

std::string PlatformLoadPath::GetRunTimePlatformName() { return "Andriod"; }

std::string PlatformLoadPath::GetAssetBundleDirPath() {
    return GetStreamingAssetPath() + "/AllAssetBundles/" + GetRunTimePlatformName() + "/";
}

std::string PlatformLoadPath::GetAllAssetBundleFolderPath() { return GetStreamingAssetPath() + "/AllAssetBundles"; }

std::string PlatformLoadPath::GetAssetBundleLocalPath() {
    std::filesystem::path p = std::filesystem::path(engine::Application::PersistentDataPath()) / "AssetBundles";
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    return p.string();
}
