#pragma once
// The vending corner's waypoints: one slot per seat point, of which at most two are in use, and
// the decision point in front of it with three check points.
#include "engine/core/Object.h"
#include "mall/rooms/QueueLineBase.h"
#include "mall/rooms/RoomPathBase.h"

class VendingMachine;

class VendingPath : public RoomPathBase {
public:
    static constexpr int kMaxUsers = 2;
    engine::Handle<VendingMachine> room;

    void Init(int index) override;
    void EnterDoor(Ai_Move* ai) override;
    void GoToSit(int sitIndex, Ai_Move* aiLogic, AiAction action) override;
    using RoomPathBase::GoToSit;
    void ArrivedTarget_Sit(Ai_Move* aiLogic) override;
    void ExitDoor(Ai_Move* ai) override;
    using RoomPathBase::ExitDoor;
    void SetCurMaxSitCount() override;
    void UnlockSit() override {}

    static void Register();
};

class VendingQueue : public QueueLineBase {
public:
    engine::Handle<engine::Transform> lineCheck3Trans;

    void Init() override;
    void ToCheckPos(Ai_Move* aiLogic) override;
    void FirstQueueAi(Ai_Move*) override {}
    void FirstQueueAiExitEvent(Ai_Move*) override {}
    void FristAiQueueGoToRoom(int) override {}

    // Which check point a customer at distances d1, d2, d3 walks to (0, 1 or 2).
    static int PickCheckPoint(float d1, float d2, float d3);
};
