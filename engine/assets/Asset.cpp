/*
 * Builds the asset kinds from the bytes of bundle entries and tracks the assets handed out. Each
 * Type() ties a kind's entry suffixes to its Make function, and a null result from that function
 * means the data was refused. The registry holds weak references, so tracking does not keep an
 * asset alive. It has no lock.
 */
#include "engine/assets/Asset.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/world/Audio.h"

namespace engine {
namespace {

// Gives none, with a log line, for broken JSON and for JSON that is not an object, so callers can
// look up keys directly.
std::optional<nlohmann::json> ParseObject(const std::string& kind, const std::string& name, const std::string& bytes) {
    auto doc = nlohmann::json::parse(bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("asset " + name + ": bad " + kind + " data");
        return std::nullopt;
    }
    return doc;
}

std::shared_ptr<Asset> MakeTexture(const std::string& name, const std::string& bytes) {
    auto doc = ParseObject("texture", name, bytes);
    if (!doc) return nullptr;
    auto t = std::make_shared<Texture>(name);
    // A missing width or height becomes 0, which is accepted; only negative sizes are refused.
    t->width = doc->value("width", 0);
    t->height = doc->value("height", 0);
    if (t->width < 0 || t->height < 0) {
        Log::Error("asset " + name + ": bad texture data");
        return nullptr;
    }
    return t;
}

std::shared_ptr<Asset> MakeFont(const std::string& name, const std::string& bytes) {
    // Parsed only as a check; the contents are not kept.
    if (!ParseObject("font", name, bytes)) return nullptr;
    return std::make_shared<Font>(name);
}

std::shared_ptr<Asset> MakeClip(const std::string& name, const std::string& bytes) {
    auto doc = ParseObject("clip", name, bytes);
    if (!doc) return nullptr;
    auto c = std::make_shared<AudioClipAsset>(name);
    auto it = doc->find("length");
    if (it != doc->end() && it->is_number()) c->length = it->get<float>();
    // Comparisons with NaN are false, so the negated test catches it where "length < 0" would not.
    if (!(c->length >= 0)) c->length = 0;  // negative or NaN: unknown
    // Made after the correction above, so the clip and the asset carry the same length.
    c->clip = std::make_shared<AudioClip>(AudioClip{name, c->length});
    return c;
}

std::shared_ptr<Asset> MakeText(const std::string& name, const std::string& bytes) {
    auto t = std::make_shared<TextAsset>(name);
    t->text = bytes;
    return t;
}

std::shared_ptr<Asset> MakeSkeleton(const std::string& name, const std::string& bytes) {
    if (!ParseObject("skeleton", name, bytes)) return nullptr;
    auto s = std::make_shared<SkeletonData>(name);
    // The original text is stored, not the parsed document, so formatting and key order stay as
    // they were.
    s->json = bytes;
    return s;
}

std::shared_ptr<Asset> MakePrefab(const std::string& name, const std::string& bytes) {
    // Takes the bytes first and the name second, the reverse of the Make functions.
    Template t = SceneLoader::ParseTemplate(bytes, name);
    if (!t) return nullptr;
    auto p = std::make_shared<PrefabAsset>(name);
    p->tmpl = std::move(t);
    return p;
}

std::shared_ptr<Asset> MakeManifest(const std::string& name, const std::string& bytes) {
    auto doc = ParseObject("manifest", name, bytes);
    if (!doc) return nullptr;
    auto m = std::make_shared<AssetBundleManifest>(name);
    auto bundles = doc->find("bundles");
    if (bundles == doc->end() || !bundles->is_object()) {
        Log::Error("asset " + name + ": bad manifest data");
        return nullptr;
    }
    for (auto& [bundle, deps] : bundles->items()) {
        // Creates the entry before the list is checked, so a bundle without usable dependencies is
        // still listed. {"a.ab": [], "b.ab": ["a.ab", 5]} gives a.ab no dependencies and b.ab just
        // a.ab.
        std::vector<std::string>& out = m->dependencies[bundle];
        if (!deps.is_array()) continue;
        for (const auto& d : deps)
            if (d.is_string()) out.push_back(d.get<std::string>());
    }
    return m;
}

struct Registry {
    std::vector<std::weak_ptr<Asset>> live;
    size_t sweeps = 0;
};
Registry& Reg() {
    static Registry r;
    return r;
}

}  // namespace

const AssetType& Texture::Type() {
    // Built on the first call and then kept, so the returned reference stays valid for later
    // callers.
    static const AssetType t{"texture", {".texture.json"}, &MakeTexture};
    return t;
}
const AssetType& Font::Type() {
    static const AssetType t{"font", {".font.json"}, &MakeFont};
    return t;
}
const AssetType& AudioClipAsset::Type() {
    static const AssetType t{"clip", {".clip.json"}, &MakeClip};
    return t;
}
const AssetType& TextAsset::Type() {
    // The bundle tries suffixes in this order, so for "note" the entry "note.txt" wins over
    // "note.bytes".
    static const AssetType t{"text", {".txt", ".bytes"}, &MakeText};
    return t;
}
const AssetType& SkeletonData::Type() {
    static const AssetType t{"skeleton", {".skeleton.json"}, &MakeSkeleton};
    return t;
}
const AssetType& PrefabAsset::Type() {
    static const AssetType t{"template", {".template.json"}, &MakePrefab};
    return t;
}
const AssetType& AssetBundleManifest::Type() {
    static const AssetType t{"manifest", {".manifest.json"}, &MakeManifest};
    return t;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
    // An unknown bundle gives the same empty list as one without dependencies. Indirect
    // dependencies are not followed.
    auto it = dependencies.find(bundle);
    return it == dependencies.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    // The map is sorted by key, so the names come out in ascending order.
    for (const auto& [name, deps] : dependencies) names.push_back(name);
    return names;
}

void Assets::Track(const std::shared_ptr<Asset>& asset) {
    // Duplicates are not filtered: an asset tracked twice counts twice in the sweep's result.
    if (asset) Reg().live.push_back(asset);
}

size_t Assets::UnloadUnusedAssets() {
    auto& live = Reg().live;
    // An asset is freed when its last shared_ptr goes, not here; this removes the dead slots. With
    // three tracked and one released, the sweep returns 2. Assets marked destroyed but still held
    // are counted.
    std::erase_if(live, [](const std::weak_ptr<Asset>& w) { return w.expired(); });
    ++Reg().sweeps;
    return live.size();
}

size_t Assets::SweepCount() { return Reg().sweeps; }

void Assets::ResetForTests() {
    Reg().live.clear();
    Reg().sweeps = 0;
}

}  // namespace engine
