#pragma once
// A member of staff: a mover that runs the staff state machine over WorkerState. The states are
// shared stateless objects (AiCashierStateMgr); everything of one staff member lives here. Shop
// cashiers stand at their tills, the shop manager paces its walk points; the food court's and the
// toilets' staff derive from this class and override the operations marked for them.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "agents/Ai_Move.h"
#include "agents/staff/WorkerState.h"
#include "mall/rooms/RoomType.h"
#include "tables/CashierLevel.h"
#include "tables/SalesLevel.h"
#include "tables/WorkerLevel.h"

class AiBubble;
class AiStorll;
class RoomBase;
class RoomPathBase;
class ShopRoom;
namespace Vantor {
class ClassRoomSave;
class WorkerSave;
}  // namespace Vantor

// The console's `staff` text and its registration.
std::string StaffText();
void RegisterStaffConsole();

class AiCashier : public Ai_Move {
public:
    AiCashier();

    engine::Handle<RoomBase> roomBase;
    engine::Handle<ShopRoom> room;
    std::shared_ptr<Vantor::WorkerSave> workerSave;
    WorkerState workerState = WorkerState::None;
    std::vector<engine::Handle<engine::Transform>> goToSalesPath;
    float curIdelTime = 0;
    int index = 0;
    int randEndInde = 0;
    int g_curIndex = 0;
    engine::Handle<engine::Transform> m_nextTrans;
    float workerCD = 0;
    float shopMgrCount = 0;
    engine::Handle<Ai_Move> target_ai;
    CashierLevel_PropertyBase cashierLevel_Proper;
    SalesLevel_PropertyBase salesLevel_Proper;
    WorkerLevel_PropertyBase workerLevel_Proper;
    bool _lazy = false;
    float lazyTime = 0;
    float lazyCD = 0;
    bool goldisMax = false;
    bool isToEnd = true;
    int curToSalesIndex = 0;
    int curSalesPathIndex = 0, curSalesPathIndex2 = 0;
    std::vector<int> arrindexList;

    bool lazy() const { return _lazy; }
    ShopRoom* _room() const;
    // The shop's record (null outside a shop or before it has one).
    Vantor::ClassRoomSave* roomSave() const;
    // The customers inside the room (its path's list); empty without a room.
    std::vector<Ai_Move*> CustomerList() const;
    // The walk points: the manager's, a clerk's (by index), none for a cashier.
    virtual std::vector<engine::Transform*> workerPath() const;

    float MoveSpeed() const override;
    void Init(WorkerType kind, engine::Transform* model, CarAi* car) override;
    void SetAiAnimator(AiState state) override;
    virtual void Init(int index, RoomBase* room);
    virtual void SetModel() {}
    // A customer reached this cashier's till; true would mean the cashier keeps it waiting.
    virtual bool BeginCd_CheckCash(AiBubble* bubble);
    virtual void SetState(WorkerState state);
    virtual void RandWalk();
    virtual void CheckTargetCustomer(bool onPath);
    virtual void UpAiLv();
    virtual void UpAiLv2();
    virtual void UpAiLv_worker();
    virtual void LazyOver();
    virtual void LazyOver2();
    // The room type the states are given (the shop's for shop staff).
    virtual RoomType StateRoomType() const { return RoomType::ShopRoom; }

    // The manager is replaced or removed: its errand ends.
    void ChangeShopCol();
    void ShopMgrBeginCashier();
    bool ShopMgrCheckCashEnd();
    void ShopMgrCashierOver();

    bool CheckLazy();
    // The walk point at g_curIndex (clamped to the last one), or null without walk points.
    engine::Transform* GetNextWalkPoint();
    void PlayWelcomeAnima();

    // Taking a customer and planning the way to it and back.
    bool CheckTarget(bool onPath);
    bool CheckTarget2();
    void CheckTargetCusPath(AiStorll* stroll, bool onPath);
    void GoOutToWwaitPos(AiStorll* stroll);
    void CheckCurPos_Waiter();
    // The nearest stroll point (path, point) to `from` on a path not planned yet; (-1, -1) if none.
    std::pair<int, int> GetChangePath(engine::Transform* from);
    // One step of the planner along or across the stroll paths towards the customer.
    bool PlanStep(AiStorll* stroll, bool remember);
    // Entry `salesCD[index]` of the shop's record, 0 when the list is too short.
    float SalesCDOfIndex() const;
    // Walks the legs of goToSalesPath backwards from curToSalesIndex, then to the walk point,
    // then Idle; `onLeg` runs at each leg's end first and stops the walk by answering true.
    void WalkBack(std::function<bool(AiCashier*)> onLeg);

    // The cleaning errands' work belongs to the cleaners; shop staff have none.
    virtual void CleanUpGo_Enter(RoomType) {}
    virtual void CleanUp_Enter(RoomType) {}
    virtual void CleanUp_Execute(RoomType) {}
    virtual void CleanUp_Exit(RoomType) {}
    virtual void CleanUpOver_Enter(RoomType) {}
    // The toilet cleaner's mops (Idle hides them); other staff carry none.
    virtual void SetMopsShown(bool) {}
    // A cleaner's room has tables or stalls waiting for a free cleaner.
    virtual bool CheckCleanPos() const { return false; }
    // Tables or stalls this cleaner has finished (the console's `staff`).
    int cleanedCount = 0;
    // Seconds in the current cleaning errand, or idle while work waits (the stuck watch).
    float errandSeconds() const { return errandTime_; }

    void Update() override;

protected:
    // Which kinds run their state's Execute and which walk, per frame.
    virtual bool RunsState() const;
    virtual bool Walks() const;
    RoomPathBase* Path() const;
    // The cleaning bar of a table or stall: `salesTime` (the level's) less the skill9 technology's
    // percent, the bar filling against the whole `salesTime`; Tick goes on to Ws_CleanUpOver.
    void StartCleaning(float salesTime);
    void TickCleaning(float salesTime);
    void EndCleaningBar();

private:
    // A cleaner that neither finishes its errand nor takes waiting work for this long is
    // reported once as stuck.
    void WatchErrand();
    float errandTime_ = 0;
    bool errandLogged_ = false;
};
