// The routes' orders, given to the customer's mover.
#include "agents/Ai_Move.h"

namespace {

// Holds no data of its own: each order names the mover it is for and is passed straight to it, so
// one object can serve any number of movers.
class MoverWalk : public IAiWalk {
public:
    // Hands out the mover itself by reference, so a route that changes this state changes the
    // mover's own fields.
    AiRouteState& State(Ai_Move* ai) override { return *ai; }
    void Place(Ai_Move* ai, engine::Vector3 pos) override {
        ai->transform()->setPosition(pos);
        ai->transform()->setRotation(engine::Quaternion::Identity());
    }
    engine::Vector3 Position(Ai_Move* ai) override { return ai->transform()->position(); }
    void SetQueueIndex(Ai_Move* ai, int index) override { ai->SetQueueIndex(index); }
    void WalkRoute(Ai_Move* ai, const std::vector<engine::Transform*>& route, AiAction then) override {
        ai->SetAiTarget(route, std::move(then));
    }
    // Here the action comes first and the list second, the reverse of WalkRoute. The list type is
    // the same, so argument order alone picks the overload; swapping them would compile and call
    // the other one.
    void WalkPoints(Ai_Move* ai, const std::vector<engine::Transform*>& pts, AiAction then) override {
        ai->SetAiTarget(std::move(then), pts);
    }
    void WalkPoint(Ai_Move* ai, engine::Transform* point, bool spread, AiAction then) override {
        ai->SetAiTarget(point, std::move(then), spread);
    }
    void WalkPositions(Ai_Move* ai, const std::vector<engine::Vector3>& pts, AiAction then) override {
        ai->SetAiTarget(pts, std::move(then));
    }
    void WalkPosition(Ai_Move* ai, engine::Vector3 pos, AiAction then) override { ai->SetAiTarget(pos, std::move(then)); }
    void Face(Ai_Move* ai, AiDir dir) override { ai->SetAiDir(dir); }
    void StandStill(Ai_Move* ai) override { ai->SetAiAnimator(AiState::stop); }
    void RideElevator(Ai_Move* ai, int index, engine::Transform* stepPoint) override { ai->TakeElevator(index, stepPoint); }
};

}  // namespace

IAiWalk& AiMoveWalk() {
    static MoverWalk s;
    return s;
}
