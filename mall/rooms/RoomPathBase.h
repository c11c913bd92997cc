#pragma once
// The waypoints of one room, found by name among its children, and the room's occupancy: who is
// inside, which seats are free, how many customers it admits and who stands at each cashier
// point. The concrete paths (shops, toilets, vending machine, food court) derive from it.
#include <functional>
#include <vector>

#include "agents/IAiWalk.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class Ai_Move;
class RoomBase;

// The point lists hold nodes of this path's own subtree, which lives exactly as long as the
// component; customers leave the lists before they are returned to their pool.
class RoomPathBase : public engine::Component {
public:
    struct SitDown {
        engine::Handle<engine::Transform> p0, p1, p2;
    };
    // A seat's three points are its node's first three children (none when it has fewer).
    static SitDown SitDownOf(engine::Transform* t);

    RoomPathBase() { SetFrameHooks(false, false, false); }

    std::vector<Ai_Move*> StudyingList;
    std::vector<Ai_Move*> CheckCashList;
    engine::Handle<RoomBase> roomBase;
    std::vector<engine::Transform*> sitPosArr;
    std::vector<engine::Transform*> CheckCashPoints;
    std::vector<engine::Vector3> EnterSitPosArr;
    std::vector<engine::Transform*> EnterSitTransArr;
    std::vector<engine::Vector3> ExitSitPosArr;
    std::vector<engine::Vector3> EnterDoorPosArr;
    std::vector<engine::Vector3> ExitDoorPosArr;
    std::vector<engine::Transform*> waiterWalkPosArr1;
    std::vector<engine::Transform*> waiterWalkPosArr2;
    std::vector<engine::Transform*> shopMgrWalkPos;
    engine::Handle<engine::Transform> waitopen;
    std::vector<SitDown> sitDownArr;
    std::vector<bool> isCanComeIn;
    int maxAiCount = 0;
    std::vector<int> maxCheckCount;
    int CurAiCount = 0;
    int CurAiCount_UI = 0;
    std::vector<int> CurCheckCount;
    int roomIndex = 0;

    const std::vector<engine::Transform*>& _sitPosArr() const { return sitPosArr; }
    bool isHaveAi() const { return isHaveAi_; }

    virtual void Init(int index);
    virtual void EnterToCheckCash(Ai_Move* ai, int checkIndex);
    virtual void EnterDoor(Ai_Move* ai);
    virtual void EnterDoorEvent(Ai_Move* ai);
    virtual void GoToSit(int sitIndex, Ai_Move* aiLogic);
    virtual void GoToSit(int sitIndex, Ai_Move* aiLogic, AiAction action);
    virtual void ArrivedTarget_CheckCash(Ai_Move* aiLogic) {}
    virtual void ArrivedTarget_Sit(Ai_Move* aiLogic) {}
    virtual void ExitDoor(Ai_Move* ai) {}
    virtual void ExitDoor(Ai_Move* ai, bool shoppingSucc) {}
    virtual void SetCurMaxSitCount() {}
    virtual void UnlockSit() {}
    virtual std::vector<Ai_Move*>& GetAllCustomer() { return StudyingList; }

    int GetVacancyCount() const { return maxAiCount - CurAiCount; }
    int GetCheckCount(int checkIndex) const;
    int GetCurCheckCount(int checkIndex) const;
    std::vector<bool>& GetCanComeInList() { return isCanComeIn; }
    Ai_Move* GetCheckCashList(int index) const;

protected:
    // Positions of `_parent`'s children in child order (empty when absent).
    virtual std::vector<engine::Vector3> SetPosArr(engine::Transform* _parent);
    // `_parent`'s children (empty when absent).
    virtual std::vector<engine::Transform*> SetTransArr(engine::Transform* _parent);
    void setIsHaveAi(bool v) { isHaveAi_ = v; }
    // The child of this path named `name`, or null; `required` groups report their absence.
    engine::Transform* Group(const std::string& name, bool required) const;

private:
    bool isHaveAi_ = false;
};
