/*
 * Opens packaged bundles, caches them by file name and creates the loader that turns them into
 * assets. The two call each other: a load goes to the loader, which comes back to LoadAssetBundle
 * for the bundle. Init settles the load modes, then brings up the loader, the manifest, the fonts
 * and the repeating sweep, in that order. The manifest supplies the dependency lists for both
 * opening and unloading.
 */
#include "framework/resources/ResMgr.h"

#include "tables/TableLoadSettings.h"

#include "engine/Log.h"
#include "engine/core/World.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "framework/startup/GameConfig.h"
#include "framework/resources/PlatformLoadPath.h"
#include "framework/resources/ResBundleLoader.h"

bool AssetBundleCache::Unload() {
    // The flag is the whole difference between the two unloads: false here leaves the loaded
    // assets alive, true in ForceUnload destroys them. Both return true even when no bundle is
    // held.
    if (bundle_) bundle_->Unload(false);
    return true;
}

bool AssetBundleCache::ForceUnload() {
    if (bundle_) bundle_->Unload(true);
    return true;
}

ResMgr::ResMgr() {
    SetFrameHooks(false, false, false);
    // The name must match the string given to InvokeRepeating in Init, which finds the job by that
    // name.
    RegisterMethod("UnloadResousce", [this] { UnloadResousce(); });
}

ResMgr::~ResMgr() = default;

void ResMgr::Init() {
    // Every later reader of the setting (languages, tables) sees the bundle mode.
    Vantor::GameConfig* cfg = Vantor::GameConfig::GameSetting();
    cfg->assetLoadMode = Vantor::AssetLoadMode::AssetBundleMode;
    TableLoadSettings::SetAssetLoadMode(cfg->assetLoadMode);
    // The table mode is passed on as configured, unlike the asset mode, which was just forced to
    // bundles.
    TableLoadSettings::SetExcleLoadMode(cfg->excleLoadMode);
    engine::World::Get().DontDestroyOnLoad(gameObject());
    _resLoader = std::make_unique<ResBundleLoader>(this);
    // Must come before LoadFonts: the font bundles find their dependencies through the manifest.
    LoadManifest();
    LoadFonts();
    InvokeRepeating("UnloadResousce", kUnloadPeriod, kUnloadPeriod);
}

IResLoader* ResMgr::Loader() {
    // Loads asked for before Init still work, without dependencies.
    if (!_resLoader) _resLoader = std::make_unique<ResBundleLoader>(this);
    return _resLoader.get();
}

void ResMgr::LoadManifest() {
    const std::string name = PlatformLoadPath::GetRunTimePlatformName();
    // The manifest bundle has the same name as its folder and no extension, giving a path that
    // ends in Andriod/Andriod. It is held in its own member, outside assetBundleCachesDic, so
    // OpenBundleCount does not include it and UnloadAsset does not reach it.
    manifestAssetbundle = engine::AssetBundle::LoadFromFile(PlatformLoadPath::GetAssetBundleDirPath() + name, 0,
                                                            static_cast<uint64_t>(Vantor::EncryptHelpTools::GetKey()));
    if (!manifestAssetbundle) {
        // Without a manifest bundles still open, each on its own.
        engine::Log::Error("加载 " + name + " 出错！");
        return;
    }
    assetBundleManifest = manifestAssetbundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    if (!assetBundleManifest) engine::Log::Error("加载:" + name + ":AssetBundleManifest错误！！");
}

void ResMgr::LoadFonts() {
    struct Slot {
        const char* name;
        engine::AssetPtr<engine::Font>* field;
        const char* missing;
    };
    // Each name is used for both the bundle and the font inside it. A missing font is logged, its
    // field stays null and the loop goes on to the next.
    const Slot slots[] = {{"Normal_Font", &NormalFont, "找不到通用字体"},
                          {"ES_FR_Font", &ES_FR_Font, "找不到ES_FR_Font"},
                          {"JP_KR_Font", &JP_KR_Font, "找不到JP_KR_Font"},
                          {"Thai_Font", &Thai_Font, "Thai_Font"}};
    for (const auto& s : slots) {
        *s.field = LoadAsset<engine::Font>(s.name, s.name);
        if (!*s.field) engine::Log::Error(s.missing);
    }
}

std::shared_ptr<AssetBundleCache> ResMgr::LoadAssetBundle(const std::string& fileName) {
    if (auto it = assetBundleCachesDic.find(fileName); it != assetBundleCachesDic.end()) return it->second;
    if (opening_.count(fileName)) {
        // Reached again while its own dependencies open: the manifest has a cycle. Leave this
        // edge out; the bundle opens when the outer call gets back to it.
        engine::Log::Error("ab包依赖循环:" + fileName);
        return nullptr;
    }
    opening_.insert(fileName);
    // Results are ignored on purpose of the flow: a dependency that fails to open logs its own
    // error and the requested bundle is still tried. One already open is answered from the cache.
    for (const auto& dep : GetDependenciesAssets(fileName)) LoadAssetBundle(ResBundleLoader::ToLowerInvariant(dep));
    // The mark covers only the dependency walk. Left in place, it would make a retry after a
    // failed open look like a cycle.
    opening_.erase(fileName);

    auto bundle = engine::AssetBundle::LoadFromFile(PlatformLoadPath::GetAssetBundleDirPath() + fileName, 0,
                                                    static_cast<uint64_t>(Vantor::EncryptHelpTools::GetKey()));
    if (!bundle) {
        engine::Log::Error("加载 " + fileName + " 出错！");
        return nullptr;
    }
    auto cache = std::make_shared<AssetBundleCache>(std::move(bundle));
    assetBundleCachesDic.emplace(fileName, cache);
    return cache;
}

// Looks up only and never opens anything, which lets the unload walk ask about bundles that were
// not loaded.
std::shared_ptr<AssetBundleCache> ResMgr::GetAssetBundCache(const std::string& fileName) const {
    auto it = assetBundleCachesDic.find(fileName);
    return it == assetBundleCachesDic.end() ? nullptr : it->second;
}

// Drops the cache's reference; the bundle object lives on until the last shared_ptr to it goes.
void ResMgr::RemoveAssetBundCache(const std::string& fileName) {
    if (assetBundleCachesDic.erase(fileName) == 0) engine::Log::Error("找不到ab包:" + fileName + "的缓存");
}

std::vector<std::string> ResMgr::GetDependenciesAssets(const std::string& fileName) const {
    if (!assetBundleManifest) return {};
    return assetBundleManifest->GetDirectDependencies(fileName);
}

void ResMgr::UnloadResousce() { engine::Assets::UnloadUnusedAssets(); }
