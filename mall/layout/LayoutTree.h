#pragma once
// The layout validator's view of an object tree (names, world positions, components) and the
// checks' shared helpers. Internal to mall/layout.
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneLoader.h"
#include "framework/taps/TapTargets.h"
#include "mall/layout/LayoutValidator.h"

namespace layout_check {

using nlohmann::json;

inline constexpr float kJoin = 4.0f;        // a leg starts within this distance of where the last ended
inline constexpr float kFloorStep = 1.5f;   // height change a walk may make without an escalator
inline constexpr float kMaxSegment = 60.0f; // longest straight walk between two route points

// ---- A read-only view of an object tree with world positions (layouts carry no rotation).
struct JNode {
    std::string name, path;
    engine::Vector3 world{};
    bool active = true;
    std::vector<std::string> components;
    const json* desc = nullptr;
    std::vector<JNode> children;
};

inline engine::Vector3 Vec(const json& o, const char* key) {
    engine::Vector3 v{};
    if (o.contains(key) && o[key].is_array() && o[key].size() == 3)
        v = {o[key][0].get<float>(), o[key][1].get<float>(), o[key][2].get<float>()};
    return v;
}

inline JNode Build(const json& o, const std::string& parentPath, engine::Vector3 parentWorld) {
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

inline bool Has(const JNode& n, const std::string& comp) {
    for (auto& c : n.components)
        if (c == comp) return true;
    return false;
}

inline const JNode* Child(const JNode* n, const std::string& name) {
    if (!n) return nullptr;
    for (auto& c : n->children)
        if (c.name == name) return &c;
    return nullptr;
}

inline const JNode* At(const JNode* n, size_t i) { return n && i < n->children.size() ? &n->children[i] : nullptr; }

inline const JNode* Need(const Ctx& ctx, const JNode* parent, const std::string& name) {
    if (!parent) return nullptr;
    const JNode* c = Child(parent, name);
    if (!c) ctx.Fail(parent->path + "/" + name, "missing");
    return c;
}

inline const JNode* NeedAt(const Ctx& ctx, const JNode* parent, size_t i, const std::string& what = "") {
    if (!parent) return nullptr;
    const JNode* c = At(parent, i);
    if (!c) ctx.Fail(parent->path + "/" + std::to_string(i), "missing child " + std::to_string(i) + (what.empty() ? "" : " (" + what + ")"));
    return c;
}

inline bool NeedCount(const Ctx& ctx, const JNode* n, size_t min, size_t max = SIZE_MAX) {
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

inline void NeedComponent(const Ctx& ctx, const JNode* n, const std::string& comp) {
    if (n && !Has(*n, comp)) ctx.Fail(n->path, "has no " + comp + " component");
}

// Every child has at least `min` children of its own.
inline void NeedEachCount(const Ctx& ctx, const JNode* n, size_t min) {
    if (!n) return;
    for (auto& c : n->children) NeedCount(ctx, &c, min);
}

inline std::string Fmt(engine::Vector3 p) {
    std::ostringstream s;
    s << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return s.str();
}

inline bool Finite(engine::Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// A route walked straight from point to point: on one floor, no jump longer than a walk.
inline void Walkable(const Ctx& ctx, const JNode* route, size_t minPoints) {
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

inline void Joins(const Ctx& ctx, const std::string& path, engine::Vector3 from, engine::Vector3 to, const std::string& what) {
    const float d = engine::Vector3::Distance(from, to);
    if (d > kJoin)
        ctx.Fail(path, "does not join " + what + ": " + Fmt(from) + " is " + std::to_string(static_cast<int>(d + 0.5f)) +
                           " units from " + Fmt(to));
}

inline std::optional<engine::Vector3> First(const JNode* r) { return r && !r->children.empty() ? std::optional(r->children.front().world) : std::nullopt; }
inline std::optional<engine::Vector3> Last(const JNode* r) { return r && !r->children.empty() ? std::optional(r->children.back().world) : std::nullopt; }

// Every object whose tag has a tap handler carries a collider (the ray stops only at one).
inline void NeedTapColliders(const Ctx& ctx, const json& object, const std::string& parentPath) {
    for (const std::string& path : TapTargets::WithoutCollider(object, parentPath))
        ctx.Fail(path, "is tagged for taps and has no collider (a tap cannot reach it)");
}

// A template file as the loader reads it; its root node, or none (reported).
inline std::optional<JNode> LoadTemplate(const Ctx& ctx, const LayoutValidator::Sources& src, const std::string& name,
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
    NeedTapColliders(ctx, (*keep)["object"], "");
    return Build((*keep)["object"], "", {});
}

// ---- The path model.
inline const char* const kRouteNames[30] = {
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

// The rooms of the room model: walls, shops, toilets, food court, vending corner, counters.
void CheckRooms(const Ctx& ctx, Mall& m, float groundY, float upperY, const LayoutValidator::Sources& src);
// The facilities' components, staff anchors, effects, seat and litter tables and templates.
void CheckFacilities(const Ctx& ctx, Mall& m, const LayoutValidator::Sources& src);

// The car park on its scene object, the roads it reads, the cars, the bus and investor events,
// the thief and the car bubble.
void CheckCarPark(const Ctx& ctx, Mall& m, const LayoutValidator::Sources& src);
// The staff templates and figures, the camera and effect objects of the scene, the effect
// templates and the anchor set's groups the effects and camera read.
void CheckStaffAndEffects(const Ctx& ctx, const Mall& m, const LayoutValidator::Sources& src);

}  // namespace layout_check
