#pragma once
// The walking orders the mall's fixed routes give a customer's mover, and the few fields of the
// customer they read and write. The mover (Ai_Move, through AiMoveWalk) serves it; route tests
// install a recording double.
#include <functional>
#include <vector>

#include "agents/AgentTypes.h"
#include "engine/core/Math.h"
#include "framework/startup/StandIns.h"
#include "mall/rooms/RoomType.h"

class Ai_Move;
namespace engine {
class Transform;
}

struct AiRouteState {
    SourceType sourceType = SourceType::walk;
    int elevatorIndex_door = 0;  // the parking lift that brought a chapter-2 customer up
    int firstToRoomIndex = 0;
    int classRoomIndex = 0;
    RoomType inRoomType = RoomType::path;
    bool upstairs = false;
    bool toWc = false;   // has been to the toilets
    int queueIndex = 0;  // place in a line; -1 walking in; inside a room its seat
};

using AiAction = std::function<void(Ai_Move*)>;

struct IAiWalk {
    virtual ~IAiWalk() = default;
    virtual AiRouteState& State(Ai_Move* ai) = 0;
    // Puts the customer at `pos` with no rotation.
    virtual void Place(Ai_Move* ai, engine::Vector3 pos) = 0;
    virtual engine::Vector3 Position(Ai_Move* ai) = 0;
    virtual void SetQueueIndex(Ai_Move* ai, int index) = 0;
    // Route form: every point that has child points spreads.
    virtual void WalkRoute(Ai_Move* ai, const std::vector<engine::Transform*>& route, AiAction then) = 0;
    // Points form: only the first point spreads.
    virtual void WalkPoints(Ai_Move* ai, const std::vector<engine::Transform*>& pts, AiAction then) = 0;
    virtual void WalkPoint(Ai_Move* ai, engine::Transform* point, bool spread, AiAction then) = 0;
    virtual void WalkPositions(Ai_Move* ai, const std::vector<engine::Vector3>& pts, AiAction then) = 0;
    virtual void WalkPosition(Ai_Move* ai, engine::Vector3 pos, AiAction then) = 0;
    virtual void Face(Ai_Move* ai, AiDir dir) = 0;
    // The standing pose (AiState.stop).
    virtual void StandStill(Ai_Move* ai) = 0;
    // Rides escalator `index` on `stepPoint` until the floor test releases it.
    virtual void RideElevator(Ai_Move* ai, int index, engine::Transform* stepPoint) = 0;
};

// The mover itself: each order goes to the customer's Ai_Move.
IAiWalk& AiMoveWalk();
template <>
inline IAiWalk& Vantor::Served<IAiWalk>::StandIn() { return AiMoveWalk(); }
template <>
inline const char* Vantor::Served<IAiWalk>::Name() { return "IAiWalk"; }
