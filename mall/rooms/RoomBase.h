#pragma once
// The base of every room customers visit (shop room, toilets, vending machine, food court): its
// entrance queue lines, the checkout lines in front of its cashier points, its waypoint
// component, its kind and state, and the default behaviour of the virtual operations.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "mall/rooms/QueueLineBase.h"
#include "framework/taps/TagTypeName.h"
#include "mall/rooms/RoomType.h"

class Ai_Move;
class RoomPathBase;
class WaitOpen;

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
    // The build sign shown while the room waits to be unlocked (from the pool).
    engine::Handle<WaitOpen> waitOpen;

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

protected:
    // The build sign follows the new state: shown (as `tag`, at the path's "waitopen" point, or at
    // the room itself when `atRoom`) while waiting for the unlock, returned to its pool on opening.
    void ShowBuildSign(RoomState _state, TagTypeName tag, bool atRoom = false);
};
