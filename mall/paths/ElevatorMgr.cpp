/*
 * Rebuilds the lists of escalator step points from this object's children;
 * RoadPathMgr::TakeElevator chooses among them, so OnInit has to run before the first ride.
 */
#include "mall/paths/ElevatorMgr.h"

#include "engine/core/ComponentRegistry.h"

void ElevatorMgr::OnInit() {
    TakeLiftPath.clear();
    for (size_t i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* esc = transform()->GetChild(i);
        std::vector<engine::Transform*> steps;
        for (size_t k = 0; k < esc->childCount(); ++k) steps.push_back(esc->GetChild(k));
        TakeLiftPath.push_back(std::move(steps));
    }
}

void ElevatorMgr::Register() { engine::ComponentRegistry::Get().Register<ElevatorMgr>("ElevatorMgr"); }
