/*
 * Gathers the resource names the program declares it needs and checks a built data folder against
 * them. Owners register listers through Declare; Read runs them and merges the results, and
 * ReadDataFolder does so with the tables pointed at a given folder. ValidateDataFolder then looks
 * up each name as a bundle entry or agent file and returns one line of text per problem.
 * Separately, NoteLoad collects the names requested at run time while recording is on. Both halves
 * share the single State behind S().
 */
#include "framework/resources/ResourceCatalog.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "engine/Application.h"
#include "engine/BundleArchive.h"
#include "engine/FileRead.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "framework/resources/PlatformLoadPath.h"
#include "framework/taps/TapTargets.h"
#include "tables/TableLoadSettings.h"
#include "tables/TableRegistry.h"

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The bundle's file as the loader opens it: lower case, ".ab" added.
std::string BundleFile(const std::string& bundle) { return bundle.ends_with(".ab") ? Lower(bundle) : Lower(bundle) + ".ab"; }

const char* KindName(ResourceName::Kind k) {
    switch (k) {
        case ResourceName::Kind::Sprite: return "sprite";
        case ResourceName::Kind::Template: return "template";
        case ResourceName::Kind::Skeleton: return "skeleton";
        case ResourceName::Kind::Audio: return "audio clip";
        case ResourceName::Kind::Agent: return "agent";
    }
    return "resource";
}

// Agents have no asset type because they are loose files, so ValidateDataFolder must finish with
// them before it dereferences this result.
const engine::AssetType* TypeOf(ResourceName::Kind k) {
    switch (k) {
        case ResourceName::Kind::Sprite: return &engine::Texture::Type();
        case ResourceName::Kind::Template: return &engine::PrefabAsset::Type();
        case ResourceName::Kind::Skeleton: return &engine::SkeletonData::Type();
        case ResourceName::Kind::Audio: return &engine::AudioClipAsset::Type();
        case ResourceName::Kind::Agent: return nullptr;
    }
    return nullptr;
}

// Identity is kind, bundle and asset. Skins and animations are left out, so two owners needing
// different parts of one skeleton compare equal and can be merged. Sprites in "Hero" and "hero.ab"
// share the bundle key "hero.ab", while the asset name keeps its case.
std::tuple<int, std::string, std::string> Key(const ResourceName& n) {
    // Agents are files (case kept); bundles open whatever the case.
    return {static_cast<int>(n.kind), n.kind == ResourceName::Kind::Agent ? n.bundle : BundleFile(n.bundle), n.asset};
}

struct Declared {
    std::string owner;
    ResourceCatalog::Lister lister;
};

struct State {
    std::vector<Declared> declared;
    bool recording = false;
    std::set<ResourceName> loaded;
};

// A function-local static is built on first use, so Declare also works when called from another
// file's static initialiser.
State& S() {
    static State s;
    return s;
}

// The entry of a named asset of a kind in an open bundle (as AssetBundle::LoadAsset looks it up).
std::optional<std::string> Entry(const engine::BundleArchive& archive, const engine::AssetType& type, const std::string& asset) {
    // Suffixes are tried in the type's order. With a suffix ".x", "a.x" is first looked up as it
    // stands and then as "a.x.x", while "a" is looked up as "a.x". The size test keeps a name that
    // is nothing but the suffix from counting as complete.
    for (const auto& suffix : type.suffixes) {
        if (asset.size() > suffix.size() && asset.ends_with(suffix) && archive.Contains(asset)) return asset;
        if (archive.Contains(asset + suffix)) return asset + suffix;
    }
    return std::nullopt;
}

// A template's text: it parses as the loader reads it, and its tap targets carry colliders.
void CheckTemplate(const std::string& what, const std::string& name, const std::string& text, std::vector<std::string>& out) {
    if (!engine::SceneLoader::ParseTemplate(text, name)) {
        out.push_back("resources: " + what + " does not parse or names an unknown component or field");
        return;
    }
    // Parsed a second time because the collider check needs the raw JSON. The false argument turns
    // exceptions off, so bad text comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("object")) return;
    for (const std::string& path : TapTargets::WithoutCollider(doc["object"]))
        out.push_back("resources: " + what + ": " + path + " has a tapped tag and no collider");
}

// A skeleton's text holds what the code plays on it.
void CheckSkeleton(const ResourceName& n, const std::string& text, std::vector<std::string>& out) {
    auto data = engine::ui::SkeletonDataAsset::FromJson(n.asset, text);
    if (!data) {
        out.push_back("resources: " + n.Text() + " is not a skeleton's JSON");
        return;
    }
    for (const std::string& skin : n.skins)
        if (std::find(data->skins.begin(), data->skins.end(), skin) == data->skins.end())
            out.push_back("resources: " + n.Text() + " has no skin \"" + skin + "\"");
    // Each animation is listed with the events it must raise. When the animation itself is
    // missing, its events are skipped, leaving one message instead of several.
    for (const auto& [name, events] : n.animations) {
        const engine::ui::SkeletonAnimationInfo* a = data->FindAnimation(name);
        if (!a) {
            out.push_back("resources: " + n.Text() + " has no animation \"" + name + "\"");
            continue;
        }
        for (const std::string& ev : events) {
            // Takes the first event of that name. Its time must be above 0 and at most the
            // duration: in a 1.2 s animation, 1.2 passes, while 0 and 1.3 are reported.
            auto at = std::find_if(a->events.begin(), a->events.end(), [&](const auto& e) { return e.second == ev; });
            if (at == a->events.end())
                out.push_back("resources: " + n.Text() + ": animation \"" + name + "\" raises no \"" + ev + "\"");
            else if (at->first <= 0 || at->first > a->duration)
                out.push_back("resources: " + n.Text() + ": animation \"" + name + "\" raises \"" + ev + "\" at " +
                              std::to_string(at->first) + " s, outside its " + std::to_string(a->duration) + " s");
        }
    }
}

}  // namespace

// Templates and audio clips are named by asset alone; the other kinds read like "sprite
// bundle/asset".
std::string ResourceName::Text() const {
    if (kind == Kind::Template || kind == Kind::Audio) return std::string(KindName(kind)) + " " + asset;
    return std::string(KindName(kind)) + " " + bundle + "/" + asset;
}

// Both comparisons go through Key, so sets, maps and equality agree on what counts as the same
// resource.
bool ResourceName::operator<(const ResourceName& o) const { return Key(*this) < Key(o); }
bool ResourceName::operator==(const ResourceName& o) const { return Key(*this) == Key(o); }

// The lister is only stored here and runs on each Read, so names derived from tables follow the
// tables in force at that time.
void ResourceCatalog::Declare(const std::string& owner, Lister lister) { S().declared.push_back({owner, std::move(lister)}); }

ResourceCatalog::List ResourceCatalog::Read() {
    List all;
    for (const Declared& d : S().declared)
        if (d.lister) d.lister(all);
    // One entry per name; what several owners need of one skeleton adds up.
    List out;
    // Maps a name to its index in out. An index stays valid when the vector grows, where a pointer
    // would not.
    std::map<ResourceName, size_t> seen;
    for (auto& n : all) {
        if (n.asset.empty()) continue;
        if (auto it = seen.find(n); it != seen.end()) {
            ResourceName& kept = out[it->second];
            // Lists are appended without removing repeats: needs of {a} and {a, b} become {a, a,
            // b}, so a skin missing for two owners is reported twice.
            kept.skins.insert(kept.skins.end(), n.skins.begin(), n.skins.end());
            kept.animations.insert(kept.animations.end(), n.animations.begin(), n.animations.end());
            continue;
        }
        // The name must be copied into seen before the next line moves from it.
        seen.emplace(n, out.size());
        out.push_back(std::move(n));
    }
    return out;
}

ResourceCatalog::List ResourceCatalog::ReadDataFolder(const std::string& dataDir) {
    const std::string previousPath = engine::Application::DataPath();
    const ExcleLoadMode previousMode = TableLoadSettings::GetExcleLoadMode();
    // Tables are reset before the switch so that rows from the previous folder are not reused, and
    // again after Read so that this folder's rows do not stay behind for later callers.
    TableRegistry::ResetAll();
    engine::Application::SetDataPath(dataDir);
    TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);
    List names = Read();
    TableRegistry::ResetAll();
    TableLoadSettings::SetExcleLoadMode(previousMode);
    engine::Application::SetDataPath(previousPath);
    return names;
}

std::vector<std::string> ResourceCatalog::ValidateDataFolder(const std::string& dataDir) {
    // The derived names come from the folder's own tables.
    const List wanted = ReadDataFolder(dataDir);

    std::vector<std::string> out;
    const std::string folder = dataDir + "/StreamingAssets/AllAssetBundles/" + PlatformLoadPath::GetRunTimePlatformName() + "/";
    const uint64_t offset = static_cast<uint64_t>(Vantor::EncryptHelpTools::GetKey());
    std::map<std::string, std::unique_ptr<engine::BundleArchive>> bundles;
    for (const ResourceName& n : wanted) {
        // An agent with bundle "b" and asset "a" is the file Resources/Ai/b/a.json, checked by the
        // same rules as a bundled template.
        if (n.kind == ResourceName::Kind::Agent) {
            const std::string rel = "Ai/" + n.bundle + "/" + n.asset;
            auto text = engine::ReadFile(dataDir + "/Resources/" + rel + ".json");
            if (!text) out.push_back("resources: " + n.Text() + " is not shipped (Resources/" + rel + ".json)");
            else CheckTemplate(n.Text(), n.asset, *text, out);
            continue;
        }
        const std::string file = BundleFile(n.bundle);
        auto it = bundles.find(file);
        // Each bundle is opened once. A failed open is stored as null, so three sprites from a
        // missing bundle give one message, naming the first of them; the null test below skips the
        // rest.
        if (it == bundles.end()) {
            auto archive = engine::BundleArchive::Open(folder + file, offset);
            if (!archive) out.push_back("resources: bundle " + file + " is not shipped (" + n.Text() + ")");
            it = bundles.emplace(file, std::move(archive)).first;
        }
        if (!it->second) continue;
        auto entry = Entry(*it->second, *TypeOf(n.kind), n.asset);
        if (!entry) {
            out.push_back("resources: " + n.Text() + " is not in bundle " + file);
            continue;
        }
        if (n.kind == ResourceName::Kind::Template)
            if (auto text = it->second->Read(*entry)) CheckTemplate(n.Text(), n.asset, *text, out);
        // The contents are read only when some skin or animation was asked for; otherwise finding
        // the entry is enough, as it is for sprites and audio clips.
        if (n.kind == ResourceName::Kind::Skeleton && (!n.skins.empty() || !n.animations.empty()))
            if (auto text = it->second->Read(*entry)) CheckSkeleton(n, *text, out);
    }
    return out;
}

// Switching off discards the collected names, so Loaded has to be called first. Switching on keeps
// whatever is already there.
void ResourceCatalog::Record(bool on) {
    S().recording = on;
    if (!on) S().loaded.clear();
}

// ResMgr calls this before it tries the load, so names whose load then fails are in the set too.
void ResourceCatalog::NoteLoad(const ResourceName& name) {
    if (S().recording && !name.asset.empty()) S().loaded.insert(name);
}

// Returns a copy, which stays intact after recording stops.
std::set<ResourceName> ResourceCatalog::Loaded() { return S().loaded; }

// Clears the declared listers along with the recording, so Read returns nothing until owners
// declare again.
void ResourceCatalog::ResetForTests() { S() = State{}; }
