#pragma once
// The managers of the toilets, the vending machine and the food court, as the routing hub and
// the shop manager reach them (ToiletsMgr, VendingMgr, CanteenMgr, by RoomType). Served by a
// recording stand-in until those rooms are built.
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

IFacilityMgrs& FacilityMgrsStandIn();
template <>
inline IFacilityMgrs& Vantor::Served<IFacilityMgrs>::StandIn() { return FacilityMgrsStandIn(); }
template <>
inline const char* Vantor::Served<IFacilityMgrs>::Name() { return "IFacilityMgrs"; }
