#pragma once
// The mall's managers that the chapter set-up, the walking routes and the rooms call: the room
// manager controller (the routing hub, served by RoomMgrController once the chapter's room model
// is loaded; a recording stand-in meanwhile, mall/scene/StandInMallManagers.cpp) and the car park
// (served by the scene's ParkingLotMgr, mall/parking/; tests install doubles).
#include <optional>

#include "engine/core/Math.h"
#include "framework/startup/StandIns.h"
#include "mall/rooms/RoomType.h"

class Ai_Move;
class CarAi;
namespace engine {
class Transform;
}

struct IRoomMgrController {
    virtual ~IRoomMgrController() = default;
    // Sets up the walls, the room managers, the escalators, the wish house and the customer-flow
    // marker.
    virtual void OnInit() = 0;
    virtual bool CheckQueueLine(RoomType roomType, int roomIndex, Ai_Move* ai) = 0;
    // A room has been built (the unlock effect has ended): its manager opens it.
    virtual void UnlockRoom(RoomType roomType, int index) = 0;
    virtual void TakeElevatorOver(int index, Ai_Move* ai) = 0;
    // A place in the room became free: the first queued customer may try to come in.
    virtual void Prepare_OutRoom(RoomType roomType, int roomIndex) = 0;
    // The queue lines ask whether the customer may enter the room / reach the cashier point now,
    // and hand on a customer the line turned away.
    virtual bool MoveTo_Room(RoomType roomType, int roomIndex, Ai_Move* ai) = 0;
    virtual bool MoveTo_CheckCash(RoomType roomType, int roomIndex, int checkIndex, Ai_Move* ai) = 0;
    virtual void QuqueIsFull(RoomType roomType, int roomIndex, Ai_Move* ai) = 0;
    // The customer walked out of a room's door: where it goes next.
    virtual void ExitDoorOverEvent(Ai_Move* ai, bool shoppingSucc) = 0;
    // Check point 2 (lineCheck2Trans) of the first queue line of the room; null when absent.
    virtual engine::Transform* QueueCheckPoint2(RoomType roomType, int roomIndex) = 0;
    // Exit point k (ExitDoorPosArr) of the room's path; none when absent.
    virtual std::optional<engine::Vector3> ExitDoorPoint(RoomType roomType, int roomIndex, int k) = 0;
    // ShopRoomMgr.CreatThief: a thief appears in shop room `roomIndex`.
    virtual void CreatThief(int roomIndex) = 0;
};

struct IParkingLotMgr {
    virtual ~IParkingLotMgr() = default;
    virtual void OnInit() = 0;
    // ParkingLotMgr.GoOutParkingLot: a customer who parked on the upper lot leaves by car.
    virtual void GoOutParkingLot(Ai_Move* ai) = 0;
    // ParkingLot_down.GotoWaitElevator / Elevator_Enter.
    virtual void GotoWaitElevator(Ai_Move* ai, int index) = 0;
    virtual void Elevator_Enter() = 0;
    // A car drives in (carState enter 2) or out (exit 3).
    virtual void GeneratorCar(CarAi* car, int state) = 0;
    // The opening population: one customer kept aside (with its car or none), then all placed.
    virtual void FakeData(CarAi* car) = 0;
    virtual void AllotFakeData() = 0;
    virtual void FakeData_Guide(CarAi* car) = 0;
    // Refreshes the free-space display at the entrance.
    virtual void CheckParkingLot() = 0;
};

IRoomMgrController& RoomMgrControllerStandIn();
// The chapter scene's car park (ParkingLotMgr.Inst).
IParkingLotMgr& ParkingLotMgrServed();
template <>
inline IRoomMgrController& Vantor::Served<IRoomMgrController>::StandIn() { return RoomMgrControllerStandIn(); }
template <>
inline const char* Vantor::Served<IRoomMgrController>::Name() { return "IRoomMgrController"; }
template <>
inline IParkingLotMgr& Vantor::Served<IParkingLotMgr>::StandIn() { return ParkingLotMgrServed(); }
template <>
inline const char* Vantor::Served<IParkingLotMgr>::Name() { return "IParkingLotMgr"; }
