#pragma once
// What the toilets and the food court ask of their staff agents: the cleaners of the toilets
// (AiCashier_Toilets), the food court's cashiers and table cleaners (AiCashier_Canteen). A staff
// member is known to its room by the number the interface gave it when it was placed (negative:
// it could not be placed). The staff agents serve it (agents/staff/FacilityStaff.cpp); the rooms'
// tests install a double that answers as they choose.
#include <vector>

#include "agents/AgentTypes.h"
#include "engine/core/Math.h"
#include "framework/startup/StandIns.h"

class Ai_Move;
class Toilets;
class CanteenRoom;
namespace engine {
class Transform;
}

struct IFacilityStaff {
    virtual ~IFacilityStaff() = default;
    // AiCashier_Toilets.Init(u, room): cleaner slot `u` of the toilets, at its post `anchor`.
    virtual int AddToiletsCleaner(Toilets* room, int u, engine::Transform* anchor) = 0;
    // AiCashier_Canteen.Init(i, room): cashier i (`cashier`) or table cleaner i (`sales`).
    virtual int AddCanteenWorker(CanteenRoom* room, WorkerType type, int i, engine::Transform* anchor) = 0;
    // The trolleys a cleaner pushes (its `sweepCar`, one per facing).
    virtual std::vector<engine::Transform*> SweepCars(int worker) = 0;
    // workerState == Ws_Idle.
    virtual bool IsIdle(int worker) = 0;
    virtual engine::Vector3 Position(int worker) = 0;
    // AiCashier_Toilets.CleanUp(isMan, sitIndex): accepted only when it has no stall to clean.
    virtual bool CleanUp(int worker, bool isMan, int sitIndex) = 0;
    // AiCashier_Canteen.CleanUp(seat): accepted only when it is not cleaning already.
    virtual bool CleanUp(int worker, int seat) = 0;
    // AiCashier_Canteen.BeginCd_CheckCash(bubble): the cashier serves; true when it turns lazy now.
    virtual bool BeginCd_CheckCash(int worker, Ai_Move* ai) = 0;
    // UpAiLv2: the staff member was upgraded and reloads its level row.
    virtual void UpAiLv2(int worker) = 0;
    // The scene the staff belonged to ends: their numbers are forgotten.
    virtual void Clear() = 0;
};

// The staff agents of the chapter scene.
IFacilityStaff& FacilityStaff();
template <>
inline IFacilityStaff& Vantor::Served<IFacilityStaff>::StandIn() { return FacilityStaff(); }
template <>
inline const char* Vantor::Served<IFacilityStaff>::Name() { return "IFacilityStaff"; }
