#pragma once
// A customer's visit inside a shop: reserves a free display spot on one of the shop's shuffled
// stroll paths, walks the path to it, poses there, goes on to a fitting room in clothes shops,
// and when the shop's browsing bar has run out lets the shop book the sale, walks back along
// the path and hands the customer to the shop's continuation. The states are shared stateless
// objects (AiStateMgr); everything of one customer lives here. The yoga room has its own flow.
#include <string>
#include <vector>

#include "agents/AgentTypes.h"
#include "agents/IAiWalk.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class Ai_Move;
class AiCashier;
struct IShopRoomVisit;

class AiStorll : public engine::Component {
public:
    AiStorll() { SetFrameHooks(true, false, false); }

    Ai_Move* aiBase_move = nullptr;  // the mover on the same object
    IShopRoomVisit* room = nullptr;   // the shop of the visit
    StorllState storllState = StorllState::None;
    int pathIndex = 0, curPathPosIndex = 0;
    bool direction = true;
    int pathIndex_tryCloth = 0, curPathPosIndex_tryCloth = 0;
    int clothesingIndex = -1;
    engine::Transform* reservePos = nullptr;
    engine::Transform* curSitPos = nullptr;
    engine::Transform* curSitParentPos = nullptr;
    int m_curIndex = 0;
    float stiorllTime = -1;
    engine::Transform* m_nextPoint = nullptr;
    bool tryClothes = false;
    AiAction gotoCheckCashAction;
    bool waitSalesman = false;
    std::vector<int> curPathIndexList;
    // Points reached on the current path without a spot; a full lap sends the customer out.
    int lapSteps = 0;

    void Init();
    virtual void SetAiTarget_ClassRoom(IShopRoomVisit* classRoom, bool _tryClothes);
    void FakeDatas(IShopRoomVisit* classRoom);
    void StrollOver(AiAction callback);
    void BeginTryClothes(int index);
    bool WaitForSalesman(AiCashier*) { return false; }
    void SetAiState(StorllState state);
    engine::Transform* GetNextTargetPos();
    int CheckEmptySeat();
    int CheckEmptySeat_CurPath(int index);
    void ResetCustomerIndex();
    void TryClothesOver();
    bool EndCashier();
    // The stay at a spot or in a fitting room is counting (the stuck-agent watchdog asks).
    bool StayCounting() const {
        return storllState == StorllState::Storll_idle || storllState == StorllState::Storll_tryClothesIng;
    }

    void Update() override;

    // Used by the state objects.
    void WalkStep();
    void GoToSpot();
    void Pose();
    void StayTick();
    // `restarts`: searches already made for this approach (the search is bounded).
    void ApproachFittingRoom(int restarts = 0);
    void EnterFittingRoom();
    void OutStep();
    void YogaArrive();
    bool IsYogaRoom() const;
    int Chapter() const;

private:
    void ResetVisit(IShopRoomVisit* classRoom, bool _tryClothes);
    void EndStay();
    void ApproachStep(int restarts);
    void GiveUp();
    void LeaveFittingRoom(int oldIndex);
    void YogaOver();
    int SearchPath(int p, bool backwards);
};

// The state objects, one per state.
struct AiStorllState {
    virtual ~AiStorllState() = default;
    virtual void Enter(AiStorll& ai) {}
    virtual void Execute(AiStorll& ai) {}
    virtual void Exit(AiStorll& ai) {}
};

class AiStateMgr {
public:
    static void Enter(AiStorll& ai, StorllState state);
    static void Execute(AiStorll& ai, StorllState state);
    static void Exit(AiStorll& ai, StorllState state);

private:
    static AiStorllState* Of(StorllState state);
};

// The yoga figure that stands in for a customer on a yoga mat.
class YogaCol : public engine::Component {
public:
    YogaCol() { SetFrameHooks(true, false, false); }
    std::vector<engine::Handle<engine::GameObject>> model, head1, head2, head3;
    bool begin = false;
    float downTime = 0;
    int pose = 0;

    void OnInit(Ai_Move* ai);
    void OnInit(Ai_Move* ai, int skinIndex, int hairindex);
    void Update() override;
    // Binds model/pose{i} and head{1,2,3}/h{i} from the template.
    void BindParts();
    static constexpr int kPoses = 3;
    static constexpr int kHeads = 15;

private:
    void ChoosePose();
};
