#pragma once
// The food court's waypoints and seats: the walk in, the counter, the way to a free seat by the
// chapter's seat tables, the two exits, and the cleaners' spots. A customer's place (and its
// seat) returns only when a cleaner reports its table clean.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "mall/rooms/RoomPathBase.h"

class CanteenRoom;

class CanteenPath : public RoomPathBase {
public:
    engine::Handle<CanteenRoom> room;
    engine::Handle<engine::Transform> workerPos;
    std::vector<engine::Vector3> ExitDoorPosArr2;
    std::vector<SitDown> sitDownArr2;  // per seat: the seat, its stand point, its aisle point
    std::vector<engine::Transform*> cleanUpArr;
    // Customers turned away inside (the console's map).
    int turnedAway = 0;

    void Init(int index) override;
    void EnterDoor(Ai_Move* ai) override;
    void GoToSit(int sitIndex, Ai_Move* aiLogic, AiAction action) override;
    using RoomPathBase::GoToSit;
    void ArrivedTarget_CheckCash(Ai_Move* aiLogic) override;
    void ArrivedTarget_Sit(Ai_Move* aiLogic) override;
    void ExitDoor(Ai_Move*) override {}
    void ExitDoor(Ai_Move* ai, bool shoppingSucc) override;
    void SetCurMaxSitCount() override;
    void UnlockSit() override;

    // The customer paid: it is led to the lowest free seat.
    void CheckcashOver(Ai_Move* ai);
    // The table of seat `index` is clean: the seat and its place are free again.
    void CleanUpOver(int index);
    // A customer the cashier queue turned away holds no seat: it leaves by a door route and its
    // place is returned at once.
    void ExitDoor_NoSeat(Ai_Move* ai);

    // The entry waypoint of a seat (-1: straight to its aisle point; -2: no way in), by chapter.
    static int EntryWaypoint(int chapter, int seat);
    // The steps of a seat's exit before its door route: 'S' stand point, 'A' aisle point, digits
    // exit waypoints; a trailing '1' or '2' after '|' fixes the door ("" for no route).
    static std::string ExitPlan(int chapter, int seat);

    static void Register();

private:
    std::vector<engine::Vector3> DoorRoute(int door) const;
    void Leave(Ai_Move* ai, std::vector<engine::Vector3> route, bool shoppingSucc);
};
