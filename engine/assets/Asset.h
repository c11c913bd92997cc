#pragma once
// Assets handed out by asset bundles. Each kind names the suffix of its bundle entries
// ("<asset><suffix>") and builds itself from the entry's bytes. An asset can be destroyed by
// force-unloading its bundle; every AssetPtr to it then reads as none.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneLoader.h"

namespace engine {

struct AudioClip;

class Asset {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    virtual ~Asset() = default;
    const std::string& name() const { return name_; }
    bool destroyed() const { return destroyed_; }
    void Destroy() { destroyed_ = true; }

private:
    std::string name_;
    bool destroyed_ = false;
};

// A shared reference to an asset that reads as none once the asset is destroyed.
template <class T>
class AssetPtr {
public:
    AssetPtr() = default;
    AssetPtr(std::nullptr_t) {}
    explicit AssetPtr(std::shared_ptr<T> p) : p_(std::move(p)) {}
    template <class U>
    AssetPtr(const AssetPtr<U>& o) : p_(o.shared()) {}

    T* get() const { return p_ && !p_->destroyed() ? p_.get() : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The object itself, destroyed or not (identity checks).
    const std::shared_ptr<T>& shared() const { return p_; }
    bool IsDestroyedObject() const { return p_ && p_->destroyed(); }

    template <class U>
    AssetPtr<U> Cast() const { return AssetPtr<U>(std::dynamic_pointer_cast<U>(p_)); }
    friend bool operator==(const AssetPtr& a, const AssetPtr& b) { return a.p_ == b.p_; }

private:
    std::shared_ptr<T> p_;
};

// How one kind is stored in a bundle.
struct AssetType {
    std::string kind;                    // for logs
    std::vector<std::string> suffixes;   // entry name = asset name + one of these
    std::shared_ptr<Asset> (*make)(const std::string& name, const std::string& bytes);
};

// "<name>.texture.json": {"width": W, "height": H}
class Texture : public Asset {
public:
    using Asset::Asset;
    int width = 0, height = 0;
    static const AssetType& Type();
};

// "<name>.font.json": any JSON object (the headless build draws no glyphs).
class Font : public Asset {
public:
    using Asset::Asset;
    static const AssetType& Type();
};

// "<name>.clip.json": {"length": seconds}. `clip` is what an AudioSource plays.
class AudioClipAsset : public Asset {
public:
    using Asset::Asset;
    float length = 0;
    std::shared_ptr<AudioClip> clip;
    static const AssetType& Type();
};

// "<name>.txt" or "<name>.bytes" (an asset name that already ends in ".txt" matches its entry).
class TextAsset : public Asset {
public:
    using Asset::Asset;
    std::string text;
    static const AssetType& Type();
};

// "<name>.skeleton.json": the skeleton's JSON, kept as text for the skeleton view.
class SkeletonData : public Asset {
public:
    using Asset::Asset;
    std::string json;
    static const AssetType& Type();
};

// "<name>.template.json": an object template in the scene loader's template format.
class PrefabAsset : public Asset {
public:
    using Asset::Asset;
    Template tmpl;
    static const AssetType& Type();
};

// "AssetBundleManifest.manifest.json" in the manifest bundle:
//   {"bundles": {"<file>.ab": ["<dependency file>.ab", ...], ...}}
// each bundle's direct dependencies, in load order.
class AssetBundleManifest : public Asset {
public:
    using Asset::Asset;
    std::map<std::string, std::vector<std::string>> dependencies;
    std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
    std::vector<std::string> GetAllAssetBundles() const;
    static const AssetType& Type();
};

// The assets handed out and still referenced; the sweep frees the rest.
class Assets {
public:
    static void Track(const std::shared_ptr<Asset>& asset);
    // Drops every tracked asset nothing references any more; returns how many remain.
    static size_t UnloadUnusedAssets();
    static size_t SweepCount();  // how many sweeps ran (tests)
    static void ResetForTests();
};

}  // namespace engine
