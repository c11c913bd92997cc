/*
 * Compares a data folder with what the game reads from it and collects every mismatch found as a
 * LayoutIssue instead of stopping at the first. A set of callbacks hides where the text comes
 * from; a chapter's scene, paths and rooms are loaded through them into one Mall, which the checks
 * then share. Order matters within a chapter: the escalator check fills Mall::tracks, and the
 * upper floor's height and the join check depend on it. Tree nodes point into the parsed JSON, so
 * each document must outlive the nodes built from it.
 */
#include "mall/layout/LayoutValidator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "agents/LiftThresholds.h"
#include "engine/Application.h"
#include "engine/BundleArchive.h"
#include "engine/FileRead.h"
#include "engine/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneLoader.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "mall/layout/LayoutTree.h"
#include "tables/AllTables.h"
#include "tables/TableLoadSettings.h"
#include "tables/TableRegistry.h"

using namespace layout_check;

namespace {

// Dereferences m.paths without a test, so it may be called only once the path template has loaded.
void CheckPaths(const Ctx& ctx, Mall& m) {
    const JNode* root = &*m.paths;
    NeedComponent(ctx, root, "RoadPathMgr");
    // The routes are found by child index, not by name, so one child too many or too few is a
    // finding even when every name looks right.
    if (root->children.size() != 30)
        ctx.Fail(root->path, "has " + std::to_string(root->children.size()) + " children; the routes are read as children 0 to 29");
    // In chapter 2 the children of routes 0 and 1 are groups and not points. Their table entries
    // are therefore 0, which keeps Walkable off them, and they are checked at the end of this
    // function.
    const bool ch2 = m.chapter == 2;
    // Minimum points per route child, by index (0: not a plain route here).
    const size_t minPoints[30] = {ch2 ? 0u : 2u, ch2 ? 0u : 2u, 2, 2, 0, 0, 0, 4, 2, 2, 0, 2, 2, 0, 2,
                                  2, 0, 2, 4, 2, 2, 2, 0, 2, 3, 2, 6, 5, 2, 2};
    for (size_t i = 0; i < 30; ++i) {
        const JNode* r = At(root, i);
        if (!r) {
            ctx.Fail(root->path + "/" + std::to_string(i), std::string("missing route child ") + std::to_string(i) + " (" + kRouteNames[i] + ")");
            continue;
        }
        // An entry of 0 means the child only has to exist at this stage. Routes 4, 5 and 13, and
        // in chapter 2 also 0, 1 and 10, get their own checks below.
        if (minPoints[i]) Walkable(ctx, r, minPoints[i]);
    }
    // Walkway groups: left and right sides, each at least two segments that are routes.
    for (int g : {4, 5})
        if (const JNode* grp = m.Route(g); grp && NeedCount(ctx, grp, 2))
            for (size_t side = 0; side < 2; ++side)
                if (NeedCount(ctx, &grp->children[side], 2))
                    for (auto& seg : grp->children[side].children) Walkable(ctx, &seg, 2);
    // Minimum and maximum are both 20, so a 21st child is reported as well as a missing one.
    if (const JNode* cars = m.Route(13); cars && NeedCount(ctx, cars, 20, 20)) NeedEachCount(ctx, cars, 2);
    // The tutorial's customers start at the fountain and pass the tutorial's own spot.
    if (const JNode* fount = m.Route(7); m.chapter == 1 && fount && !fount->children.empty()) {
        // World positions. The first point of the route must lie within 1 unit of the spawn, and
        // at least one point, whichever it is, within 1 unit of the tutorial spot.
        const engine::Vector3 spawn{10.6f, -2.46f, 79.27f}, tutorial{11.85f, -3.76f, 71.21f};
        if (engine::Vector3::Distance(fount->children.front().world, spawn) > 1.0f)
            ctx.Fail(fount->path, "must start at the fountain spawn point " + Fmt(spawn));
        bool passes = false;
        for (auto& pt : fount->children) passes = passes || engine::Vector3::Distance(pt.world, tutorial) <= 1.0f;
        if (!passes) ctx.Fail(fount->path, "must pass the tutorial customer's spot " + Fmt(tutorial));
    }
    if (ch2) {
        if (const JNode* in = m.Route(0); in && NeedCount(ctx, in, 4)) NeedEachCount(ctx, in, 1);
        if (const JNode* out = m.Route(1); out && NeedCount(ctx, out, 4)) NeedEachCount(ctx, out, 1);
        // Exactly four here, while routes 0 and 1 may have more than four groups.
        if (const JNode* wait = m.Route(10); wait && NeedCount(ctx, wait, 4, 4)) NeedEachCount(ctx, wait, 1);
    }
}

// Pushes one entry to m.tracks for each escalator examined, with a default pair where the track
// cannot be read. Without that placeholder the later escalators would move down an index and
// CheckJoins would measure against the wrong one. When the manager or an escalator child is
// missing, the function returns early and tracks stays empty.
void CheckEscalators(const Ctx& ctx, Mall& m) {
    const JNode* lifts = Need(ctx, &*m.scene, "ElevatorMgr");
    if (!lifts) return;
    NeedComponent(ctx, lifts, "ElevatorMgr");
    const size_t count = m.chapter == 1 ? 3 : 2;
    if (!NeedCount(ctx, lifts, count)) return;
    for (size_t i = 0; i < count; ++i) {
        const JNode& esc = lifts->children[i];
        if (!NeedCount(ctx, &esc, 1)) {
            m.tracks.emplace_back();
            continue;
        }
        // May come back empty; both tests that use it are then skipped for this escalator.
        auto threshold = LiftThresholdFor(m.chapter, static_cast<int>(i));
        const JNode& step = esc.children[0];
        const json* mover = nullptr;
        // The track points live in the component's fields, which the tree does not keep, so the
        // raw JSON is searched. Should the step have several TrackMover components, the last one
        // is used.
        for (auto& c : (*step.desc)["components"]) if (c.value("type", "") == "TrackMover") mover = &c;
        if (!mover || !mover->contains("fields") || !(*mover)["fields"].contains("points") ||
            (*mover)["fields"]["points"].size() < 2) {
            ctx.Fail(step.path, "step point has no TrackMover with a track of two points or more");
            m.tracks.emplace_back();
            continue;
        }
        const json& pts = (*mover)["fields"]["points"];
        // Track points are relative to the escalator object, not to the step that carries them.
        // With the escalator at (10, 0, 5), the point [0, 4, 2] becomes (10, 4, 7).
        auto pt = [&](const json& p) { return esc.world + engine::Vector3{p[0].get<float>(), p[1].get<float>(), p[2].get<float>()}; };
        const engine::Vector3 a = pt(pts.front()), b = pt(pts.back());
        m.tracks.emplace_back(a, b);
        // A speed left out of the fields reads as 0 and is reported too.
        if ((*mover)["fields"].value("speed", 0.0) <= 0) ctx.Fail(step.path, "TrackMover speed must be above 0");
        // The track is read from the first step only, but each step has to be active and have a
        // mover of its own.
        for (auto& s : esc.children) {
            if (!s.active) ctx.Fail(s.path, "step point is inactive (riders board active steps only)");
            if (!Has(s, "TrackMover")) ctx.Fail(s.path, "step point has no TrackMover");
        }
        // Released must be false at the start of the track and true at its end. A track that lies
        // wholly on one side of the threshold, or runs the wrong way across it, is reported.
        if (threshold && (threshold->Released(a) || !threshold->Released(b)))
            ctx.Fail(esc.path, std::string("track ") + Fmt(a) + " -> " + Fmt(b) + " does not cross the riders' floor test (" +
                                   threshold->axis + (threshold->greater ? " > " : " < ") + std::to_string(threshold->value) + ")");
        // Signed height from start to end. Going up it must exceed kFloorStep, going down it must
        // be below its negative: a rise of exactly 1.5 still fails, and so does a drop of 1.5.
        const float rise = b.y - a.y;
        if (threshold && (threshold->toUpstairs ? rise <= kFloorStep : rise >= -kFloorStep))
            ctx.Fail(esc.path, std::string("track does not lead ") + (threshold->toUpstairs ? "up" : "down") + " a floor");
    }
}

void CheckScene(const Ctx& ctx, Mall& m) {
    const JNode* s = &*m.scene;
    int colls = 0;
    // A std::function, because the lambda has to call itself by name. It visits the whole tree at
    // any depth and does not look at the active flag, so a component on an inactive object counts
    // as well.
    std::function<void(const JNode&)> count = [&](const JNode& n) {
        for (auto& c : n.components) if (c == "ChapterSceneColl") ++colls;
        for (auto& c : n.children) count(c);
    };
    count(*s);
    if (colls != 1) ctx.Fail("ChapterSceneColl", "the scene holds " + std::to_string(colls) + " ChapterSceneColl components, needs exactly one");
    NeedComponent(ctx, Need(ctx, s, "WordUIMgr"), "WordUIMgr");
    if (const JNode* music = Need(ctx, s, "MusicSup")) {
        NeedComponent(ctx, music, "MusicSup");
        NeedCount(ctx, music, 8);
    }
    NeedCount(ctx, Need(ctx, s, "SceneEventMgr"), 6);
}

// The legs of a customer's journey meet where the next begins.
void CheckJoins(const Ctx& ctx, Mall& m) {
    // The joins run between the path tree and the queues in the room tree, so nothing is compared
    // unless both have loaded.
    if (!m.paths || !m.rooms) return;
    auto route = [&](int i) { return m.Route(i); };
    // The first point of route 2 stands for the mall door, and most legs are measured against it.
    // Without it the function ends here, and the escalator joins are skipped too.
    auto door = First(route(2));
    if (!door) return;
    const std::string p = m.paths->name + "/";
    // A route without points gives no end and is passed over quietly; CheckPaths has already
    // reported it as too short. Joins allows a gap of up to kJoin: 4.0 units pass, while 4.4 are
    // reported, printed as 4 because the message rounds.
    auto endAtDoor = [&](int i) {
        if (auto e = Last(route(i))) Joins(ctx, p + kRouteNames[i], *e, *door, "the mall door");
    };
    auto startAtDoor = [&](int i) {
        if (auto s = First(route(i))) Joins(ctx, p + kRouteNames[i], *s, *door, "the mall door");
    };
    for (int i : {7, 9, 28}) endAtDoor(i);
    for (int i : {3, 18, 20}) if (auto e = Last(route(i))) Joins(ctx, p + kRouteNames[i], *e, *door, "the way out at the door");
    for (int i : {15, 21}) startAtDoor(i);
    // Limited to chapter 1 because routes 0 and 1 hold groups in chapter 2, where First and Last
    // would return a group's position and not a path point.
    if (m.chapter == 1) {
        endAtDoor(0);
        startAtDoor(1);
        if (auto e = Last(route(19))) Joins(ctx, p + kRouteNames[19], *e, *door, "the way out at the door");
    }
    // Child and At pass a null parent along, so a missing manager, shop, queueLine or LineCheck
    // ends in an empty result, and the join is skipped without a finding.
    auto queueCheck = [&](int shop) -> std::optional<engine::Vector3> {
        const JNode* q = Child(At(Child(&*m.rooms, "ShopRoomMgr"), static_cast<size_t>(shop)), "queueLine");
        const JNode* c = Child(q, "LineCheck");
        return c ? std::optional(c->world) : std::nullopt;
    };
    if (auto e = Last(route(2)), q = queueCheck(0); e && q) Joins(ctx, p + kRouteNames[2], *e, *q, "shop 0's queue");
    if (const JNode* r = route(15); r && !r->children.empty())
        if (auto q = queueCheck(1)) Joins(ctx, p + kRouteNames[15], r->children.back().world, *q, "shop 1's queue");
    // Escalators: the up one from shop 3's way, the down ones to the exits.
    if (m.tracks.size() >= 2) {
        // Each pair is start then end in the direction of travel. Track 0 runs up, so its first
        // point is the foot; track 1 runs down, so its first point is the head.
        auto [up0, up1] = m.tracks[0];
        auto [dn0, dn1] = m.tracks[1];
        if (auto e = Last(route(17))) Joins(ctx, p + kRouteNames[17], *e, up0, "escalator 0's foot");
        if (auto s = First(route(23))) Joins(ctx, p + kRouteNames[23], *s, up1, "escalator 0's head");
        for (int i : {26, 27}) if (auto e = Last(route(i))) Joins(ctx, p + kRouteNames[i], *e, dn0, "escalator 1's head");
        for (int i : {18, 20}) if (auto s = First(route(i))) Joins(ctx, p + kRouteNames[i], *s, dn1, "escalator 1's foot");
        if (m.chapter == 1 && m.tracks.size() >= 3) {
            auto [e20, e21] = m.tracks[2];
            if (auto e = Last(route(29))) Joins(ctx, p + kRouteNames[29], *e, e20, "escalator 2's head");
            if (auto s = First(route(19))) Joins(ctx, p + kRouteNames[19], *s, e21, "escalator 2's foot");
        }
    }
    // The upper car park's walkways end at the door.
    if (const JNode* g = route(4))
        for (auto& side : g->children) if (!side.children.empty()) if (auto e = Last(&side.children.back()))
            Joins(ctx, side.children.back().path, *e, *door, "the mall door");
}

// The folder name has to match the one on disk letter for letter. ValidateStartup opens a manifest
// of the same spelling inside it.
std::string BundleDir(const std::string& dataDir) { return dataDir + "/StreamingAssets/AllAssetBundles/Andriod"; }

// Changes only ASCII A to Z and leaves other bytes alone, so the result does not depend on the
// locale.
std::string Lower(std::string s) {
    for (char& c : s) if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

// The callbacks own what they need, either a copy of dataDir or a shared pointer to the table
// data, so the returned Sources may outlive this call and be copied freely. Scenes and templates
// are read anew on each call; the table data is read once, here.
LayoutValidator::Sources LayoutValidator::FromDataFolder(const std::string& dataDir) {
    Sources s;
    s.scene = [dataDir](const std::string& name) { return engine::ReadFile(dataDir + "/Scenes/" + name + ".json"); };
    s.templ = [dataDir](const std::string& name) -> std::optional<std::string> {
        // Only the bundle's file name is lower case; the entry inside keeps the caller's spelling.
        // GoldPool_Eff is read from goldpool_eff.ab as GoldPool_Eff.template.json.
        auto archive = engine::BundleArchive::Open(BundleDir(dataDir) + "/" + Lower(name) + ".ab",
                                                   static_cast<uint64_t>(Vantor::EncryptHelpTools::GetKey()));
        if (!archive) return std::nullopt;
        return archive->Read(name + ".template.json");
    };
    // The shops' capacities, read from the folder's own tables once.
    auto capacities = std::make_shared<std::map<std::pair<int, int>, int>>();
    auto models = std::make_shared<std::vector<std::string>>();
    {
        // The data path and load mode are global settings, so the current values are kept and put
        // back once the rows are copied out. Nothing else should load tables while this block
        // runs.
        const std::string previousPath = engine::Application::DataPath();
        const ExcleLoadMode previousMode = TableLoadSettings::GetExcleLoadMode();
        // The registry is reset before and after the visit to this folder, so that rows of one
        // data path are not taken for those of the other. The rows needed later must be copied
        // before the second reset.
        TableRegistry::ResetAll();
        engine::Application::SetDataPath(dataDir);
        TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);
        for (int ch : {1, 2})
            for (const auto& row : ShelfUnlock_DataGetter::GetArray(ch)) {
                // The first access creates the entry as 0, and max then raises it: rows of 4, 8
                // and 6 for one shop leave 8.
                int& most = (*capacities)[{ch, row.StoreID}];
                most = std::max(most, row.VisitorCapacity);
            }
        // Names may repeat here; CheckStaffAndEffects removes the duplicates.
        for (const auto& row : Worker_DataGetter::GetArray()) models->push_back(row.ModelNae);
        TableRegistry::ResetAll();
        TableLoadSettings::SetExcleLoadMode(previousMode);
        engine::Application::SetDataPath(previousPath);
    }
    // A shop that has no row gives an empty result and not 0, so the caller can tell unknown from
    // no capacity.
    s.maxVisitors = [capacities](int chapter, int shopId) -> std::optional<int> {
        auto it = capacities->find({chapter, shopId});
        if (it == capacities->end()) return std::nullopt;
        return it->second;
    };
    // Returns a copy, which the caller is free to sort and trim.
    s.managerModels = [models] { return *models; };
    return s;
}

std::vector<LayoutIssue> LayoutValidator::ValidateChapter(int chapter, const Sources& src) {
    std::vector<LayoutIssue> out;
    Ctx ctx{"Chapter_" + std::to_string(chapter), &out};
    Mall m;
    m.chapter = chapter;
    const std::string sceneName = "Chapter_" + std::to_string(chapter);
    // An unset source is treated like an absent file and ends in the same finding.
    auto sceneText = src.scene ? src.scene(sceneName) : std::nullopt;
    // Declared outside the branches because the nodes of m.scene keep pointers into sceneRoot. It
    // must not be changed or moved once Build has run.
    json sceneDoc, sceneRoot;
    if (!sceneText) {
        out.push_back({sceneName, "scene file is missing"});
    } else if (!engine::SceneLoader::Parse(*sceneText, sceneName)) {
        out.push_back({sceneName, "scene does not parse or names an unknown component or field"});
    } else {
        // The loader has accepted the text by this point; json::parse without further arguments
        // throws on malformed input.
        sceneDoc = json::parse(*sceneText);
        // Puts the scene's object list under a root with an empty name, so that Build returns a
        // single tree. The empty name adds nothing to the paths, which start at the object itself,
        // as in "Main Camera/RoomUpCamera".
        sceneRoot = {{"name", ""}, {"children", sceneDoc.value("objects", json::array())}};
        for (const auto& o : sceneRoot["children"]) NeedTapColliders(ctx, o, "");
        m.scene = Build(sceneRoot, "", {});
    }
    // The path and room trees are used to the end of the chapter and need documents of their own.
    // The plain keep is shared by the short template checks below: each successful load replaces
    // the previous document, so a tree must not be used after the next one.
    std::shared_ptr<json> keepPaths, keepRooms, keep;
    m.paths = LoadTemplate(ctx, src, "AiPath_" + std::to_string(chapter), keepPaths);
    m.rooms = LoadTemplate(ctx, src, "RoomModel_" + std::to_string(chapter), keepRooms);
    if (m.scene) {
        CheckScene(ctx, m);
        // Must run before upperY is worked out and before CheckJoins, since both read the tracks
        // it collects.
        CheckEscalators(ctx, m);
    }
    if (m.paths) CheckPaths(ctx, m);
    CheckCarPark(ctx, m, src);
    // The ground floor is the height of the mall door and the upper floor the end of escalator 0.
    // With the door at 0 and a track that ends at 6 they are 0 and 6; without tracks both are the
    // door's height, and without paths the ground stays 0.
    float groundY = 0, upperY = 0;
    if (m.paths) if (auto d = First(m.Route(2))) groundY = d->y;
    upperY = m.tracks.empty() ? groundY : m.tracks[0].second.y;
    if (m.rooms) CheckRooms(ctx, m, groundY, upperY, src);
    CheckJoins(ctx, m);
    CheckStaffAndEffects(ctx, m, src);
    // The other templates the set-up and the routing hub create.
    const std::string ui = "Chapter" + std::to_string(chapter) + "UI";
    if (auto t = LoadTemplate(ctx, src, ui, keep)) {
        // The label is taken by position, so its name does not matter, but another child placed
        // before it would break the lookup.
        const JNode* first = At(&*t, 0);
        if (!first || !Has(*first, "Text")) ctx.Fail(ui + "/0", "the first child needs a Text (the parking label)");
    }
    if (auto t = LoadTemplate(ctx, src, "event_clown1", keep)) {
        NeedComponent(ctx, &*t, "WishHouseOpenBtn");
        NeedComponent(ctx, &*t, "BoxCollider");
    }
    if (auto t = LoadTemplate(ctx, src, "SpeedUpUI", keep)) NeedComponent(ctx, &*t, "SpeedUpUI");
    // The build sign a shop, the toilets and the food court take from the pool.
    if (auto t = LoadTemplate(ctx, src, "WaitOpen", keep)) {
        NeedComponent(ctx, &*t, "WaitOpen");
        NeedComponent(ctx, &*t, "BoxCollider");
        for (const char* name : {"CanUnLock", "CoinShort"}) Need(ctx, &*t, name);
        for (const char* name : {"UnlockTxt", "UnlockGold"})
            if (const JNode* n = Need(ctx, &*t, name); n && !Has(*n, "Text")) ctx.Fail(n->path, "needs a Text");
        // The tag is not part of JNode and is read from the raw JSON. An object without one reads
        // as an empty string and fails.
        if (!t->desc || t->desc->value("tag", std::string()) != "WaitOpen")
            ctx.Fail(t->path, "needs the tag WaitOpen (taps reach the sign by it)");
    }
    if (auto t = LoadTemplate(ctx, src, "Monster_Basic", keep)) NeedCount(ctx, &*t, 1);
    // The effects the customers spawn return themselves to the pool.
    for (const char* e : {"ChangeClothe_eff", "Thief_appear", "upRoomEff1"})
        if (auto t = LoadTemplate(ctx, src, e, keep)) NeedComponent(ctx, &*t, "AutoDespawn");
    const std::string anchors = "SceneModelEffertPos_" + std::to_string(chapter);
    if (auto t = LoadTemplate(ctx, src, anchors, keep)) {
        // The template is built with no parent, so world is the root's own position. It is added
        // to that of each anchor below, so a shifted root would move the whole set.
        if (engine::Vector3::Distance(t->world, {-3, 0, 9.97f}) > 0.01f) ctx.Fail(anchors, "must stand at (-3, 0, 9.97)");
        NeedCount(ctx, Need(ctx, &*t, "ShopRoomList"), 10);
        NeedCount(ctx, Need(ctx, &*t, "upShopRoomLookList"), 10);
        NeedCount(ctx, Need(ctx, &*t, "wcEffParent"), 10);
        NeedCount(ctx, Need(ctx, &*t, "LoikParkingLot"), 11);
        NeedCount(ctx, Need(ctx, &*t, "lookCanteenProb_Eff"), 10);
        NeedCount(ctx, Need(ctx, &*t, "CamTo_parking"), 2);
        for (const char* n : {"CamTo_Canteen", "LookVendingPos", "LookFountainPos", "LookDoorPos", "Lookwc"}) Need(ctx, &*t, n);
    }
    return out;
}

// Reads the files directly and not through Sources, so it needs no tables and can run before
// FromDataFolder.
std::vector<LayoutIssue> LayoutValidator::ValidateStartup(const std::string& dataDir) {
    std::vector<LayoutIssue> out;
    for (const char* scene : {"Loading", "Jump", "Chapter_1", "Chapter_2"}) {
        auto text = engine::ReadFile(dataDir + "/Scenes/" + scene + ".json");
        if (!text) out.push_back({std::string("Scenes/") + scene, "scene file is missing"});
        else if (!engine::SceneLoader::Parse(*text, scene)) out.push_back({std::string("Scenes/") + scene, "scene does not parse"});
    }
    for (const char* res : {"ModulesAssets/GameSetting.json", "ModulesAssets/UIRoot.json", "ModulesAssets/LogPanel.json"}) {
        auto text = engine::ReadFile(dataDir + "/Resources/" + res);
        // With exceptions switched off, malformed text comes back as a discarded value and becomes
        // a finding like the others.
        if (!text) out.push_back({std::string("Resources/") + res, "built-in resource is missing"});
        else if (json::parse(*text, nullptr, false).is_discarded()) out.push_back({std::string("Resources/") + res, "does not parse"});
    }
    // The service parameters are scrambled text: present is all that can be checked here.
    for (const char* res : {"ModulesAssets/GameData1.bytes", "ModulesAssets/GameData2.txt"})
        if (!std::filesystem::exists(dataDir + "/Resources/" + res))
            out.push_back({std::string("Resources/") + res, "built-in resource is missing"});
    // Every bundle the manifest lists, and the ones start-up opens by name.
    const std::string dir = BundleDir(dataDir);
    const uint64_t offset = static_cast<uint64_t>(Vantor::EncryptHelpTools::GetKey());
    // Listed here so that they are tested even when the manifest cannot be read or does not name
    // them.
    std::vector<std::string> bundles{"normal_font.ab", "es_fr_font.ab", "jp_kr_font.ab", "thai_font.ab", "bg0.ab", "bg1.ab",
                                     "gamedatas.ab"};
    // The manifest is itself a bundle, named like its folder and without an extension.
    if (auto manifest = engine::BundleArchive::Open(dir + "/Andriod", offset)) {
        auto text = manifest->Read("AssetBundleManifest.manifest.json");
        // Without text this is a null value; the !text test comes first in the condition below and
        // settles that case. Only the keys under "bundles" are used, as file names.
        auto doc = text ? json::parse(*text, nullptr, false) : json();
        if (!text || doc.is_discarded() || !doc.contains("bundles")) out.push_back({"Andriod", "the bundle manifest does not parse"});
        else for (auto& [name, deps] : doc["bundles"].items()) bundles.push_back(name);
    } else {
        out.push_back({"Andriod", "the bundle manifest is missing"});
    }
    // The manifest may list the start-up bundles again. Sorting brings equal names together for
    // unique, so a missing bundle is reported once.
    std::sort(bundles.begin(), bundles.end());
    bundles.erase(std::unique(bundles.begin(), bundles.end()), bundles.end());
    // Tests only that the archive opens; its entries are not read here.
    for (auto& b : bundles)
        if (!engine::BundleArchive::Open(dir + "/" + b, offset)) out.push_back({"bundles/" + b, "bundle is missing or cannot be opened"});
    return out;
}

std::vector<LayoutIssue> LayoutValidator::ValidateDataFolder(const std::string& dataDir) {
    // The scene loader logs what it refuses; the findings carry the same news.
    std::vector<LayoutIssue> out = ValidateStartup(dataDir);
    auto agents = ValidateAgents(dataDir);
    out.insert(out.end(), agents.begin(), agents.end());
    // Built once for both chapters, so the tables are loaded a single time.
    const Sources src = FromDataFolder(dataDir);
    for (int ch : {1, 2}) {
        auto more = ValidateChapter(ch, src);
        // The chapter findings carry their chapter in the path, so the two sets stay apart in the
        // joined list.
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}
