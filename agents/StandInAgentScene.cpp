#include <algorithm>

#include "agents/IAgentScene.h"
#include "agents/IAiWalk.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "mall/events/StandInCalls.h"

namespace {

class StandInAIGenerator : public IAIGenerator {
public:
    void OnInit() override { StandInCalls::Record("AIGenerator.OnInit"); }
    void DestroyAi(Ai_Move*) override { StandInCalls::Record("AIGenerator.DestroyAi"); }
    bool HasThief() override { return thief_; }
    void SpawnThief(engine::Transform* point, RoomBase*) override {
        thief_ = true;
        StandInCalls::Record("AIGenerator.SpawnThief " + (point ? point->gameObject()->name() : std::string("none")));
    }

private:
    bool thief_ = false;
};

class StandInEffectMgr : public IEffectMgr {
public:
    void OnInit() override { StandInCalls::Record("EffectMgr.OnInit"); }
};

class StandInCameraExcursion : public ICameraExcursion {
public:
    void OnInit() override { StandInCalls::Record("CameraExcursion.OnInit"); }
    void UpdateChangeCamPos(CamToTrans target, int roomIndex, bool immediateChange) override {
        StandInCamera::UpdateChangeCamPos(target, roomIndex, immediateChange);
    }
};

std::vector<engine::Vector3> PositionsOf(const std::vector<engine::Transform*>& pts) {
    std::vector<engine::Vector3> out;
    for (engine::Transform* t : pts)
        if (t) out.push_back(t->position());
    return out;
}

}  // namespace

IAIGenerator& AIGeneratorStandIn() {
    static StandInAIGenerator s;
    return s;
}
IEffectMgr& EffectMgrStandIn() {
    static StandInEffectMgr s;
    return s;
}
ICameraExcursion& CameraExcursionStandIn() {
    static StandInCameraExcursion s;
    return s;
}
StandInAiWalk& AiWalkStandIn() {
    static StandInAiWalk s;
    return s;
}

StandInAiWalk::Entry& StandInAiWalk::At(Ai_Move* ai) {
    return entries_[ai];
}

AiRouteState& StandInAiWalk::State(Ai_Move* ai) { return At(ai).state; }
void StandInAiWalk::Place(Ai_Move* ai, engine::Vector3 pos) { At(ai).pos = pos; }
engine::Vector3 StandInAiWalk::Position(Ai_Move* ai) { return At(ai).pos; }

void StandInAiWalk::Give(Ai_Move* ai, Order order) {
    StandInCalls::Record("Ai_Move.SetAiTarget " + order.form + " " + std::to_string(order.points.size()));
    At(ai).last = std::move(order);
}

void StandInAiWalk::WalkRoute(Ai_Move* ai, const std::vector<engine::Transform*>& route, AiAction then) {
    Give(ai, {"route", PositionsOf(route), -1, std::move(then)});
}
void StandInAiWalk::WalkPoints(Ai_Move* ai, const std::vector<engine::Transform*>& pts, AiAction then) {
    Give(ai, {"points", PositionsOf(pts), -1, std::move(then)});
}
void StandInAiWalk::WalkPoint(Ai_Move* ai, engine::Transform* point, bool spread, AiAction then) {
    Give(ai, {spread ? "point-spread" : "point", PositionsOf({point}), -1, std::move(then)});
}
void StandInAiWalk::WalkPositions(Ai_Move* ai, const std::vector<engine::Vector3>& pts, AiAction then) {
    Give(ai, {"positions", pts, -1, std::move(then)});
}
void StandInAiWalk::WalkPosition(Ai_Move* ai, engine::Vector3 pos, AiAction then) {
    Give(ai, {"position", {pos}, -1, std::move(then)});
}
void StandInAiWalk::Face(Ai_Move*, AiDir dir) {
    StandInCalls::Record("Ai_Move.SetDir " + std::to_string(static_cast<int>(dir)));
}
void StandInAiWalk::StandStill(Ai_Move*) { StandInCalls::Record("Ai_Move.SetAiAnimator stop"); }
void StandInAiWalk::RideElevator(Ai_Move* ai, int index, engine::Transform* stepPoint) {
    Order o{"ride", PositionsOf({stepPoint}), index, nullptr};
    Give(ai, std::move(o));
}

const StandInAiWalk::Order& StandInAiWalk::LastOrder(Ai_Move* ai) { return At(ai).last; }

void StandInAiWalk::Arrive(Ai_Move* ai) {
    Entry& e = At(ai);
    if (!e.last.points.empty()) e.pos = e.last.points.back();
    AiAction then = std::move(e.last.then);
    e.last = Order{};
    if (then) then(ai);
}

void StandInAiWalk::Reset() { entries_.clear(); }
