#pragma once
// An open asset bundle: a BundleArchive handing out assets by name and kind. Repeated loads of
// one asset return the same object while it is referenced. Unload closes the archive; with
// unloadAllLoadedObjects it also destroys every asset taken from it. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class BundleArchive;

class AssetBundle {
public:
    // None when the file cannot be opened as a bundle at that byte offset. The checksum is
    // accepted for the callers' sake; 0 (the only value used) means "not checked".
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::string& path, uint32_t crc, uint64_t offset);
    ~AssetBundle();

    const std::string& path() const { return path_; }
    bool IsLoaded() const { return static_cast<bool>(archive_); }

    // The asset of that name and kind; none when absent, unreadable or the bundle is closed.
    std::shared_ptr<Asset> LoadAsset(const AssetType& type, const std::string& name);
    // Every asset of the kind, in entry-name order.
    std::vector<std::shared_ptr<Asset>> LoadAllAssets(const AssetType& type);

    template <class T>
    AssetPtr<T> LoadAsset(const std::string& name) {
        return AssetPtr<T>(std::dynamic_pointer_cast<T>(LoadAsset(T::Type(), name)));
    }

    void Unload(bool unloadAllLoadedObjects);

private:
    AssetBundle() = default;
    std::shared_ptr<Asset> Take(const AssetType& type, const std::string& entry, const std::string& name);

    std::string path_;
    std::unique_ptr<BundleArchive> archive_;
    std::map<std::pair<std::string, std::string>, std::weak_ptr<Asset>> taken_;  // (kind, name)
};

}  // namespace engine
