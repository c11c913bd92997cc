#pragma once
// The asset loader behind ResMgr. The typed loads are templates over the asset kind that go
// through the kind-erased virtual operations.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Transform;
}

class IResLoader {
public:
    virtual ~IResLoader() = default;

    // An object template by name (bundle named like the template); none when missing.
    virtual engine::AssetPtr<engine::PrefabAsset> LoadObjPfefab(const std::string& name) = 0;
    // A new instance of the template at the scene root; null when there is no template.
    virtual engine::Transform* LoadGameobj(const std::string& name) = 0;
    // A sprite covering the whole texture; an empty sprite when there is no such texture.
    virtual engine::ui::Sprite LoadTexture(const std::string& abName, const std::string& textureName) = 0;
    virtual std::map<std::string, engine::ui::Sprite> LoadAllTexture(const std::string& abName) = 0;
    virtual engine::AssetPtr<engine::Asset> LoadAsset(const engine::AssetType& type, const std::string& abName,
                                                      const std::string& assetName) = 0;
    virtual std::vector<engine::AssetPtr<engine::Asset>> LoadAllAssets(const engine::AssetType& type,
                                                                       const std::string& abName) = 0;
    virtual void UnloadAsset(const std::string& abName) = 0;
    virtual void ForceUnloadAsset(const std::string& abName) = 0;

    template <class T>
    engine::AssetPtr<T> LoadAsset(const std::string& abName, const std::string& assetName) {
        return LoadAsset(T::Type(), abName, assetName).template Cast<T>();
    }
    template <class T>
    std::vector<engine::AssetPtr<T>> LoadAllAssets(const std::string& abName) {
        std::vector<engine::AssetPtr<T>> out;
        for (const auto& a : LoadAllAssets(T::Type(), abName))
            if (auto t = a.template Cast<T>()) out.push_back(t);
        return out;
    }
};
