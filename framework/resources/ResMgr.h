#pragma once
// The one way the game gets its packaged content: bundles opened on first use with their
// dependencies (from the manifest), kept open in a cache keyed by file name, asset loads handed
// to the loader, the four UI fonts, and a sweep of unreferenced assets every 300 s.
#include <memory>
#include <type_traits>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "framework/resources/IResLoader.h"
#include "framework/resources/ResMgrTables.h"
#include "framework/resources/ResourceCatalog.h"
#include "framework/startup/Singleton.h"

namespace engine {
class BundleArchive;
}

// One open bundle. Unload closes it and keeps the assets taken from it; ForceUnload also
// destroys them.
class AssetBundleCache {
public:
    explicit AssetBundleCache(std::unique_ptr<engine::AssetBundle> bundle) : bundle_(std::move(bundle)) {}
    engine::AssetBundle* Bundle() const { return bundle_.get(); }
    bool Unload();
    bool ForceUnload();

private:
    std::unique_ptr<engine::AssetBundle> bundle_;
};

class ResMgr : public Vantor::Singleton<ResMgr> {
public:
    ResMgr();
    ~ResMgr() override;

    void Init();

    // Each load by name is noted for the resource catalog's tests (ResourceCatalog::Record).
    engine::AssetPtr<engine::PrefabAsset> LoadObjPfefab(const std::string& name) {
        ResourceCatalog::NoteLoad(ResourceName::Template(name));
        return Loader()->LoadObjPfefab(name);
    }
    engine::Transform* LoadGameobj(const std::string& name) {
        ResourceCatalog::NoteLoad(ResourceName::Template(name));
        return Loader()->LoadGameobj(name);
    }
    engine::ui::Sprite LoadTexture(const std::string& abName, const std::string& textureName) {
        ResourceCatalog::NoteLoad(ResourceName::Sprite(abName, textureName));
        return Loader()->LoadTexture(abName, textureName);
    }
    std::map<std::string, engine::ui::Sprite> LoadAllTexture(const std::string& abName) {
        return Loader()->LoadAllTexture(abName);
    }
    template <class T>
    engine::AssetPtr<T> LoadAsset(const std::string& abName, const std::string& assetName) {
        if constexpr (std::is_same_v<T, engine::SkeletonData>)
            ResourceCatalog::NoteLoad({ResourceName::Kind::Skeleton, abName, assetName});
        else if constexpr (std::is_same_v<T, engine::AudioClipAsset>)
            ResourceCatalog::NoteLoad({ResourceName::Kind::Audio, abName, assetName});
        return Loader()->template LoadAsset<T>(abName, assetName);
    }
    template <class T>
    std::vector<engine::AssetPtr<T>> LoadAllAssets(const std::string& abName) {
        return Loader()->template LoadAllAssets<T>(abName);
    }
    void UnloadAsset(const std::string& abName) { Loader()->UnloadAsset(abName); }
    void ForceUnloadAsset(const std::string& abName) { Loader()->ForceUnloadAsset(abName); }

    // Opens a bundle by file name (lower case, ".ab") after its dependencies; null when it
    // cannot be opened ("加载 <name> 出错！" logged, nothing cached).
    std::shared_ptr<AssetBundleCache> LoadAssetBundle(const std::string& fileName);
    std::shared_ptr<AssetBundleCache> GetAssetBundCache(const std::string& fileName) const;
    void RemoveAssetBundCache(const std::string& fileName);
    // The manifest's direct dependencies; empty without a manifest.
    std::vector<std::string> GetDependenciesAssets(const std::string& fileName) const;

    // The tables' bundle and loader.
    engine::BundleArchive* ExcleDataCache() { return ResMgrTables::ExcleDataCache(); }
    template <class T>
    std::shared_ptr<const T> GetExcleData(const std::string& sheetName) {
        return ResMgrTables::GetExcleData<T>(sheetName);
    }

    // The repeating job: frees every loaded asset nothing references any more.
    void UnloadResousce();

    engine::AssetPtr<engine::Font> NormalFont;
    engine::AssetPtr<engine::Font> ES_FR_Font;
    engine::AssetPtr<engine::Font> JP_KR_Font;
    engine::AssetPtr<engine::Font> Thai_Font;

    IResLoader* resLoader() const { return _resLoader.get(); }
    const engine::AssetPtr<engine::AssetBundleManifest>& manifest() const { return assetBundleManifest; }
    size_t OpenBundleCount() const { return assetBundleCachesDic.size(); }

    static constexpr float kUnloadPeriod = 300.0f;

private:
    IResLoader* Loader();
    void LoadManifest();
    void LoadFonts();

    std::unique_ptr<IResLoader> _resLoader;
    engine::AssetPtr<engine::AssetBundleManifest> assetBundleManifest;
    std::unique_ptr<engine::AssetBundle> manifestAssetbundle;
    std::unordered_map<std::string, std::shared_ptr<AssetBundleCache>> assetBundleCachesDic;
    std::unordered_set<std::string> opening_;  // bundles whose dependencies are being opened
};
