/*
 * Serves asset loads by name out of bundles that the owning ResMgr opens and caches. Loads go
 * through GetAssetBundle, which turns the logical name into a file name and calls back into
 * ResMgr. Templates and sprites are also remembered here, in maps that unloading a bundle does not
 * touch, while the generic asset loads ask the bundle again on each call. Unloading walks the
 * manifest's dependencies and takes each bundle it finds out of ResMgr's cache.
 */
#include "framework/resources/ResBundleLoader.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "framework/resources/ResMgr.h"

ResBundleLoader::ResBundleLoader(ResMgr* owner) : owner_(owner) {
    recordDic.reserve(100);
    recordSp.reserve(20);
}

// Changes only the ASCII letters A to Z, so the result does not depend on the locale and the bytes
// of multi-byte characters pass through untouched.
std::string ResBundleLoader::ToLowerInvariant(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string ResBundleLoader::BundleFileName(const std::string& abName) {
    if (abName.ends_with(".ab")) return abName;
    return ToLowerInvariant(abName) + ".ab";
}

// The pointer is borrowed: ResMgr's cache entry owns the bundle, so do not keep the pointer past
// an unload of that bundle.
engine::AssetBundle* ResBundleLoader::GetAssetBundle(const std::string& abName) {
    auto cache = owner_->LoadAssetBundle(ToLowerInvariant(abName) + ".ab");
    return cache ? cache->Bundle() : nullptr;
}

engine::AssetPtr<engine::PrefabAsset> ResBundleLoader::LoadObjPfefab(const std::string& name) {
    // A remembered template is returned as it is, even when force-unloading has destroyed it.
    if (auto it = recordDic.find(name); it != recordDic.end()) return it->second;
    engine::AssetPtr<engine::PrefabAsset> tmpl;
    // One name serves as both the bundle and the asset inside it. A failed load is not remembered,
    // so the next call tries again.
    if (engine::AssetBundle* bundle = GetAssetBundle(name)) tmpl = bundle->LoadAsset<engine::PrefabAsset>(name);
    if (!tmpl) {
        engine::Log::Error("加载:" + name + "错误！！");
        return nullptr;
    }
    recordDic.emplace(name, tmpl);
    return tmpl;
}

engine::Transform* ResBundleLoader::LoadGameobj(const std::string& name) {
    auto tmpl = LoadObjPfefab(name);
    if (!tmpl) return nullptr;
    engine::GameObject* go = engine::SceneLoader::Instantiate(tmpl->tmpl, nullptr);
    return go ? go->transform() : nullptr;
}

// The sprite takes the full pixel size of the texture: 512 by 256 gives a size of (512, 256).
// spriteRect is overwritten on each call and keeps the last measured texture.
engine::ui::Sprite ResBundleLoader::MakeSprite(const engine::Texture& texture) {
    spriteRect = SpriteRect{0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
    return engine::ui::Sprite(texture.name(), texture.name(), engine::Vector2(spriteRect.width, spriteRect.height));
}

engine::ui::Sprite ResBundleLoader::LoadTexture(const std::string& abName, const std::string& textureName) {
    // Keyed by the texture name alone, whichever bundle is asked for.
    if (auto it = recordSp.find(textureName); it != recordSp.end()) return it->second;
    engine::AssetBundle* bundle = GetAssetBundle(abName);
    // Failure gives an empty sprite that is neither logged here nor put in recordSp, so a later
    // call can still succeed.
    if (!bundle) return {};
    auto texture = bundle->LoadAsset<engine::Texture>(textureName);
    if (!texture) return {};
    engine::ui::Sprite sprite = MakeSprite(*texture);
    recordSp.emplace(textureName, sprite);
    return sprite;
}

std::map<std::string, engine::ui::Sprite> ResBundleLoader::LoadAllTexture(const std::string& abName) {
    std::map<std::string, engine::ui::Sprite> out;
    engine::AssetBundle* bundle = GetAssetBundle(abName);
    if (!bundle) return out;
    // Bypasses recordSp in both directions. When two textures share a name, emplace keeps the
    // first.
    for (const auto& a : bundle->LoadAllAssets(engine::Texture::Type()))
        if (auto* t = dynamic_cast<engine::Texture*>(a.get())) out.emplace(t->name(), MakeSprite(*t));
    return out;
}

engine::AssetPtr<engine::Asset> ResBundleLoader::LoadAsset(const engine::AssetType& type, const std::string& abName,
                                                           const std::string& assetName) {
    engine::AssetPtr<engine::Asset> asset;
    if (engine::AssetBundle* bundle = GetAssetBundle(abName))
        asset = engine::AssetPtr<engine::Asset>(bundle->LoadAsset(type, assetName));
    // A bundle that did not open and an asset missing from it both end here, with the same
    // message.
    if (!asset) {
        engine::Log::Error("加载:" + abName + ":" + assetName + "错误！！");
        return nullptr;
    }
    return asset;
}

std::vector<engine::AssetPtr<engine::Asset>> ResBundleLoader::LoadAllAssets(const engine::AssetType& type,
                                                                           const std::string& abName) {
    std::vector<engine::AssetPtr<engine::Asset>> out;
    engine::AssetBundle* bundle = GetAssetBundle(abName);
    // Only a bundle that cannot open is logged; an open bundle without assets of this type gives
    // an empty list silently.
    if (!bundle) {
        engine::Log::Error("加载:" + abName + "错误！！");
        return out;
    }
    for (auto& a : bundle->LoadAllAssets(type)) out.emplace_back(std::move(a));
    return out;
}

void ResBundleLoader::Unload(const std::string& fileName, bool force, std::vector<std::string>& visiting) {
    // A cycle in the manifest was reported when the bundles opened; here it just stops.
    if (std::find(visiting.begin(), visiting.end(), fileName) != visiting.end()) return;
    // Marked before the recursion and never unmarked, so a dependency shared by two branches is
    // handled once: with A needing B and C, and both needing D, the second visit to D returns at
    // once.
    visiting.push_back(fileName);
    for (const auto& dep : owner_->GetDependenciesAssets(fileName)) Unload(BundleFileName(dep), force, visiting);
    // Bundles that are not open are skipped here, since RemoveAssetBundCache logs an error for an
    // unknown name. Their dependencies have been walked all the same.
    if (auto cache = owner_->GetAssetBundCache(fileName)) {
        if (force)
            cache->ForceUnload();
        else
            cache->Unload();
        owner_->RemoveAssetBundCache(fileName);
    }
}

void ResBundleLoader::UnloadAsset(const std::string& abName) {
    std::vector<std::string> visiting;
    Unload(BundleFileName(abName), false, visiting);
}

void ResBundleLoader::ForceUnloadAsset(const std::string& abName) {
    std::vector<std::string> visiting;
    Unload(BundleFileName(abName), true, visiting);
}
