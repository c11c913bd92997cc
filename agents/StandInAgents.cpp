#include "agents/StandInAgents.h"

#include "mall/events/StandInCalls.h"

void Ai_Move::SetAiTarget(const std::vector<engine::Vector3>& points, std::function<void(Ai_Move*)> action) {
    targetPoints = points;
    onArrive_ = std::move(action);
    StandInCalls::Record("Ai_Move.SetAiTarget " + name() + " points=" + std::to_string(points.size()));
}

void Ai_Move::Arrive() {
    if (!onArrive_) return;
    auto action = std::move(onArrive_);
    onArrive_ = nullptr;
    action(this);
}

void AiCashier::LazyOver2() {
    lazyTime = 0;
    StandInCalls::Record("AiCashier.LazyOver2 " + name());
}

void AiCustomer_Move::Init(WorkerType type, engine::Transform* figure, CarAi* car) {
    (void)car;
    workerType = type;
    isMonster = type == WorkerType::monster;
    model = engine::Handle<engine::Transform>(figure);
    StandInCalls::Record("AiCustomer_Move.Init " + std::to_string(static_cast<int>(type)));
}

void StandInCamera::UpdateChangeCamPos(CamToTrans target, int roomIndex, bool immediateChange) {
    StandInCalls::Record("CameraExcursion.UpdateChangeCamPos " + std::to_string(static_cast<int>(target)) + " " +
                         std::to_string(roomIndex) + (immediateChange ? " immediate" : ""));
}

void StandInCamera::MoveCamera(engine::GameObject* obj, float zoom) {
    StandInCalls::Record("CameraExcursion.MoveCamera " + (obj ? obj->name() : std::string("none")) + " " +
                         std::to_string(static_cast<int>(zoom)));
}
