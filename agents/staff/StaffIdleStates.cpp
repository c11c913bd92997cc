// The resting states of the staff: Idle (a short pause at the post, facing the room's way),
// Walk (a manager's pacing along its walk points) and Lazy (dozing until woken or timed out),
// with the agent's operations that belong to them.
#include <algorithm>

#include "agents/staff/AiCashier.h"
#include "agents/staff/AiCashierStateMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/events/AiLazyUI.h"
#include "mall/events/ConstMgr.h"
#include "mall/events/RoomCashierGoldUIMgr.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "player/MallRoomRecords.h"
#include "tables/AppConst.h"
#include "ui/IScreens.h"

namespace {

bool In(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The facing of shop staff at rest, by chapter, the room's id and whether it is a cashier.
AiDir ShopFacing(int chapter, int id, bool cashier) {
    // Cashiers are matched first, so the two later branches see only other staff. In chapter 2,
    // room 2 gives Down for a cashier and Left for the rest. An id in no list, or another chapter,
    // gives None, which the Idle state takes as leaving the facing unchanged.
    if (chapter == 1 && cashier) {
        if (In(id, {1, 2, 4, 7, 8, 9, 10, 11})) return AiDir::Down;
        if (In(id, {3, 5, 6})) return AiDir::Right;
    } else if (chapter == 2 && cashier) {
        if (In(id, {2, 3, 7, 9, 10})) return AiDir::Down;
        if (In(id, {1, 4, 5, 6, 8})) return AiDir::Right;
    } else if (chapter == 1) {
        if (In(id, {2, 4, 7, 8, 9, 10, 11})) return AiDir::Down;
        if (In(id, {1, 3, 5, 6})) return AiDir::Right;
    } else if (chapter == 2) {
        if (In(id, {7, 8})) return AiDir::Down;
        if (In(id, {1, 4, 5, 6})) return AiDir::Right;
        if (In(id, {2, 3, 9, 10})) return AiDir::Left;
    }
    return AiDir::None;
}

// The main menu's arrows know a worker by its object's name.
IMainMenuPanel& Menu() { return Vantor::Served<IMainMenuPanel>::Get(); }

}  // namespace

// ---- the state manager ------------------------------------------------------------------

void AiCashierStateMgr::Register() {
    engine::ComponentRegistry::Get().Register<AiCashierStateMgr>("AiCashierStateMgr");
}

// The state objects belong to the manager and are shared by the agents, so anything that differs
// per agent, such as timers and path indices, has to be kept on the AiCashier. A state without an
// object gives null, and Enter, Execute and Exit then do nothing.
AiCashierState* AiCashierStateMgr::Of(WorkerState s) {
    switch (s) {
        case WorkerState::Ws_Idle: return &Ai_idle;
        case WorkerState::Ws_goToSales: return &Ai_GoToSales;
        case WorkerState::Ws_SalesIng: return &Ai_Sales;
        case WorkerState::Ws_SalesOver: return &Ai_SalesOver;
        case WorkerState::Ws_goToCashier: return &Ai_GoToCashier;
        case WorkerState::Ws_CashierIng: return &Ai_Cashier;
        case WorkerState::Ws_CashierOver: return &Ai_CashierOver;
        case WorkerState::Ws_goToCleanUp: return &Ai_gotoCleanUp;
        case WorkerState::Ws_CleanUp: return &Ai_CleanUp;
        case WorkerState::Ws_CleanUpOver: return &Ai_CleanUpOver;
        case WorkerState::Ws_Lazy: return &Ai_Lazy;
        case WorkerState::Ws_Walk: return &Ai_Walk;
        default: return nullptr;
    }
}

void AiCashierStateMgr::Enter(AiCashier* ai, WorkerState s, RoomType rt) {
    if (AiCashierState* st = Of(s)) st->Enter(ai, rt);
}
void AiCashierStateMgr::Execute(AiCashier* ai, WorkerState s, RoomType rt) {
    if (AiCashierState* st = Of(s)) st->Execute(ai, rt);
}
void AiCashierStateMgr::Exit(AiCashier* ai, WorkerState s, RoomType rt) {
    if (AiCashierState* st = Of(s)) st->Exit(ai, rt);
}

// Drops the handles of agents that are gone before counting, so they don't use up places under the
// limit that CheckLazy applies.
int AiCashierStateMgr::LazyCount() {
    lazyAi.erase(std::remove_if(lazyAi.begin(), lazyAi.end(), [](auto& h) { return !h; }), lazyAi.end());
    return static_cast<int>(lazyAi.size());
}

bool AiCashierStateMgr::IsLazy(const AiCashier* ai) {
    for (auto& h : lazyAi)
        if (h.get() == ai) return true;
    return false;
}

void AiCashierStateMgr::RemoveLazy(const AiCashier* ai) {
    auto it = std::find_if(lazyAi.begin(), lazyAi.end(), [ai](auto& h) { return h.get() == ai; });
    if (it != lazyAi.end()) lazyAi.erase(it);
}

// ---- Idle ---------------------------------------------------------------------------------

void AiCashier_idle::Enter(AiCashier* ai, RoomType rt) {
    const int chapter = PlayerSettingsSource::CurChapter();
    if (rt == RoomType::canteen) {
        if (chapter == 1 || ai->aiType == WorkerType::sales) ai->SetAiDir(AiDir::Down);
        else if (chapter == 2) ai->SetAiDir(AiDir::Right);
    } else if (rt == RoomType::Wc) {
        if (chapter == 1) ai->SetAiDir(AiDir::Right);
        else if (chapter == 2) ai->SetAiDir(AiDir::Down);
        ai->SetMopsShown(false);
        // Sets the walk index back to a fixed point, 1 for slot 0 and 6 for any other, whatever
        // the last job left in it.
        ai->g_curIndex = ai->index != 0 ? 6 : 1;
    } else if (rt == RoomType::ShopRoom) {
        Vantor::ClassRoomSave* save = ai->roomSave();
        if (save) {
            const AiDir d = ShopFacing(chapter, save->id, ai->aiType == WorkerType::cashier);
            if (d != AiDir::None) ai->SetAiDir(d);
        }
        // CheckLazy may call SetState from inside this Enter. Without the state test below, the
        // dozing agent would get the resting animation and a pause on top.
        if (ai->aiType == WorkerType::sales) ai->CheckLazy();
    }
    // The lazy check may have moved the agent on already.
    if (ai->workerState != WorkerState::Ws_Idle) return;
    ai->aiState = AiState::stop;
    ai->SetAiAnimator(AiState::stop);
    ai->curIdelTime = static_cast<float>(engine::Random::Range(3, 7));
}

// RandWalk is virtual: an agent whose version does nothing simply goes on standing here, while the
// others leave for Walk.
void AiCashier_idle::Execute(AiCashier* ai, RoomType) {
    ai->curIdelTime -= engine::Time::deltaTime();
    if (ai->curIdelTime < 0) ai->RandWalk();
}

void AiCashier_idle::Exit(AiCashier*, RoomType) {}

// ---- pacing -------------------------------------------------------------------------------

engine::Transform* AiCashier::GetNextWalkPoint() {
    // The clamp is written back to g_curIndex, as an index left by a longer path may not fit: 7
    // with five points becomes 4 and stays 4.
    const auto points = workerPath();
    if (points.empty()) return nullptr;
    if (g_curIndex >= static_cast<int>(points.size())) g_curIndex = static_cast<int>(points.size()) - 1;
    if (g_curIndex < 0) g_curIndex = 0;
    return points[static_cast<size_t>(g_curIndex)];
}

void AiCashier::RandWalk() {
    const int n = static_cast<int>(workerPath().size());
    if (n <= 0) {
        // Nothing to pace along: stay at the post for another pause.
        engine::Log::Error("店员没有巡视点，房间id:" + std::to_string(roomBase ? roomBase->id : 0) +
                           "_index:" + std::to_string(index));
        // Without a new pause the timer would stay below zero, and Idle would come back here and
        // log the error each frame.
        curIdelTime = static_cast<float>(engine::Random::Range(3, 7));
        return;
    }
    randEndInde = engine::Random::Range(0, n);
    // Drawing the present point means the last point instead. An agent already at the last point
    // makes one short leg around it and then rests.
    if (randEndInde == g_curIndex) randEndInde = n - 1;
    isToEnd = g_curIndex < randEndInde;
    SetState(WorkerState::Ws_Walk);
}

namespace {

// Walks one leg and chains the next from its arrival callback, one index at a time. The first leg
// goes to the point the agent is already assigned to, which brings it back onto the path before it
// moves along.
void WalkLeg(AiCashier* ai) {
    engine::Transform* point = ai->GetNextWalkPoint();
    ai->m_nextTrans = engine::Handle<engine::Transform>(point);
    if (!point) {
        ai->SetState(WorkerState::Ws_Idle);
        return;
    }
    engine::Vector3 target = point->position();
    // Only the final point is scattered, by up to 0.5 on x and z; points on the way are taken
    // exactly.
    if (ai->g_curIndex == ai->randEndInde) {
        target.x += engine::Random::Range(-0.5f, 0.5f);
        target.z += engine::Random::Range(-0.5f, 0.5f);
    }
    ai->SetAiTarget_Storll(target, [](Ai_Move* m) {
        auto* a = static_cast<AiCashier*>(m);
        // The agent may have been given other work during the leg; a late arrival must not pull it
        // back into pacing or Idle.
        if (a->workerState != WorkerState::Ws_Walk) return;
        // A spent cool-down ends the pacing at the next point reached, even if the chosen end is
        // still some points away.
        if (a->workerCD >= 0 && a->g_curIndex != a->randEndInde) {
            a->g_curIndex += a->isToEnd ? 1 : -1;
            WalkLeg(a);
        } else {
            a->SetState(WorkerState::Ws_Idle);
        }
    });
}

}  // namespace

void AiCashier_walk::Enter(AiCashier* ai, RoomType) { WalkLeg(ai); }
void AiCashier_walk::Execute(AiCashier*, RoomType) {}
void AiCashier_walk::Exit(AiCashier*, RoomType) {}

// ---- laziness -----------------------------------------------------------------------------

bool AiCashier::CheckLazy() {
    ShopRoom* r = room.get();
    if (!r || r->workerCol) return false;
    if (lazyCD >= 0) return false;
    AiCashierStateMgr* mgr = AiCashierStateMgr::Inst();
    // LazyCount must run before the IsLazy tests: it removes dead handles, which could otherwise
    // match an empty staff slot, as both read as null.
    if (mgr->LazyCount() >= Const_DataGetter::Data().lazyAiCount) return false;
    for (auto& c : r->aiCashier)
        if (mgr->IsLazy(c.get())) return false;
    for (auto& c : r->aiSales)
        if (mgr->IsLazy(c.get())) return false;
    // The roll is a whole number from 0 to 99, so a lazyProb of 30 lets 0 to 29 through, about 30
    // times in 100.
    if (static_cast<float>(engine::Random::Range(0, 100)) >= Vantor::ConstMgr::Get().lazyProb) return false;
    SetState(WorkerState::Ws_Lazy);
    _lazy = true;
    return true;
}

void AiCashier_Lazy::Enter(AiCashier* ai, RoomType) {
    ai->aiState = AiState::stop;
    ai->SetAiAnimator(AiState::nod);
    ai->lazyTime = 0;
    // Exit takes this entry out again. The pair must stay matched, because CheckLazy reads the
    // list both for the overall limit and for a dozing colleague in the same room.
    AiCashierStateMgr::Inst()->lazyAi.emplace_back(ai);
    Vantor::RoomCashierGoldUIMgr::Inst()->ShowLazyUI(ai);
}

void AiCashier_Lazy::Execute(AiCashier* ai, RoomType) {
    ai->lazyTime += engine::Time::deltaTime();
    const float maxTime = Vantor::ConstMgr::Get().lazyMaxTime;
    // Shows the share of time left: 3 seconds into a limit of 12 gives 0.75. A limit of 0 shows 0
    // and avoids the division.
    if (AiLazyUI* marker = ai->aiLazyUI.get()) marker->SetDownTime(maxTime > 0 ? 1 - ai->lazyTime / maxTime : 0);
    if (ai->lazyTime > maxTime) ai->LazyOver();
}

void AiCashier_Lazy::Exit(AiCashier* ai, RoomType) { AiCashierStateMgr::Inst()->RemoveLazy(ai); }

void AiCashier::LazyOver() {
    _lazy = false;
    Vantor::RoomCashierGoldUIMgr::Inst()->HideLazyUI(this);
    // The cool-down starts again in full (subtracting it from a spent counter would leave
    // the next Idle entry free to turn lazy at once).
    lazyCD = Vantor::ConstMgr::Get().lazyCD;
    // Comes last, since entering Idle may run CheckLazy at once, and that has to see the refilled
    // cool-down.
    SetState(WorkerState::Ws_Idle);
}

// Leaves the state alone; a doze still running starts its time-out again from 0.
void AiCashier::LazyOver2() {
    lazyTime = 0;
    Menu().Lazyover(name());
}
