#pragma once
// A queue line in front of a room's door, and the checkout line in front of one cashier point:
// slot positions, the check spots where an arriving customer is accepted or turned away, the
// waiting customers in joining order, and the rules that move the line up. The routing hub
// answers whether the head may enter the room (or reach the cashier) now.
#include <vector>

#include "agents/IAiWalk.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class Ai_Move;
class RoomBase;
class ShopRoom;

class QueueLineBase : public engine::Component {
public:
    QueueLineBase() { SetFrameHooks(true, false, false); }

    engine::Handle<RoomBase> room;
    float queueTime = 0;
    std::vector<Ai_Move*> _inQueueAiList;
    std::vector<engine::Transform*> QueueTransArray;
    std::vector<engine::Vector3> QueuePosArray;
    engine::Handle<engine::Transform> lineCheckTrans;
    engine::Vector3 lineCheckPoint{};
    engine::Handle<engine::Transform> lineCheck2Trans;
    engine::Vector3 lineCheck2Point{};
    int QueueCount_max = 5;
    int QueueCount_cur = 0;
    float leaveWaitTime = 0.1f;
    AiDir m_idleDir = AiDir::Up;
    Ai_Move* lastAi = nullptr;

    std::vector<Ai_Move*>& inQueueAiList() { return _inQueueAiList; }

    virtual void Init();
    virtual engine::Vector3 GetQueuePos(int index) const;
    virtual bool IsCurLineQueueFull() const { return QueueCount_cur >= QueueCount_max; }
    virtual int GetVacancyCount() const { return QueueCount_max - QueueCount_cur; }
    virtual void ToCheckPos(Ai_Move* aiLogic);
    virtual void ToQueuePos(Ai_Move* aiLogic, int index);
    virtual void FirstQueueAi(Ai_Move* aiLogic);
    virtual void FirstQueueAiExitEvent(Ai_Move* aiLogic);
    virtual void FristAiQueueGoToRoom(int roomIndex);
    virtual void LateMoveInNext(int startIndex);
    virtual void QueueOutTime();

    int GetQueueCount() const { return QueueCount_cur; }
    void SetMaxQueueCount(int maxQueueCount) { QueueCount_max = maxQueueCount; }
    engine::Vector3 GetLineCheckPoint() const { return lineCheckPoint; }
    Ai_Move* GetFirstQueueAi() const;
    std::vector<Ai_Move*>& GetInQueueLineAiList() { return _inQueueAiList; }
    AiDir GetAiLineDir() const { return m_idleDir; }
    bool RemoveAi(Ai_Move* ai);

    void Update() override { QueueOutTime(); }

protected:
    // Accepts the customer at the check spot: it joins the line and walks to its place.
    void Join(Ai_Move* ai);
    // Turns the customer to face the door of its slot, by chapter and room id.
    void FaceAtSlot(Ai_Move* ai) const;
    // The room component of `obj`'s ancestors, `up` levels above (1 = parent).
    RoomBase* RoomAbove(int up) const;
};

class CheckoutQueue : public QueueLineBase {
public:
    int curCheckCashCount = 0;
    int thisIndex = 0;

    ShopRoom* classRoom() const;

    void Init() override;
    void ToCheckPos(Ai_Move*) override {}
    void ToQueuePos(Ai_Move* aiLogic, int index) override;
    void FristAiQueueGoToRoom(int roomIndex) override;
    virtual void GoToQueuePos(Ai_Move* aiLogic);
    virtual int GetCurCheckCashCount() const { return curCheckCashCount; }
    virtual int SetCurCheckCashCount(int num) { return curCheckCashCount += num; }
    virtual void ShopMgrCheckCashEnd() {
        QueueCount_cur = 0;
        _inQueueAiList.clear();
    }

private:
    // A full checkout line: the customer stops, waits 1 s and leaves through its seat exit.
    void GiveUp(Ai_Move* ai);
};
