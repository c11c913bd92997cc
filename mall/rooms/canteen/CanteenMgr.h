#pragma once
// The food court as the routing hub, the set-up and the food court screens reach it.
#include <memory>

#include "engine/core/Object.h"
#include "framework/startup/Singleton.h"

class Ai_Move;
class CanteenRoom;
namespace Vantor {
class CanteenSave;
}

class CanteenMgr : public Vantor::Singleton<CanteenMgr> {
public:
    CanteenMgr() { SetFrameHooks(false, false, false); }
    engine::Handle<CanteenRoom> room;
    std::shared_ptr<Vantor::CanteenSave> roomSave;

    void Init();
    void UnlockRoom();
    void UpdateRoomLevel(int index);
    void UnlockRoomSit();
    void CheckQueueLine(Ai_Move* ai);
    bool GoIntoRoom(Ai_Move* ai) { return EnterDoor(0, ai); }
    bool EnterDoor(int index, Ai_Move* ai);
    bool MoveToCheckCash(int index, int checkIndex, Ai_Move* ai);
    // Start-up filling: the customer is put on the decision point and arrives there.
    void FakeData(Ai_Move* ai);
    void SetWaitOpen();

    static void Register();
};
