#include "mall/layout/LayoutValidator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "agents/LiftThresholds.h"
#include "engine/Application.h"
#include "engine/BundleArchive.h"
#include "engine/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneLoader.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "tables/AllTables.h"
#include "tables/TableLoadSettings.h"
#include "tables/TableRegistry.h"

using nlohmann::json;

namespace {

constexpr float kJoin = 4.0f;        // a leg starts within this distance of where the last ended
constexpr float kFloorStep = 1.5f;   // height change a walk may make without an escalator
constexpr float kMaxSegment = 60.0f; // longest straight walk between two route points

// ---- A read-only view of an object tree with world positions (layouts carry no rotation).
struct JNode {
    std::string name, path;
    engine::Vector3 world{};
    bool active = true;
    std::vector<std::string> components;
    const json* desc = nullptr;
    std::vector<JNode> children;
};

engine::Vector3 Vec(const json& o, const char* key) {
    engine::Vector3 v{};
    if (o.contains(key) && o[key].is_array() && o[key].size() == 3)
        v = {o[key][0].get<float>(), o[key][1].get<float>(), o[key][2].get<float>()};
    return v;
}

JNode Build(const json& o, const std::string& parentPath, engine::Vector3 parentWorld) {
    JNode n;
    n.name = o.value("name", std::string());
    n.path = parentPath.empty() ? n.name : parentPath + "/" + n.name;
    n.world = parentWorld + Vec(o, "position");
    n.active = o.value("active", true);
    n.desc = &o;
    if (o.contains("components"))
        for (auto& c : o["components"]) n.components.push_back(c.value("type", std::string()));
    if (o.contains("children"))
        for (auto& c : o["children"]) n.children.push_back(Build(c, n.path, n.world));
    return n;
}

struct Ctx {
    std::string prefix;  // "Chapter_1"
    std::vector<LayoutIssue>* out;
    void Fail(const std::string& path, const std::string& message) const {
        out->push_back({prefix + "/" + path, message});
    }
};

bool Has(const JNode& n, const std::string& comp) {
    for (auto& c : n.components)
        if (c == comp) return true;
    return false;
}

const JNode* Child(const JNode* n, const std::string& name) {
    if (!n) return nullptr;
    for (auto& c : n->children)
        if (c.name == name) return &c;
    return nullptr;
}

const JNode* At(const JNode* n, size_t i) { return n && i < n->children.size() ? &n->children[i] : nullptr; }

const JNode* Need(const Ctx& ctx, const JNode* parent, const std::string& name) {
    if (!parent) return nullptr;
    const JNode* c = Child(parent, name);
    if (!c) ctx.Fail(parent->path + "/" + name, "missing");
    return c;
}

const JNode* NeedAt(const Ctx& ctx, const JNode* parent, size_t i, const std::string& what = "") {
    if (!parent) return nullptr;
    const JNode* c = At(parent, i);
    if (!c) ctx.Fail(parent->path + "/" + std::to_string(i), "missing child " + std::to_string(i) + (what.empty() ? "" : " (" + what + ")"));
    return c;
}

bool NeedCount(const Ctx& ctx, const JNode* n, size_t min, size_t max = SIZE_MAX) {
    if (!n) return false;
    if (n->children.size() < min) {
        ctx.Fail(n->path, "has " + std::to_string(n->children.size()) + " children, needs at least " + std::to_string(min));
        return false;
    }
    if (n->children.size() > max) {
        ctx.Fail(n->path, "has " + std::to_string(n->children.size()) + " children, at most " + std::to_string(max) + " are read");
        return false;
    }
    return true;
}

void NeedComponent(const Ctx& ctx, const JNode* n, const std::string& comp) {
    if (n && !Has(*n, comp)) ctx.Fail(n->path, "has no " + comp + " component");
}

// Every child has at least `min` children of its own.
void NeedEachCount(const Ctx& ctx, const JNode* n, size_t min) {
    if (!n) return;
    for (auto& c : n->children) NeedCount(ctx, &c, min);
}

std::string Fmt(engine::Vector3 p) {
    std::ostringstream s;
    s << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return s.str();
}

bool Finite(engine::Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// A route walked straight from point to point: on one floor, no jump longer than a walk.
void Walkable(const Ctx& ctx, const JNode* route, size_t minPoints) {
    if (!route) return;
    if (!NeedCount(ctx, route, minPoints)) return;
    for (size_t i = 0; i < route->children.size(); ++i) {
        const JNode& p = route->children[i];
        if (!Finite(p.world)) ctx.Fail(p.path, "position is not a number");
        if (i == 0) continue;
        const JNode& q = route->children[i - 1];
        if (std::fabs(p.world.y - q.world.y) > kFloorStep)
            ctx.Fail(p.path, "changes floor from " + Fmt(q.world) + " to " + Fmt(p.world) + " without an escalator");
        else if (engine::Vector3::Distance(p.world, q.world) > kMaxSegment)
            ctx.Fail(p.path, "is " + std::to_string(static_cast<int>(engine::Vector3::Distance(p.world, q.world))) +
                                 " units from the point before it");
    }
}

void Joins(const Ctx& ctx, const std::string& path, engine::Vector3 from, engine::Vector3 to, const std::string& what) {
    const float d = engine::Vector3::Distance(from, to);
    if (d > kJoin)
        ctx.Fail(path, "does not join " + what + ": " + Fmt(from) + " is " + std::to_string(static_cast<int>(d + 0.5f)) +
                           " units from " + Fmt(to));
}

std::optional<engine::Vector3> First(const JNode* r) { return r && !r->children.empty() ? std::optional(r->children.front().world) : std::nullopt; }
std::optional<engine::Vector3> Last(const JNode* r) { return r && !r->children.empty() ? std::optional(r->children.back().world) : std::nullopt; }

// A template file as the loader reads it; its root node, or none (reported).
std::optional<JNode> LoadTemplate(const Ctx& ctx, const LayoutValidator::Sources& src, const std::string& name,
                                  std::shared_ptr<json>& keep) {
    auto text = src.templ ? src.templ(name) : std::nullopt;
    if (!text) {
        ctx.Fail(name, "template is missing");
        return std::nullopt;
    }
    if (!engine::SceneLoader::ParseTemplate(*text, name)) {
        ctx.Fail(name, "template does not parse or names an unknown component or field");
        return std::nullopt;
    }
    keep = std::make_shared<json>(json::parse(*text));
    if (!keep->contains("object")) {
        ctx.Fail(name, "template has no object");
        return std::nullopt;
    }
    return Build((*keep)["object"], "", {});
}

// ---- The path model.
const char* kRouteNames[30] = {
    "in_parkingTODoor_Path", "out_parkingDoor_Path", "in_ShopRoom_Path", "out_ShopRoom_Path", "parking_Entr",
    "parking_Exit", "unused_6", "in_fountTODoor_Path", "out_fountDoor_Path", "in_otherPosTODoor_Path",
    "Elevator_wait", "pathIn_bus", "pathOut_bus", "sitdownCar", "outLot_Up", "in_cashCheck_path", "unused_16",
    "in_cashCheck2_path", "out_cashCheck2_path", "in_cashCheck3_path", "out_cashCheck3_path",
    "parking_Remove_Path", "unused_22", "classRoomToWc_in", "parking2_Entr", "parking2_Exit",
    "classRoom5ToDoor_Exit", "classRoom5ToDoor2_Exit", "in_BusToDoor", "classRoom5ToDoor3_Exit",
};

struct Mall {
    int chapter = 0;
    std::optional<JNode> scene, paths, rooms;
    const JNode* Route(int i) const { return paths ? At(&*paths, static_cast<size_t>(i)) : nullptr; }
    // The escalator tracks' world ends, by escalator index.
    std::vector<std::pair<engine::Vector3, engine::Vector3>> tracks;
};

void CheckPaths(const Ctx& ctx, Mall& m) {
    const JNode* root = &*m.paths;
    NeedComponent(ctx, root, "RoadPathMgr");
    if (root->children.size() != 30)
        ctx.Fail(root->path, "has " + std::to_string(root->children.size()) + " children; the routes are read as children 0 to 29");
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
        if (minPoints[i]) Walkable(ctx, r, minPoints[i]);
    }
    // Walkway groups: left and right sides, each at least two segments that are routes.
    for (int g : {4, 5})
        if (const JNode* grp = m.Route(g); grp && NeedCount(ctx, grp, 2))
            for (size_t side = 0; side < 2; ++side)
                if (NeedCount(ctx, &grp->children[side], 2))
                    for (auto& seg : grp->children[side].children) Walkable(ctx, &seg, 2);
    if (const JNode* cars = m.Route(13); cars && NeedCount(ctx, cars, 20, 20)) NeedEachCount(ctx, cars, 2);
    // The tutorial's customers start at the fountain and pass the tutorial's own spot.
    if (const JNode* fount = m.Route(7); m.chapter == 1 && fount && !fount->children.empty()) {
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
        if (const JNode* wait = m.Route(10); wait && NeedCount(ctx, wait, 4, 4)) NeedEachCount(ctx, wait, 1);
    }
}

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
        auto threshold = LiftThresholdFor(m.chapter, static_cast<int>(i));
        const JNode& step = esc.children[0];
        const json* mover = nullptr;
        for (auto& c : (*step.desc)["components"]) if (c.value("type", "") == "TrackMover") mover = &c;
        if (!mover || !mover->contains("fields") || !(*mover)["fields"].contains("points") ||
            (*mover)["fields"]["points"].size() < 2) {
            ctx.Fail(step.path, "step point has no TrackMover with a track of two points or more");
            m.tracks.emplace_back();
            continue;
        }
        const json& pts = (*mover)["fields"]["points"];
        auto pt = [&](const json& p) { return esc.world + engine::Vector3{p[0].get<float>(), p[1].get<float>(), p[2].get<float>()}; };
        const engine::Vector3 a = pt(pts.front()), b = pt(pts.back());
        m.tracks.emplace_back(a, b);
        if ((*mover)["fields"].value("speed", 0.0) <= 0) ctx.Fail(step.path, "TrackMover speed must be above 0");
        for (auto& s : esc.children) {
            if (!s.active) ctx.Fail(s.path, "step point is inactive (riders board active steps only)");
            if (!Has(s, "TrackMover")) ctx.Fail(s.path, "step point has no TrackMover");
        }
        if (threshold && (threshold->Released(a) || !threshold->Released(b)))
            ctx.Fail(esc.path, std::string("track ") + Fmt(a) + " -> " + Fmt(b) + " does not cross the riders' floor test (" +
                                   threshold->axis + (threshold->greater ? " > " : " < ") + std::to_string(threshold->value) + ")");
        const float rise = b.y - a.y;
        if (threshold && (threshold->toUpstairs ? rise <= kFloorStep : rise >= -kFloorStep))
            ctx.Fail(esc.path, std::string("track does not lead ") + (threshold->toUpstairs ? "up" : "down") + " a floor");
    }
}

// Room parts shared by every kind: the queue line with its check points and the path groups.
const JNode* CheckRoomBase(const Ctx& ctx, const JNode* room, size_t slots, std::vector<std::string> checks) {
    if (!room) return nullptr;
    if (const JNode* q = Need(ctx, room, "queueLine")) {
        if (slots) {
            size_t n = 0;
            for (auto& c : q->children) if (c.name.rfind("slot", 0) == 0) ++n;
            if (n < slots) ctx.Fail(q->path, "has " + std::to_string(n) + " queue slots, needs " + std::to_string(slots));
        }
        for (auto& name : checks) NeedCount(ctx, Need(ctx, q, name), 6);
    }
    NeedAt(ctx, room, 1, "checkout lines");
    const JNode* path = NeedAt(ctx, room, 2, "room path");
    for (const char* g : {"EnterSitPoints", "ExitSitPoints", "EnterDoorPoints", "ExitDoorPoints"}) NeedCount(ctx, Need(ctx, path, g), 1);
    Need(ctx, path, "waitopen");
    return path;
}

void CheckRooms(const Ctx& ctx, Mall& m, float groundY, float upperY, const LayoutValidator::Sources& src) {
    const JNode* root = &*m.rooms;
    const int ch = m.chapter;
    NeedComponent(ctx, root, "UnlockRoomWallMgr");
    // Walls and build sites.
    if (const JNode* walls = Need(ctx, Need(ctx, root, "daditu"), "neibuqiang"); walls && NeedCount(ctx, walls, 12, 12)) {
        for (size_t k = 0; k < 12; ++k) {
            const JNode& place = walls->children[k];
            const std::string ui = ch == 1 ? "Shop" + std::to_string(k) + "wall_Ui" : "Shop" + std::to_string(k + 1) + "wall_Ui(Clone)";
            const JNode* site = nullptr;
            if (ch == 1) {
                const JNode* lv0 = Need(ctx, &place, "LV0");
                Need(ctx, &place, "LV1");
                if (lv0) for (auto& c : lv0->children) if (!c.children.empty()) { site = &c; break; }
                if (lv0 && !site) ctx.Fail(lv0->path, "has no child with children (the build site)");
            } else {
                if (NeedCount(ctx, &place, 2)) site = &place.children[0];
            }
            if (site && !Child(site, ui)) ctx.Fail(site->path + "/" + ui, "missing (the build sign's highlight)");
        }
    }
    if (const JNode* models = Need(ctx, Need(ctx, root, "daditu"), "fangjian"); models && NeedCount(ctx, models, 10))
        for (auto& c : models->children) {
            NeedComponent(ctx, &c, "RoomModelLvCol");
            Need(ctx, &c, "Cashier");
            Need(ctx, &c, "Sales");
            Need(ctx, &c, "worker");
        }
    auto onFloor = [&](const JNode* n, float y, const std::string& what) {
        if (n && std::fabs(n->world.y - y) > kFloorStep)
            ctx.Fail(n->path, what + " stands at height " + std::to_string(n->world.y) + ", off the floor the routes reach (" + std::to_string(y) + ")");
    };
    // Shops.
    static const std::set<int> kFitting1{1, 4, 6, 7, 10}, kFitting2{1, 5, 7, 9};
    if (const JNode* shops = Need(ctx, root, "ShopRoomMgr"); shops && NeedCount(ctx, shops, 10)) {
        for (size_t k = 0; k < 10; ++k) {
            const JNode* s = &shops->children[k];
            const int id = static_cast<int>(k) + 1;
            std::vector<std::string> checks{"LineCheck"};
            if (k == 2 || k == 3 || k == 8) checks.push_back("LineCheck2");
            const JNode* path = CheckRoomBase(ctx, s, 3, checks);
            if (const JNode* box = At(s, 1)) NeedCount(ctx, box, 2);
            if (const JNode* sit = Need(ctx, path, "CheckCashPoints")) NeedEachCount(ctx, sit, 3);
            NeedCount(ctx, Need(ctx, path, "WorkerPos"), 2);
            NeedCount(ctx, Need(ctx, path, "thiefPos"), 1);
            NeedCount(ctx, Need(ctx, path, "shopMgrWalkPos"), 1);
            Need(ctx, path, "SitPoints");
            if (const JNode* stroll = Need(ctx, path, "storllPath"); stroll && NeedCount(ctx, stroll, 1)) {
                std::vector<std::string> groups;
                for (int v = 1; v <= 11; ++v) groups.push_back("sit_" + std::to_string(v));
                for (int v = 1; v <= 4; ++v) groups.push_back("sp_" + std::to_string(v));
                if (ch == 1 && id == 3) for (int v = 1; v <= 4; ++v) groups.push_back("shose_" + std::to_string(v));
                if (ch == 1 && id == 5) groups.push_back("sp_11");
                size_t spots = 0;
                for (auto& g : groups) {
                    const JNode* found = nullptr;
                    for (auto& loop : stroll->children) if ((found = Child(&loop, g))) break;
                    if (!found) ctx.Fail(stroll->path + "/" + g, "missing browsing group");
                    else if (NeedCount(ctx, found, 1) && g != "sp_11") spots += found->children.size();
                }
                // With every group open, each admitted customer needs a spot of its own.
                if (auto most = src.maxVisitors ? src.maxVisitors(m.chapter, id) : std::nullopt; most && spots < static_cast<size_t>(*most))
                    ctx.Fail(stroll->path, "has " + std::to_string(spots) + " browsing spots; the shop admits " + std::to_string(*most));
            }
            if ((ch == 1 ? kFitting1 : kFitting2).count(id))
                if (const JNode* fit = Need(ctx, path, "tryClothesPath"); fit && NeedCount(ctx, fit, 1)) NeedEachCount(ctx, fit, 3);
            if (const JNode* q = Child(s, "queueLine")) onFloor(Child(q, "LineCheck"), k < 4 ? groundY : upperY, "shop " + std::to_string(k) + "'s queue");
        }
    }
    if (const JNode* lv = Need(ctx, root, "ShopRoomLvMgr"); lv && NeedCount(ctx, lv, 10))
        for (auto& c : lv->children) NeedAt(ctx, &c, 1, "seats");
    // Toilets.
    if (const JNode* wc = Need(ctx, root, "ToiletsMgr"); wc && NeedCount(ctx, wc, 2)) {
        for (size_t side = 0; side < 2; ++side) {
            const JNode* t = &wc->children[side];
            std::vector<std::string> checks{"LineCheck"};
            if (side == 0) checks.push_back("LineCheck2");
            const JNode* path = CheckRoomBase(ctx, t, 5, checks);
            const size_t stalls = (ch == 2 && side == 0) ? 8 : 4;
            if (const JNode* sit = Need(ctx, path, "SitPoints"); sit && NeedCount(ctx, sit, stalls)) NeedEachCount(ctx, sit, 3);
            NeedCount(ctx, Need(ctx, path, "EnterSitPoints"), 5);
            NeedCount(ctx, Need(ctx, path, "ExitSitPoints"), 5);
            NeedCount(ctx, Need(ctx, path, "ExitDoorPoints"), 5);
            const size_t basins = ch == 2 ? 4 : 3;
            if (const JNode* b = Need(ctx, path, "washbasinPos"); b && NeedCount(ctx, b, basins)) NeedEachCount(ctx, b, 1);
            NeedCount(ctx, Need(ctx, path, "washbasinEffPos"), basins);
            NeedCount(ctx, Need(ctx, path, "WorkerPos"), 2);
            NeedCount(ctx, Need(ctx, path, "WaterGround_Eff"), 4);
            if (side == 0) NeedCount(ctx, Need(ctx, path, "waiterWalkPos"), 8);
            if (const JNode* q = Child(t, "queueLine")) onFloor(Child(q, "LineCheck"), upperY, "the toilets' queue");
        }
    }
    // Food court.
    if (const JNode* cm = Need(ctx, root, "CanteenMgr"); cm && NeedCount(ctx, cm, 1)) {
        const JNode* c = &cm->children[0];
        const JNode* path = CheckRoomBase(ctx, c, 0, {"LineCheck", "LineCheck2"});
        if (const JNode* box = At(c, 1); box && NeedCount(ctx, box, 1))
            for (auto& q : box->children) NeedCount(ctx, &q, 1, 10);
        const size_t seats = ch == 1 ? 16 : 18;
        if (const JNode* sit = Need(ctx, path, "SitPoints"); sit && NeedCount(ctx, sit, seats)) {
            NeedEachCount(ctx, sit, 3);
            if (ch == 1) {
                const engine::Vector3 food{-51.17889f, 3.264828f, -46.84032f};
                if (engine::Vector3::Distance(sit->children[14].world, food) > 0.01f)
                    ctx.Fail(sit->children[14].path, "seat 14 must stand where the food stands " + Fmt(food));
            }
        }
        if (const JNode* cash = Need(ctx, path, "CheckCashPoints")) NeedEachCount(ctx, cash, 3);
        NeedCount(ctx, Need(ctx, path, "EnterSitPoints"), ch == 1 ? 6 : 8);
        NeedCount(ctx, Need(ctx, path, "ExitSitPoints"), ch == 1 ? 6 : 8);
        NeedCount(ctx, Need(ctx, path, "ExitDoorPoints"), 3);
        Need(ctx, path, "ExitDoorPoints2");
        NeedCount(ctx, Need(ctx, path, "waiterWalkPos"), 5 + seats);
        NeedCount(ctx, Need(ctx, path, "WorkerPos"), 4);
        if (const JNode* q = Child(c, "queueLine")) onFloor(Child(q, "LineCheck"), upperY, "the food court's queue");
    }
    // Vending corner.
    if (const JNode* vm = Need(ctx, root, "VendingMgr"); vm && NeedCount(ctx, vm, 1)) {
        const JNode* v = &vm->children[0];
        const JNode* path = CheckRoomBase(ctx, v, 0, {});
        if (const JNode* q = Child(v, "queueLine"))
            for (const char* name : {"LineCheck", "LineCheck2", "LineCheck3"}) Need(ctx, q, name);
        const JNode* sit = Need(ctx, path, "SitPoints");
        const JNode* enter = Child(path, "EnterSitPoints");
        if (sit && enter && enter->children.size() < sit->children.size())
            ctx.Fail(enter->path, "needs one approach point per machine slot (" + std::to_string(sit->children.size()) + ")");
        NeedCount(ctx, Need(ctx, path, "ExitSitPoints"), 2);
        Need(ctx, v, "goldUI");
        if (const JNode* q = Child(v, "queueLine")) onFloor(Child(q, "LineCheck"), upperY, "the vending machine's queue");
    }
    if (const JNode* counters = Need(ctx, root, "CustomersNumUI"); counters && NeedCount(ctx, counters, 10))
        for (auto& c : counters->children) {
            const JNode* text = At(At(Need(ctx, &c, "wenzi"), 0), 0);
            if (!text || !Has(*text, "Text")) ctx.Fail(c.path + "/wenzi/0/0", "missing the counter's text");
            NeedCount(ctx, &c, ch == 1 ? 3 : 2);
        }
    if (const JNode* model = Need(ctx, root, "canteenModel")) {
        const JNode* tables = At(At(model, 0), 0);
        if (ch == 1) NeedCount(ctx, tables, 17);
        else NeedCount(ctx, At(tables, 0), 9);
        if (!tables) ctx.Fail(model->path + "/0/0", "missing the food court's tables");
    }
    if (const JNode* model = Need(ctx, root, "toiletModel")) {
        const JNode* r = At(model, 0);
        if (const JNode* stalls = NeedAt(ctx, r, 1, "stalls"); stalls && NeedCount(ctx, stalls, ch == 2 ? 9 : 8)) {
            for (size_t i = 0; i < 8; ++i) NeedCount(ctx, &stalls->children[i], 3);
            if (ch == 2 && NeedCount(ctx, &stalls->children[8], 3)) NeedEachCount(ctx, &stalls->children[8], 4);
        }
        for (size_t i = 2; i <= 5; ++i) NeedCount(ctx, NeedAt(ctx, r, i, "prop variants"), 3);
    }
}

void CheckScene(const Ctx& ctx, Mall& m) {
    const JNode* s = &*m.scene;
    int colls = 0;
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
    if (const JNode* lot = Need(ctx, s, "ParkingLotMgr")) {
        if (const JNode* spaces = At(Need(ctx, lot, "ParkingLot_up"), 0); spaces && NeedCount(ctx, spaces, 21))
            for (auto& sp : spaces->children) Walkable(ctx, &sp, 4);
        if (const JNode* q = Need(ctx, lot, "ParkingLotQueueLine"); q && NeedCount(ctx, q, 6)) {
            NeedCount(ctx, &q->children[0], 2);
            NeedCount(ctx, &q->children[1], 2);
            NeedCount(ctx, &q->children[2], 5);
        }
        NeedCount(ctx, Need(ctx, lot, "parkingLotLvTab"), 10);
        NeedCount(ctx, Need(ctx, lot, "parkingAnimator"), 2);
        if (m.chapter == 2) NeedCount(ctx, Need(ctx, lot, "lowerLifts"), 4);
    }
}

// The legs of a customer's journey meet where the next begins.
void CheckJoins(const Ctx& ctx, Mall& m) {
    if (!m.paths || !m.rooms) return;
    auto route = [&](int i) { return m.Route(i); };
    auto door = First(route(2));
    if (!door) return;
    const std::string p = m.paths->name + "/";
    auto endAtDoor = [&](int i) {
        if (auto e = Last(route(i))) Joins(ctx, p + kRouteNames[i], *e, *door, "the mall door");
    };
    auto startAtDoor = [&](int i) {
        if (auto s = First(route(i))) Joins(ctx, p + kRouteNames[i], *s, *door, "the mall door");
    };
    for (int i : {7, 9, 28}) endAtDoor(i);
    for (int i : {3, 18, 20}) if (auto e = Last(route(i))) Joins(ctx, p + kRouteNames[i], *e, *door, "the way out at the door");
    for (int i : {15, 21}) startAtDoor(i);
    if (m.chapter == 1) {
        endAtDoor(0);
        startAtDoor(1);
        if (auto e = Last(route(19))) Joins(ctx, p + kRouteNames[19], *e, *door, "the way out at the door");
    }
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

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string BundleDir(const std::string& dataDir) { return dataDir + "/StreamingAssets/AllAssetBundles/Andriod"; }

std::string Lower(std::string s) {
    for (char& c : s) if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

LayoutValidator::Sources LayoutValidator::FromDataFolder(const std::string& dataDir) {
    Sources s;
    s.scene = [dataDir](const std::string& name) { return ReadFile(dataDir + "/Scenes/" + name + ".json"); };
    s.templ = [dataDir](const std::string& name) -> std::optional<std::string> {
        auto archive = engine::BundleArchive::Open(BundleDir(dataDir) + "/" + Lower(name) + ".ab",
                                                   static_cast<uint64_t>(Vantor::EncryptHelpTools::GetKey()));
        if (!archive) return std::nullopt;
        return archive->Read(name + ".template.json");
    };
    // The shops' capacities, read from the folder's own tables once.
    auto capacities = std::make_shared<std::map<std::pair<int, int>, int>>();
    {
        const std::string previousPath = engine::Application::DataPath();
        const ExcleLoadMode previousMode = TableLoadSettings::GetExcleLoadMode();
        TableRegistry::ResetAll();
        engine::Application::SetDataPath(dataDir);
        TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);
        for (int ch : {1, 2})
            for (const auto& row : ShelfUnlock_DataGetter::GetArray(ch)) {
                int& most = (*capacities)[{ch, row.StoreID}];
                most = std::max(most, row.VisitorCapacity);
            }
        TableRegistry::ResetAll();
        TableLoadSettings::SetExcleLoadMode(previousMode);
        engine::Application::SetDataPath(previousPath);
    }
    s.maxVisitors = [capacities](int chapter, int shopId) -> std::optional<int> {
        auto it = capacities->find({chapter, shopId});
        if (it == capacities->end()) return std::nullopt;
        return it->second;
    };
    return s;
}

std::vector<LayoutIssue> LayoutValidator::ValidateChapter(int chapter, const Sources& src) {
    std::vector<LayoutIssue> out;
    Ctx ctx{"Chapter_" + std::to_string(chapter), &out};
    Mall m;
    m.chapter = chapter;
    const std::string sceneName = "Chapter_" + std::to_string(chapter);
    auto sceneText = src.scene ? src.scene(sceneName) : std::nullopt;
    json sceneDoc, sceneRoot;
    if (!sceneText) {
        out.push_back({sceneName, "scene file is missing"});
    } else if (!engine::SceneLoader::Parse(*sceneText, sceneName)) {
        out.push_back({sceneName, "scene does not parse or names an unknown component or field"});
    } else {
        sceneDoc = json::parse(*sceneText);
        sceneRoot = {{"name", ""}, {"children", sceneDoc.value("objects", json::array())}};
        m.scene = Build(sceneRoot, "", {});
    }
    std::shared_ptr<json> keepPaths, keepRooms, keep;
    m.paths = LoadTemplate(ctx, src, "AiPath_" + std::to_string(chapter), keepPaths);
    m.rooms = LoadTemplate(ctx, src, "RoomModel_" + std::to_string(chapter), keepRooms);
    if (m.scene) {
        CheckScene(ctx, m);
        CheckEscalators(ctx, m);
    }
    if (m.paths) CheckPaths(ctx, m);
    float groundY = 0, upperY = 0;
    if (m.paths) if (auto d = First(m.Route(2))) groundY = d->y;
    upperY = m.tracks.empty() ? groundY : m.tracks[0].second.y;
    if (m.rooms) CheckRooms(ctx, m, groundY, upperY, src);
    CheckJoins(ctx, m);
    // The other templates the set-up and the routing hub create.
    const std::string ui = "Chapter" + std::to_string(chapter) + "UI";
    if (auto t = LoadTemplate(ctx, src, ui, keep)) {
        const JNode* first = At(&*t, 0);
        if (!first || !Has(*first, "Text")) ctx.Fail(ui + "/0", "the first child needs a Text (the parking label)");
    }
    if (auto t = LoadTemplate(ctx, src, "event_clown1", keep)) {
        NeedComponent(ctx, &*t, "WishHouseOpenBtn");
        NeedComponent(ctx, &*t, "BoxCollider");
    }
    if (auto t = LoadTemplate(ctx, src, "SpeedUpUI", keep)) NeedComponent(ctx, &*t, "SpeedUpUI");
    if (auto t = LoadTemplate(ctx, src, "Monster_Basic", keep)) NeedCount(ctx, &*t, 1);
    const std::string anchors = "SceneModelEffertPos_" + std::to_string(chapter);
    if (auto t = LoadTemplate(ctx, src, anchors, keep)) {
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

std::vector<LayoutIssue> LayoutValidator::ValidateStartup(const std::string& dataDir) {
    std::vector<LayoutIssue> out;
    for (const char* scene : {"Loading", "Jump", "Chapter_1", "Chapter_2"}) {
        auto text = ReadFile(dataDir + "/Scenes/" + scene + ".json");
        if (!text) out.push_back({std::string("Scenes/") + scene, "scene file is missing"});
        else if (!engine::SceneLoader::Parse(*text, scene)) out.push_back({std::string("Scenes/") + scene, "scene does not parse"});
    }
    for (const char* res : {"ModulesAssets/GameSetting.json", "ModulesAssets/UIRoot.json", "ModulesAssets/LogPanel.json"}) {
        auto text = ReadFile(dataDir + "/Resources/" + res);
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
    std::vector<std::string> bundles{"normal_font.ab", "es_fr_font.ab", "jp_kr_font.ab", "thai_font.ab", "bg0.ab", "bg1.ab",
                                     "gamedatas.ab"};
    if (auto manifest = engine::BundleArchive::Open(dir + "/Andriod", offset)) {
        auto text = manifest->Read("AssetBundleManifest.manifest.json");
        auto doc = text ? json::parse(*text, nullptr, false) : json();
        if (!text || doc.is_discarded() || !doc.contains("bundles")) out.push_back({"Andriod", "the bundle manifest does not parse"});
        else for (auto& [name, deps] : doc["bundles"].items()) bundles.push_back(name);
    } else {
        out.push_back({"Andriod", "the bundle manifest is missing"});
    }
    std::sort(bundles.begin(), bundles.end());
    bundles.erase(std::unique(bundles.begin(), bundles.end()), bundles.end());
    for (auto& b : bundles)
        if (!engine::BundleArchive::Open(dir + "/" + b, offset)) out.push_back({"bundles/" + b, "bundle is missing or cannot be opened"});
    return out;
}

std::vector<LayoutIssue> LayoutValidator::ValidateDataFolder(const std::string& dataDir) {
    // The scene loader logs what it refuses; the findings carry the same news.
    std::vector<LayoutIssue> out = ValidateStartup(dataDir);
    const Sources src = FromDataFolder(dataDir);
    for (int ch : {1, 2}) {
        auto more = ValidateChapter(ch, src);
        out.insert(out.end(), more.begin(), more.end());
    }
    return out;
}
