#pragma once
// The walking orders the mall's fixed routes give a customer's mover, and the few fields of the
// customer they read and write. Served by a recording stand-in until the agents are built; the
// mover (Ai_Move) then serves it.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "framework/startup/StandIns.h"
#include "mall/rooms/RoomType.h"

class Ai_Move;
namespace engine {
class Transform;
}

// How a customer came: it decides the way out.
enum class SourceType : int { parking_down = 0, parking_up = 1, walk = 2 };
// The facing of a figure.
enum class AiDir : int { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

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

// The recording stand-in: keeps each customer's fields and its last order, so that tests can
// play the arrival.
class StandInAiWalk : public IAiWalk {
public:
    struct Order {
        std::string form;  // "route", "points", "point", "point-spread", "positions", "position", "ride"
        std::vector<engine::Vector3> points;
        int index = -1;    // escalator index of a ride
        AiAction then;
    };
    AiRouteState& State(Ai_Move* ai) override;
    void Place(Ai_Move* ai, engine::Vector3 pos) override;
    engine::Vector3 Position(Ai_Move* ai) override;
    void SetQueueIndex(Ai_Move* ai, int index) override { State(ai).queueIndex = index; }
    void WalkRoute(Ai_Move* ai, const std::vector<engine::Transform*>& route, AiAction then) override;
    void WalkPoints(Ai_Move* ai, const std::vector<engine::Transform*>& pts, AiAction then) override;
    void WalkPoint(Ai_Move* ai, engine::Transform* point, bool spread, AiAction then) override;
    void WalkPositions(Ai_Move* ai, const std::vector<engine::Vector3>& pts, AiAction then) override;
    void WalkPosition(Ai_Move* ai, engine::Vector3 pos, AiAction then) override;
    void Face(Ai_Move* ai, AiDir dir) override;
    void StandStill(Ai_Move* ai) override;
    void RideElevator(Ai_Move* ai, int index, engine::Transform* stepPoint) override;

    // The last order given to `ai` (empty form when none).
    const Order& LastOrder(Ai_Move* ai);
    // Plays the arrival of the last order: the customer stands at its last point and the
    // order's action runs (which may give the next order).
    void Arrive(Ai_Move* ai);
    void Reset();

private:
    struct Entry {
        AiRouteState state;
        engine::Vector3 pos{};
        Order last;
    };
    Entry& At(Ai_Move* ai);
    void Give(Ai_Move* ai, Order order);
    std::unordered_map<Ai_Move*, Entry> entries_;  // references stay valid as it grows
};

StandInAiWalk& AiWalkStandIn();
template <>
inline IAiWalk& Vantor::Served<IAiWalk>::StandIn() { return AiWalkStandIn(); }
template <>
inline const char* Vantor::Served<IAiWalk>::Name() { return "IAiWalk"; }
