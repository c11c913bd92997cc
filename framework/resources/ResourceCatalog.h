#pragma once
// Every resource name the game loads, declared where it is loaded: each game folder declares
// the names its code builds (fixed names, or names derived from the tables it reads) from its
// registration function, with the same name builders its loaders call:
//     ResourceCatalog::Declare("ui/hud", [](ResourceCatalog::List& out) {
//         for (const auto& row : MallSkill_DataGetter::GetArray(1)) out.push_back(ResourceName::Sprite("fruiticon", row.SkillIcon));
//     });
// `idlemall --validate` walks them all against a data folder (ValidateDataFolder), so a name the
// code loads and the data does not ship fails CI. Tests may record what a running game loads
// (Record) and check that each such name was declared.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct ResourceName {
    enum class Kind {
        Sprite,    // a texture of an atlas bundle (ResMgr.LoadTexture)
        Template,  // an object template in the bundle of its own name (LoadGameobj, the pool's Spawn)
        Skeleton,  // a 2D skeleton asset of a bundle (the portraits)
        Audio,     // an audio clip in the bundle of its own name
        Agent,     // a built-in agent template "Ai/<group>/<name>" (the pool's LoadAi)
    };
    Kind kind = Kind::Template;
    std::string bundle;  // logical bundle name (any case); the group for an agent
    std::string asset;
    ResourceName(Kind k = Kind::Template, std::string b = {}, std::string a = {})
        : kind(k), bundle(std::move(b)), asset(std::move(a)) {}
    // A skeleton the code plays by name: the skins it puts on and the animations it plays, each
    // with the events it waits for (raised within the animation). Not part of the name.
    using Animation = std::pair<std::string, std::vector<std::string>>;
    std::vector<std::string> skins;
    std::vector<Animation> animations;

    static ResourceName Sprite(std::string atlas, std::string name) { return {Kind::Sprite, std::move(atlas), std::move(name)}; }
    static ResourceName Template(const std::string& name) { return {Kind::Template, name, name}; }
    // A portrait by its spine name: bundle and asset as SpineHelp_SkeletonGraphic loads them.
    static ResourceName Skeleton(const std::string& bundle, const std::string& spineName) {
        return {Kind::Skeleton, bundle, spineName + "_SkeletonData.asset"};
    }
    static ResourceName Skeleton(const std::string& bundle, const std::string& spineName, std::vector<std::string> skins,
                                 std::vector<Animation> animations) {
        ResourceName n = Skeleton(bundle, spineName);
        n.skins = std::move(skins);
        n.animations = std::move(animations);
        return n;
    }
    static ResourceName Audio(const std::string& clip) { return {Kind::Audio, clip, clip}; }
    static ResourceName Agent(std::string group, std::string name) { return {Kind::Agent, std::move(group), std::move(name)}; }

    std::string Text() const;  // "sprite RoomIcon1/roomIcon1_1", for findings and tests
    bool operator<(const ResourceName& o) const;
    bool operator==(const ResourceName& o) const;
};

class ResourceCatalog {
public:
    using List = std::vector<ResourceName>;
    using Lister = std::function<void(List&)>;

    // Adds the names an owner's code loads; the lister runs when the names are read (after the
    // tables can be read), so derived names follow the shipped tables.
    static void Declare(const std::string& owner, Lister lister);
    // Every declared name, once each (bundle names compared as the loader opens them: any case),
    // from the tables as they are loaded now, or from a data folder's own tables.
    static List Read();
    static List ReadDataFolder(const std::string& dataDir);
    // The declared names checked against a built data folder (tables read from it): one finding
    // per bundle that is missing and per asset a bundle lacks, and per template that does not
    // parse or has a tap target without a collider, and per skin, animation or event a skeleton
    // lacks (or an event it raises outside its animation).
    static std::vector<std::string> ValidateDataFolder(const std::string& dataDir);

    // What the running game asked the loaders for, while recording is on (tests).
    static void Record(bool on);
    static void NoteLoad(const ResourceName& name);
    static std::set<ResourceName> Loaded();

    static void ResetForTests();
};
