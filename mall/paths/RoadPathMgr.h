#pragma once
// The mall's fixed walking routes, read once from the chapter's path model ("AiPath_n"): street,
// fountain, car park and bus bay to the door, the door to the first shop, the escalators, and the
// ways out. One operation per leg hands the mover a list of points and the action that starts
// the next leg or hands the customer to the routing hub.
#include <array>
#include <functional>
#include <vector>

#include "agents/IAiWalk.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/startup/Singleton.h"

class Ai_Move;

class RoadPathMgr : public Vantor::Singleton<RoadPathMgr> {
public:
    using Route = std::vector<engine::Transform*>;  // nodes of this object's own subtree
    struct CarTriple {
        engine::Transform* space = nullptr;
        engine::Transform* first = nullptr;
        engine::Transform* second = nullptr;
    };
    static constexpr int kRouteChildren = 30;

    RoadPathMgr() { SetFrameHooks(false, false, false); }

    Route in_parkingTODoor_Path;
    Route in_fountTODoor_Path;
    Route in_ShopRoom_Path;
    Route out_parkingDoor_Path;
    Route out_fountDoor_Path;
    Route out_ShopRoom_Path;
    Route parking_Remove_Path;
    std::vector<engine::Vector3> in_cashCheck_path;
    Route in_cashCheck2_path;
    Route out_cashCheck2_path;
    Route in_cashCheck3_path;
    Route out_cashCheck3_path;
    Route classRoomToWc_in;
    std::vector<Route> parking_Entr_Left;
    std::vector<Route> parking_Exit_Left;
    std::vector<Route> parking_Entr_Right;
    std::vector<Route> parking_Exit_Right;
    Route parking2_Entr;
    Route parking2_Exit;
    std::vector<Route> TakeLiftPathArr;  // never filled
    Route classRoom5ToDoor_Exit;
    Route classRoom5ToDoor2_Exit;
    Route classRoom5ToDoor3_Exit;
    Route pathIn_bus;
    Route pathOut_bus;
    Route in_otherPosTODoor_Path;
    Route in_BusToDoor;
    std::vector<Route> Elevator_wait;  // chapter 2 only: up to 4 lifts
    std::vector<CarTriple> sitdownCar;
    Route outLot_Up;

    void OnInit();
    Route GetPathArr_Trans(engine::Transform* pathParent, const Route& arr = {}) const;
    std::vector<engine::Vector3> GetPathArr(engine::Transform* pathParent, const std::vector<engine::Vector3>& arr = {}) const;

    void WalkToSchoolDoor(Ai_Move* ai);
    void GoToSchoolDoor_parking(Ai_Move* aiLogic, int index);
    void GoToSchoolDoor_Fountion(Ai_Move* aiLogic);
    void AdditionalCustomers(Ai_Move* aiLogic);
    void Door_To_CashCheck1(Ai_Move* aiLogic);
    void Door_To_ShopRoom1(Ai_Move* aiLogic);
    void Promote_To_CashCheck2(Ai_Move* aiLogic);
    void TakeElevator(int index, Ai_Move* ai);
    void TakeElevatorOver(int index, Ai_Move* ai);
    void CashCheck2_To_Door(Ai_Move* aiLogic);
    void ShopRoom_To_Door(Ai_Move* aiLogic);
    void ShopRoom4_To_Door(Ai_Move* aiLogic);
    void ClassRoomToWc(Ai_Move* aiLogic);
    void AiGoOut(Ai_Move* aiLogic);
    void OutDespawn_parking(Ai_Move* aiLogic);
    void OutDespawn_Fountion(Ai_Move* a);
    void OutDespawn(Ai_Move* aiLogic);
    void GoToEleavtor_out(Ai_Move* aiLogic, int index);

    // Point `index` of a route (reported and null when the route is shorter).
    engine::Transform* PointOf(const Route& route, int index, const char* routeName) const;

    static void Register();

private:
    // What a walk does on arrival runs on the mall's road manager of that moment, never on a
    // captured one: a pooled customer can outlive the scene whose manager started its walk.
    template <class F>
    static std::function<void(Ai_Move*)> Then(F fn) {
        return [fn](Ai_Move* a) {
            if (RoadPathMgr* r = Existing()) fn(*r, a);
        };
    }
    engine::Transform* Child(int index) const;
    // The points of `route` at `indices`, in that order (missing ones reported and skipped).
    Route Pick(const Route& route, std::initializer_list<int> indices, const char* routeName) const;
};
