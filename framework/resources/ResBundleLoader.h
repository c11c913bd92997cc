#pragma once
// The asset loader over bundles: bundles are opened through ResMgr (with their dependencies);
// object templates and sprites are remembered by name for the life of the loader.
#include <unordered_map>

#include "engine/core/Math.h"
#include "framework/resources/IResLoader.h"

namespace engine {
class AssetBundle;
}
class ResMgr;

struct SpriteRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class ResBundleLoader : public IResLoader {
public:
    explicit ResBundleLoader(ResMgr* owner);

    using IResLoader::LoadAllAssets;
    using IResLoader::LoadAsset;

    engine::AssetPtr<engine::PrefabAsset> LoadObjPfefab(const std::string& name) override;
    engine::Transform* LoadGameobj(const std::string& name) override;
    engine::ui::Sprite LoadTexture(const std::string& abName, const std::string& textureName) override;
    std::map<std::string, engine::ui::Sprite> LoadAllTexture(const std::string& abName) override;
    engine::AssetPtr<engine::Asset> LoadAsset(const engine::AssetType& type, const std::string& abName,
                                              const std::string& assetName) override;
    std::vector<engine::AssetPtr<engine::Asset>> LoadAllAssets(const engine::AssetType& type,
                                                               const std::string& abName) override;
    void UnloadAsset(const std::string& abName) override;
    void ForceUnloadAsset(const std::string& abName) override;

    // The open bundle of that logical name (opened with its dependencies); null when it cannot open.
    engine::AssetBundle* GetAssetBundle(const std::string& abName);

    // Logical name -> cache key: lower case + ".ab"; a name already ending in ".ab" is kept.
    static std::string BundleFileName(const std::string& abName);
    static std::string ToLowerInvariant(std::string s);

    std::unordered_map<std::string, engine::AssetPtr<engine::PrefabAsset>> recordDic;
    SpriteRect spriteRect;
    engine::Vector2 spritePivot{0.5f, 0.5f};
    std::unordered_map<std::string, engine::ui::Sprite> recordSp;

private:
    engine::ui::Sprite MakeSprite(const engine::Texture& texture);
    void Unload(const std::string& fileName, bool force, std::vector<std::string>& visiting);

    ResMgr* owner_;
};
