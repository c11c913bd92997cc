#pragma once
// The base of every room customers visit (shop room, toilets, vending machine, food court): its
// entrance queue lines, the checkout lines in front of its cashier points, its waypoint
// component, its kind and state, and the default behaviour of the virtual operations.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "mall/rooms/QueueLineBase.h"
#include "mall/rooms/RoomType.h"

class Ai_Move;
class RoomPathBase;

class RoomBase : public engine::Component {
public:
    RoomBase() { SetFrameHooks(false, false, false); }

    int index = 0;
    int id = 0;
    std::vector<engine::Handle<QueueLineBase>> queueLineArr;
    engine::Handle<RoomPathBase> roomPathArr;
    std::vector<engine::Handle<CheckoutQueue>> checkoutQueue;
    RoomType roomType = RoomType::path;
    RoomState roomState = RoomState::_open;
    int MaxQuqueLine_check = 0;

    RoomPathBase* _roomPathArr() const { return roomPathArr.get(); }

    // Subclasses set roomType, then call this.
    virtual void Init(RoomState _state, int _index);
    virtual void SetState(RoomState _state) {}
    virtual void UnlockRoom() {}
    virtual void UpdateRoomLevel() {}
    virtual void UnlockSit();
    virtual void CheckQueueLine(Ai_Move* ai) = 0;
    virtual void FristAiQueueGoToRoom(int roomIndex);
    virtual void FristAiQueueGoToCheckCash(int checkIndex);
    virtual void EnterDoorEvent(Ai_Move* ai) {}
    virtual void ExitDoorOverEvent(int roomIndex, Ai_Move* ai) {}
    virtual void Prepare_OutRoom();
    virtual void NextQueueComein(int checkIndex) { FristAiQueueGoToCheckCash(checkIndex); }
};
