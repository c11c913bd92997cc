/*
 * Finds archive entries by asset name and kind and turns them into assets. Both loaders end in
 * Take, which looks in taken_ before it reads the archive. taken_ holds weak references, so the
 * bundle does not keep its assets alive. Once Unload has dropped the archive, the loaders return
 * nothing.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>

#include "engine/BundleArchive.h"

namespace engine {

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, uint32_t /*crc*/, uint64_t offset) {
    auto archive = BundleArchive::Open(path, offset);
    if (!archive) return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<AssetBundle> b(new AssetBundle());
    b->path_ = path;
    b->archive_ = std::move(archive);
    return b;
}

// Defined here because deleting the archive needs the full BundleArchive type, which the header
// only declares.
AssetBundle::~AssetBundle() = default;

std::shared_ptr<Asset> AssetBundle::Take(const AssetType& type, const std::string& entry, const std::string& name) {
    // The kind is part of the key, so a font and a texture may share a name.
    auto key = std::make_pair(type.kind, name);
    if (auto it = taken_.find(key); it != taken_.end())
        if (auto live = it->second.lock()) return live;
    auto bytes = archive_->Read(entry);
    if (!bytes) return nullptr;
    std::shared_ptr<Asset> asset = type.make(name, *bytes);
    // Failures are not remembered, so the next load reads and tries again.
    if (!asset) return nullptr;
    taken_[key] = asset;
    Assets::Track(asset);
    return asset;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const AssetType& type, const std::string& name) {
    if (!archive_ || name.empty()) return nullptr;
    for (const auto& suffix : type.suffixes) {
        // A name given with its kind's extension ("X_JsonData.txt") is its own entry.
        if (name.size() > suffix.size() && name.ends_with(suffix) && archive_->Contains(name))
            return Take(type, name, name);
        if (archive_->Contains(name + suffix)) return Take(type, name + suffix, name);
    }
    return nullptr;
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets(const AssetType& type) {
    std::vector<std::shared_ptr<Asset>> out;
    if (!archive_) return out;
    std::vector<std::string> entries = archive_->EntryNames();
    // Makes the result independent of the order in which the archive lists its entries.
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) {
        for (const auto& suffix : type.suffixes) {
            if (entry.size() <= suffix.size() || !entry.ends_with(suffix)) continue;
            // "menu.font.json" less its 10-character suffix gives "menu". An entry that fails to
            // build is left out and the rest still load.
            if (auto a = Take(type, entry, entry.substr(0, entry.size() - suffix.size()))) out.push_back(a);
            break;
        }
    }
    return out;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Must run before taken_ is cleared, as that is the only way to reach the assets. For the same
    // reason, Unload(true) after Unload(false) destroys nothing.
    if (unloadAllLoadedObjects)
        for (auto& [key, weak] : taken_)
            if (auto live = weak.lock()) live->Destroy();
    taken_.clear();
    archive_.reset();
}

}  // namespace engine
