#include "app/MallWorldStyle.h"

#ifdef IDLEMALL_WINDOW
#include "agents/AgentTypes.h"
#include "agents/Ai_Move.h"
#include "agents/CarAi.h"
#include "engine/core/GameObject.h"
#include "engine/world/Collider.h"
#include "engine/world/ParticleSystem.h"
#include "framework/helpers/ImageExtension.h"
#include "framework/taps/TapHandlers.h"
#include "mall/rooms/RoomBase.h"
#include "player/SaveEnums.h"

using engine::render::Rgba;
using engine::render::WorldMark;

namespace {

Rgba KindColour(WorkerType t) {
    switch (t) {
    case WorkerType::cashier: return {40, 150, 70, 255};
    case WorkerType::sales: return {30, 150, 160, 255};
    case WorkerType::shopColl: return {220, 140, 30, 255};
    case WorkerType::monster: return {140, 60, 170, 255};
    case WorkerType::Thief: return {200, 30, 30, 255};
    case WorkerType::client: break;
    }
    return {50, 90, 200, 255};
}

engine::Vector3 Facing(AiDir d) {
    switch (d) {
    case AiDir::Up: return {0, 0, 1};
    case AiDir::Down: return {0, 0, -1};
    case AiDir::Left: return {-1, 0, 0};
    case AiDir::Right: return {1, 0, 0};
    case AiDir::None: break;
    }
    return {};
}

bool NameHas(const engine::GameObject* go, const char* part) {
    return go && go->name().find(part) != std::string::npos;
}

}  // namespace

std::string MallWorldStyle::GreyShader() { return ImageExtension::kGrayShaderName; }

bool MallWorldStyle::Mark(engine::GameObject& go, WorldMark& mark) {
    if (auto* ai = go.GetComponent<Ai_Move>()) {
        mark.shape = WorldMark::Shape::Figure;
        mark.fill = KindColour(ai->aiType);
        if (ai->aiType == WorkerType::client && ai->isMen) mark.fill = {70, 120, 230, 255};
        mark.size = 2.2f;
        mark.facing = Facing(ai->_aiDir);
        mark.layer = 3;
        // The body's parts draw as the figure; the bubble and bars are world-space widgets
        // drawn with the UI.
        mark.skipChildren = true;
        return true;
    }
    if (go.GetComponent<CarAi>()) {
        mark.shape = WorldMark::Shape::Area;
        mark.fill = {170, 60, 60, 230};
        mark.outline = {90, 20, 20, 255};
        mark.boxSize = {2, 1.5f, 4};
        mark.layer = 2;
        mark.skipChildren = true;
        return true;
    }
    if (auto* room = go.GetComponent<RoomBase>()) {
        mark.shape = WorldMark::Shape::Area;
        mark.boxSize = {9, 3, 9};
        mark.layer = 0;
        mark.label = go.name();
        switch (room->roomState) {
        case RoomState::_open: mark.fill = {250, 236, 200, 255}; mark.outline = {150, 120, 70, 255}; break;
        case RoomState::_waitUnlock: mark.fill = {250, 210, 90, 200}; mark.outline = {180, 130, 20, 255}; break;
        case RoomState::_lock: mark.fill = {150, 150, 150, 200}; mark.outline = {90, 90, 90, 255}; break;
        }
        return true;
    }
    // The wall places show one stage: still closed, a build site, or plastered (open).
    const engine::GameObject* parent = go.parentObject();
    if (parent && (parent->name() == "LV0" || NameHas(parent, "wall"))) {
        // Outlines over the room's floor: the room's own state colours the floor.
        if (go.name() == "notYet") {
            mark.shape = WorldMark::Shape::Area, mark.fill = {0, 0, 0, 0}, mark.outline = {60, 60, 60, 255};
        } else if (go.name() == "buildSite") {
            mark.shape = WorldMark::Shape::Area, mark.fill = {240, 190, 60, 50}, mark.outline = {200, 140, 0, 255};
        } else if (go.name() == "plaster" && parent->name() == "LV0") {
            return false;  // an opened wall leaves the room's floor to show
        }
        if (mark.shape != WorldMark::Shape::None) {
            mark.boxSize = {9.6f, 3, 9.6f};
            mark.layer = 1;
            return true;
        }
    }
    if (auto* ps = go.GetComponent<engine::ParticleSystem>(); ps && ps->isPlaying()) {
        mark.shape = WorldMark::Shape::Dot;
        mark.fill = {255, 220, 40, 220};
        mark.outline = {255, 140, 0, 255};
        mark.size = 1.5f;
        mark.layer = 4;
        return true;
    }
    if (auto* box = go.GetComponent<engine::BoxCollider>(); box && box->enabled()) {
        mark.shape = WorldMark::Shape::Area;
        const TapHandlers::Entry* e = TapHandlers::Find(go.tag());
        if (e && e->handler) {
            mark.fill = {120, 190, 120, 110}, mark.outline = {40, 120, 40, 255};
            mark.label = go.name();
        } else {
            mark.fill = {160, 160, 160, 50}, mark.outline = {110, 110, 110, 160};
        }
        mark.layer = 1;
        return true;
    }
    // Route nodes, faintly.
    if (parent && (NameHas(parent, "Path") || NameHas(parent, "path")) && go.children().empty()) {
        mark.shape = WorldMark::Shape::Dot;
        mark.fill = {120, 120, 170, 60};
        mark.size = 0.35f;
        mark.layer = 0;
        return true;
    }
    return false;
}
#endif
