#pragma once
// The managers of the toilets, the vending machine and the food court (ToiletsMgr, VendingMgr,
// CanteenMgr), as the routing hub and the shop manager reach them by RoomType. Served by
// FacilityMgrs(), which forwards to the managers of the loaded mall; tests may install a double.
#include "framework/startup/StandIns.h"
#include "mall/rooms/RoomType.h"

class Ai_Move;

struct IFacilityMgrs {
    virtual ~IFacilityMgrs() = default;
    virtual void Init(RoomType kind) = 0;
    virtual void UnlockRoom(RoomType kind, int index) = 0;
    virtual void UpdateRoomLevel(RoomType kind, int index) = 0;
    virtual void UnlockRoomSit(RoomType kind, int index) = 0;
    virtual bool GoIntoRoom(RoomType kind, int index, Ai_Move* ai) = 0;
    virtual bool MoveToCheckCash(RoomType kind, int index, int checkIndex, Ai_Move* ai) = 0;
    virtual void FristAiQueueGoToRoom(RoomType kind, int index) = 0;
    virtual bool CheckQueueLine(RoomType kind, int index, Ai_Move* ai) = 0;
    // The first toilets room / the food court enter the waiting-for-unlock state (build sign).
    virtual void SetWaitUnlock(RoomType kind) = 0;
};

// The managers of the loaded mall; a kind whose manager the scene lacks does nothing (and
// admits nobody).
IFacilityMgrs& FacilityMgrs();
template <>
inline IFacilityMgrs& Vantor::Served<IFacilityMgrs>::StandIn() { return FacilityMgrs(); }
template <>
inline const char* Vantor::Served<IFacilityMgrs>::Name() { return "IFacilityMgrs"; }
