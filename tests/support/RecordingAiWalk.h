#pragma once
// A recording double of the routes' walker: keeps each customer's fields and its last order, so
// that route tests can play arrivals one at a time. Install it with Served<IAiWalk>::Install.
#include <string>
#include <unordered_map>
#include <vector>

#include "agents/IAiWalk.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "mall/events/StandInCalls.h"

class RecordingAiWalk : public IAiWalk {
public:
    struct Order {
        std::string form;  // "route", "points", "point", "point-spread", "positions", "position", "ride"
        std::vector<engine::Vector3> points;
        int index = -1;    // escalator index of a ride
        AiAction then;
    };
    AiRouteState& State(Ai_Move* ai) override { return At(ai).state; }
    void Place(Ai_Move* ai, engine::Vector3 pos) override { At(ai).pos = pos; }
    engine::Vector3 Position(Ai_Move* ai) override { return At(ai).pos; }
    void SetQueueIndex(Ai_Move* ai, int index) override { State(ai).queueIndex = index; }
    void WalkRoute(Ai_Move* ai, const std::vector<engine::Transform*>& route, AiAction then) override {
        Give(ai, {"route", PositionsOf(route), -1, std::move(then)});
    }
    void WalkPoints(Ai_Move* ai, const std::vector<engine::Transform*>& pts, AiAction then) override {
        Give(ai, {"points", PositionsOf(pts), -1, std::move(then)});
    }
    void WalkPoint(Ai_Move* ai, engine::Transform* point, bool spread, AiAction then) override {
        Give(ai, {spread ? "point-spread" : "point", PositionsOf({point}), -1, std::move(then)});
    }
    void WalkPositions(Ai_Move* ai, const std::vector<engine::Vector3>& pts, AiAction then) override {
        Give(ai, {"positions", pts, -1, std::move(then)});
    }
    void WalkPosition(Ai_Move* ai, engine::Vector3 pos, AiAction then) override {
        Give(ai, {"position", {pos}, -1, std::move(then)});
    }
    void Face(Ai_Move*, AiDir dir) override { StandInCalls::Record("Ai_Move.SetDir " + std::to_string(static_cast<int>(dir))); }
    void StandStill(Ai_Move*) override { StandInCalls::Record("Ai_Move.SetAiAnimator stop"); }
    void RideElevator(Ai_Move* ai, int index, engine::Transform* stepPoint) override {
        Give(ai, {"ride", PositionsOf({stepPoint}), index, nullptr});
    }

    // The last order given to `ai` (empty form when none).
    const Order& LastOrder(Ai_Move* ai) { return At(ai).last; }
    // Plays the arrival of the last order: the customer stands at its last point and the
    // order's action runs (which may give the next order).
    void Arrive(Ai_Move* ai) {
        Entry& e = At(ai);
        if (!e.last.points.empty()) e.pos = e.last.points.back();
        AiAction then = std::move(e.last.then);
        e.last = Order{};
        if (then) then(ai);
    }
    void Reset() { entries_.clear(); }

    static RecordingAiWalk& Get() {
        static RecordingAiWalk s;
        return s;
    }

private:
    struct Entry {
        AiRouteState state;
        engine::Vector3 pos{};
        Order last;
    };
    static std::vector<engine::Vector3> PositionsOf(const std::vector<engine::Transform*>& pts) {
        std::vector<engine::Vector3> out;
        for (engine::Transform* t : pts)
            if (t) out.push_back(t->position());
        return out;
    }
    Entry& At(Ai_Move* ai) { return entries_[ai]; }
    void Give(Ai_Move* ai, Order order) {
        StandInCalls::Record("Ai_Move.SetAiTarget " + order.form + " " + std::to_string(order.points.size()));
        At(ai).last = std::move(order);
    }
    std::unordered_map<Ai_Move*, Entry> entries_;
};
