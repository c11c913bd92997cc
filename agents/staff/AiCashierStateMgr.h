#pragma once
// The staff states, one shared object each, and the scene's list of staff who are lazy now.
// A state keeps nothing between calls: every datum is the agent's.
#include <vector>

#include "agents/staff/WorkerState.h"
#include "engine/core/Object.h"
#include "framework/startup/Singleton.h"
#include "mall/rooms/RoomType.h"

class AiCashier;

class AiCashierState {
public:
    virtual ~AiCashierState() = default;
    virtual void Enter(AiCashier* ai, RoomType roomType) = 0;
    virtual void Execute(AiCashier* ai, RoomType roomType) = 0;
    virtual void Exit(AiCashier* ai, RoomType roomType) = 0;
};

#define IDLEMALL_STAFF_STATE(Name)                                \
    class Name : public AiCashierState {                          \
    public:                                                       \
        void Enter(AiCashier* ai, RoomType roomType) override;   \
        void Execute(AiCashier* ai, RoomType roomType) override; \
        void Exit(AiCashier* ai, RoomType roomType) override;    \
    };
IDLEMALL_STAFF_STATE(AiCashier_idle)
IDLEMALL_STAFF_STATE(AiCashier_walk)
IDLEMALL_STAFF_STATE(AiCashier_Salesing)
IDLEMALL_STAFF_STATE(AiCashier_goToSales)
IDLEMALL_STAFF_STATE(AiCashier_SalesOver)
IDLEMALL_STAFF_STATE(AiCashier_CashierIng)
IDLEMALL_STAFF_STATE(AiCashier_goToCashier)
IDLEMALL_STAFF_STATE(AiCashier_CashierOver)
IDLEMALL_STAFF_STATE(AiCashier_GoToCleanUp)
IDLEMALL_STAFF_STATE(AiCashier_CleanUp)
IDLEMALL_STAFF_STATE(AiCashier_CleanUpOver)
IDLEMALL_STAFF_STATE(AiCashier_Lazy)
#undef IDLEMALL_STAFF_STATE

class AiCashierStateMgr : public Vantor::Singleton<AiCashierStateMgr> {
public:
    AiCashierStateMgr() { SetFrameHooks(false, false, false); }

    std::vector<engine::Handle<AiCashier>> lazyAi;
    AiCashier_idle Ai_idle;
    AiCashier_walk Ai_Walk;
    AiCashier_Salesing Ai_Sales;
    AiCashier_goToSales Ai_GoToSales;
    AiCashier_SalesOver Ai_SalesOver;
    AiCashier_CashierIng Ai_Cashier;
    AiCashier_goToCashier Ai_GoToCashier;
    AiCashier_CashierOver Ai_CashierOver;
    AiCashier_GoToCleanUp Ai_gotoCleanUp;
    AiCashier_CleanUp Ai_CleanUp;
    AiCashier_CleanUpOver Ai_CleanUpOver;
    AiCashier_Lazy Ai_Lazy;

    void OnInit() {}
    // Run the operation of the state object of `state`; None and unknown values do nothing.
    void Enter(AiCashier* ai, WorkerState state, RoomType roomType);
    void Execute(AiCashier* ai, WorkerState state, RoomType roomType);
    void Exit(AiCashier* ai, WorkerState state, RoomType roomType);
    AiCashierState* Of(WorkerState state);
    // Lazy staff still alive (dead handles dropped).
    int LazyCount();
    bool IsLazy(const AiCashier* ai);
    void RemoveLazy(const AiCashier* ai);

    static void Register();
};
