// The errands of shop staff: walking to a browsing customer and selling beside its spot, and a
// turn at the till. The route to a customer is planned over the shop's stroll paths, crossing at
// their junctions, and walked back the same way. Only the till state is reached in play; the
// others stay ready for a customer that accepts a salesperson.
#include <algorithm>
#include <cmath>

#include "agents/AiBase_Col.h"
#include "agents/AiStorll.h"
#include "agents/staff/AiCashier.h"
#include "agents/staff/AiCashierStateMgr.h"
#include "engine/Log.h"
#include "engine/core/Time.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/rooms/QueueLineBase.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomPath.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerRecords.h"
#include "player/SkillBonusMgr.h"

namespace {

// Every planner stops after this many passes, whether or not it came to the customer.
constexpr int kPlanPasses = 51;

int Chapter() { return PlayerSettingsSource::CurChapter(); }

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes outside ASCII can be.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Gives null when the room, its path or its stroll paths are missing. The result points into the
// room's own path data, so it must not be kept beyond it.
const std::vector<std::vector<engine::Transform*>>* StrollPaths(AiCashier* ai) {
    ShopRoom* r = ai->_room();
    ShopRoomPath* p = r ? r->roomPath.get() : nullptr;
    return p && p->allStorllPathArr ? &*p->allStorllPathArr : nullptr;
}

AiStorll* StrollOf(Ai_Move* m) { return m ? m->aiStorll.get() : nullptr; }

bool IsYogaRoom(AiCashier* ai) {
    ShopRoom* r = ai->_room();
    return Chapter() == 2 && r && r->id == 8;
}

// The seat's approach node (the third of its three) of the yoga room.
engine::Transform* SeatNode(AiCashier* ai, int seat, int k) {
    ShopRoom* r = ai->_room();
    ShopRoomPath* p = r ? r->roomPath.get() : nullptr;
    // A seat of -1, which the callers pass when there is no customer, ends here as null.
    if (!p || seat < 0 || static_cast<size_t>(seat) >= p->sitDownArr2.size()) return nullptr;
    const auto& s = p->sitDownArr2[static_cast<size_t>(seat)];
    return (k == 0 ? s.p0 : k == 1 ? s.p1 : s.p2).get();
}

// The walk points of the yoga room that open onto a seat.
std::vector<int> Gates(int seat) {
    if (seat == 0 || seat == 1 || seat == 4 || seat == 5 || seat == 7 || seat == 8) return {10, 5};
    if (seat == 2 || seat == 3 || seat == 6) return {11, 4};
    return {};
}

bool InPlan(AiCashier* ai, engine::Transform* t) {
    for (auto& h : ai->goToSalesPath)
        if (h.get() == t) return true;
    return false;
}

engine::Transform* LastOfPlan(AiCashier* ai) {
    return ai->goToSalesPath.empty() ? nullptr : ai->goToSalesPath.back().get();
}

// The nearest of `points` to `at` below 100 (the first of equals); -1 when none.
int Nearest(const std::vector<engine::Transform*>& points, engine::Vector3 at) {
    int best = -1;
    float bestD = 100;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) continue;
        const float d = engine::Vector3::Distance(points[i]->position(), at);
        if (d < bestD) {
            bestD = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// A leg to goToSalesPath[curToSalesIndex] as a stroll step, then `arrive`.
void Leg(AiCashier* ai, AiAction arrive) {
    if (ai->goToSalesPath.empty()) {
        arrive(ai);
        return;
    }
    if (ai->curToSalesIndex < 0 || ai->curToSalesIndex >= static_cast<int>(ai->goToSalesPath.size()))
        ai->curToSalesIndex = 0;
    engine::Transform* node = ai->goToSalesPath[static_cast<size_t>(ai->curToSalesIndex)].get();
    ai->m_nextTrans = engine::Handle<engine::Transform>(node);
    if (!node) {
        arrive(ai);
        return;
    }
    ai->SetAiTarget_Storll(node, std::move(arrive));
}

}  // namespace

// ---- planning -----------------------------------------------------------------------------

void AiCashier::CheckCurPos_Waiter() {
    // Matches g_curIndex to where the agent really stands, since an errand takes it away from its
    // walk points. With no point within 100 the old index is kept.
    RoomPathBase* p = Path();
    if (!p) return;
    const auto& points = aiType == WorkerType::shopColl ? p->shopMgrWalkPos : p->waiterWalkPosArr1;
    const int k = Nearest(points, transform()->position());
    if (k >= 0) g_curIndex = k;
}

// Finds the closest point on any stroll path not yet listed in arrindexList, measured from `from`
// or, without one, from the agent. {-1, -1} means that no path is left or the room has none. The
// points are used unchecked here, so stroll paths must hold no null entries.
std::pair<int, int> AiCashier::GetChangePath(engine::Transform* from) {
    const auto* paths = StrollPaths(this);
    const engine::Vector3 at = from ? from->position() : transform()->position();
    std::pair<int, int> best{-1, -1};
    float bestD = 1000;
    if (!paths) return best;
    for (size_t p = 0; p < paths->size(); ++p) {
        if (std::find(arrindexList.begin(), arrindexList.end(), static_cast<int>(p)) != arrindexList.end()) continue;
        const auto& points = (*paths)[p];
        for (size_t k = 0; k < points.size(); ++k) {
            const float d = engine::Vector3::Distance(points[k]->position(), at);
            if (d < bestD) {
                bestD = d;
                best = {static_cast<int>(p), static_cast<int>(k)};
            }
        }
    }
    return best;
}

// Extends the plan by one point: either along the current path or, at a junction, onto another
// path. True means a step along the path; false covers a change of path as well as a step that
// couldn't be made, so it does not mean that the plan is unchanged.
bool AiCashier::PlanStep(AiStorll* stroll, bool remember) {
    const auto* paths = StrollPaths(this);
    if (!paths || !stroll || curSalesPathIndex < 0 || curSalesPathIndex >= static_cast<int>(paths->size())) return false;
    const auto& points = (*paths)[static_cast<size_t>(curSalesPathIndex)];
    if (points.empty() || curSalesPathIndex2 < 0 || curSalesPathIndex2 >= static_cast<int>(points.size())) return false;
    const std::string name = Lower(points[static_cast<size_t>(curSalesPathIndex2)]->gameObject()->name());
    // On the customer's own path the walk goes on past junctions. On another path, any point with
    // "change" in its lower-cased name ends it: for a customer on path 3, "Change_3" leads to the
    // switch below, while "p4" is walked past.
    const bool alongPath = stroll->pathIndex == curSalesPathIndex ||
                           (name != "change_" + std::to_string(stroll->pathIndex) && name.find("change") == std::string::npos);
    if (alongPath) {
        const int n = static_cast<int>(points.size());
        // The path is treated as a ring: with six points, 5 is followed by 0, and 0 is preceded by
        // 5.
        const int next = (curSalesPathIndex2 + 1) % n;
        const int prev = (curSalesPathIndex2 - 1 + n) % n;
        engine::Transform* tn = points[static_cast<size_t>(next)];
        engine::Transform* tp = points[static_cast<size_t>(prev)];
        int chosen;
        // A neighbour already in the plan is where the walk came from, so the other one is taken
        // and the direction holds. Distance to the customer decides only when neither has been
        // visited.
        if (InPlan(this, tn)) chosen = prev;
        else if (InPlan(this, tp)) chosen = next;
        else {
            const engine::Vector3 c = stroll->transform()->position();
            chosen = engine::Vector3::Distance(tn->position(), c) < engine::Vector3::Distance(tp->position(), c) ? next : prev;
        }
        goToSalesPath.emplace_back(points[static_cast<size_t>(chosen)]);
        // The walk goes on from the point reached; GoOutToWwaitPos restores the remembered one.
        (void)remember;
        curSalesPathIndex2 = chosen;
        return true;
    }
    const auto [p, k] = GetChangePath(points[static_cast<size_t>(curSalesPathIndex2)]);
    if (p < 0) return false;
    // Listing the path here keeps GetChangePath from choosing it again, so the plan can't swing
    // back and forth between two paths at their junction.
    if (std::find(arrindexList.begin(), arrindexList.end(), p) == arrindexList.end()) arrindexList.push_back(p);
    engine::Transform* t = (*paths)[static_cast<size_t>(p)][static_cast<size_t>(k)];
    if (!InPlan(this, t)) goToSalesPath.emplace_back(t);
    curSalesPathIndex = p;
    curSalesPathIndex2 = k;
    return false;
}

// Fills goToSalesPath from the agent to the customer, to be walked from index 0. With onPath the
// plan starts at the stroll point remembered from the last errand; otherwise, or if that point is
// no longer valid, it starts at the nearest walk point and joins the closest stroll path from
// there.
void AiCashier::CheckTargetCusPath(AiStorll* stroll, bool onPath) {
    goToSalesPath.clear();
    arrindexList.clear();
    if (!stroll) return;
    Ai_Move* customer = stroll->aiBase_move;
    if (IsYogaRoom(this)) {
        CheckCurPos_Waiter();
        const int seat = customer ? customer->sitIndex : -1;
        const auto gates = Gates(seat);
        const auto points = workerPath();
        const bool atGate = std::find(gates.begin(), gates.end(), g_curIndex) != gates.end();
        RoomPathBase* p = Path();
        engine::Transform* front = SeatNode(this, seat, 2);
        if (!atGate && p && front) {
            const int goal = Nearest(p->waiterWalkPosArr1, front->position());
            if (goal >= 0) {
                const int step = goal > g_curIndex ? 1 : -1;
                // Goes along the walk points toward the one nearest the seat, but leaves them at
                // the first gate. For seat 2, from point 8 with goal 3, the plan takes 7, 6, 5 and
                // 4 and stops, as 4 is a gate.
                for (int i = g_curIndex + step; i >= 0 && i < static_cast<int>(points.size()); i += step) {
                    goToSalesPath.emplace_back(points[static_cast<size_t>(i)]);
                    if (std::find(gates.begin(), gates.end(), i) != gates.end() || i == goal) break;
                }
            }
        }
        if (front) goToSalesPath.emplace_back(front);
        return;
    }
    if (Chapter() != 1 && Chapter() != 2) engine::Log::Error("章节待处理");
    const auto* paths = StrollPaths(this);
    if (onPath && paths && curSalesPathIndex >= 0 && curSalesPathIndex < static_cast<int>(paths->size()) &&
        curSalesPathIndex2 >= 0 && curSalesPathIndex2 < static_cast<int>((*paths)[static_cast<size_t>(curSalesPathIndex)].size())) {
        goToSalesPath.emplace_back((*paths)[static_cast<size_t>(curSalesPathIndex)][static_cast<size_t>(curSalesPathIndex2)]);
    } else {
        if (goToSalesPath.empty()) {
            CheckCurPos_Waiter();
            RoomPathBase* p = Path();
            const auto& points = p ? (aiType == WorkerType::shopColl ? p->shopMgrWalkPos : p->waiterWalkPosArr1)
                                   : std::vector<engine::Transform*>{};
            if (g_curIndex >= 0 && g_curIndex < static_cast<int>(points.size()))
                goToSalesPath.emplace_back(points[static_cast<size_t>(g_curIndex)]);
        }
        const auto [pp, kk] = GetChangePath(LastOfPlan(this));
        // Also covers missing stroll paths, for which GetChangePath gives -1, so `paths` can be
        // used below.
        if (pp < 0) return;
        arrindexList.push_back(pp);
        goToSalesPath.emplace_back((*paths)[static_cast<size_t>(pp)][static_cast<size_t>(kk)]);
        curSalesPathIndex = pp;
        curSalesPathIndex2 = kk;
    }
    // The limit is needed because the steps may circle without ever meeting the customer's spot. A
    // customer that is not in Storll_idle adds no steps.
    for (int pass = 0; pass < kPlanPasses; ++pass) {
        if (LastOfPlan(this) == stroll->curSitParentPos) break;
        if (stroll->storllState != StorllState::Storll_idle) continue;
        PlanStep(stroll, true);
    }
}

// Plans from the home point out to the customer, although the agent is about to leave: WalkBack
// runs through the plan from its end, so this order brings the agent home last.
void AiCashier::GoOutToWwaitPos(AiStorll* stroll) {
    goToSalesPath.clear();
    arrindexList.clear();
    CheckCurPos_Waiter();
    const auto points = workerPath();
    engine::Transform* home = g_curIndex >= 0 && g_curIndex < static_cast<int>(points.size())
                                  ? points[static_cast<size_t>(g_curIndex)]
                                  : nullptr;
    if (IsYogaRoom(this)) {
        if (home) goToSalesPath.emplace_back(home);
        Ai_Move* customer = stroll ? stroll->aiBase_move : nullptr;
        if (engine::Transform* front = SeatNode(this, customer ? customer->sitIndex : -1, 2))
            goToSalesPath.emplace_back(front);
        return;
    }
    if (home) goToSalesPath.emplace_back(home);
    const auto* paths = StrollPaths(this);
    const auto [pp, kk] = GetChangePath(LastOfPlan(this));
    if (!paths || pp < 0) return;
    arrindexList.push_back(pp);
    goToSalesPath.emplace_back((*paths)[static_cast<size_t>(pp)][static_cast<size_t>(kk)]);
    // Stepping here does not change where a later errand starts from.
    const int keepPath = curSalesPathIndex, keepPoint = curSalesPathIndex2;
    // PlanStep works on these two members, so they have to hold the junction during the loop and
    // get their old values back after it.
    curSalesPathIndex = pp;
    curSalesPathIndex2 = kk;
    for (int pass = 0; pass < kPlanPasses; ++pass) {
        if (!stroll || LastOfPlan(this) == stroll->curSitParentPos) break;
        PlanStep(stroll, false);
    }
    curSalesPathIndex = keepPath;
    curSalesPathIndex2 = keepPoint;
}

// ---- taking a customer --------------------------------------------------------------------

bool AiCashier::CheckTarget(bool onPath) {
    // The first customer in the list that accepts is taken; distance plays no part.
    for (Ai_Move* c : CustomerList()) {
        AiStorll* s = StrollOf(c);
        if (!s || !s->WaitForSalesman(this)) continue;
        c->beSold = true;
        target_ai = engine::Handle<Ai_Move>(c);
        // The plan and index must be complete before SetState, because entering Ws_goToSales
        // starts the first leg straight away.
        CheckTargetCusPath(s, onPath);
        curToSalesIndex = 0;
        SetState(WorkerState::Ws_goToSales);
        return true;
    }
    return false;
}

bool AiCashier::CheckTarget2() { return CheckTarget(false); }
void AiCashier::CheckTargetCustomer(bool onPath) { CheckTarget(onPath); }

// ---- going to the customer, selling, after the sale ---------------------------------------

namespace {

// The last stretch, from the end of the plan to the place beside the customer. With no seat to go
// to, the errand ends in Ws_SalesOver without a sale.
void FinalApproach(AiCashier* ai) {
    Ai_Move* c = ai->target_ai.get();
    AiStorll* s = StrollOf(c);
    auto toSelling = [](Ai_Move* m) { static_cast<AiCashier*>(m)->SetState(WorkerState::Ws_SalesIng); };
    if (IsYogaRoom(ai)) {
        engine::Transform* third = SeatNode(ai, c ? c->sitIndex : -1, 2);
        engine::Transform* second = SeatNode(ai, c ? c->sitIndex : -1, 1);
        std::vector<engine::Transform*> nodes;
        for (engine::Transform* t : {third, second})
            if (t) nodes.push_back(t);
        auto arrive = [](Ai_Move* m) {
            auto* a = static_cast<AiCashier*>(m);
            AiStorll* st = StrollOf(a->target_ai.get());
            // The customer may have moved on during these last steps, so its state is looked at
            // again before selling starts.
            a->SetState(st && st->storllState == StorllState::Storll_idle ? WorkerState::Ws_SalesIng
                                                                          : WorkerState::Ws_SalesOver);
        };
        if (nodes.empty()) arrive(ai);
        else ai->SetAiTarget(arrive, nodes);
        return;
    }
    engine::Transform* seat = s ? s->curSitPos : nullptr;
    if (!seat) {
        ai->SetState(WorkerState::Ws_SalesOver);
        return;
    }
    const std::string n = seat->gameObject()->name();
    ShopRoom* r = ai->_room();
    // These seats have their own standing place as first child, used instead of the offsets below.
    if (Chapter() == 2 && r && r->id == 2 && (n == "sit_up" || n == "sit_left" || n == "sit_right" || n == "sit_down") &&
        seat->childCount() > 0) {
        ai->SetAiTarget(seat->GetChild(0), toSelling, true);
        return;
    }
    engine::Vector3 at = seat->position();
    // Stands beside the seat, not on it: a seat named "left" at z 4 gives z 5.3, and "Right" gives
    // z 5. Any name not listed, such as "up", moves x by 1.
    if (n == "left" || n == "Left") at.z += 1.3f;
    else if (n == "Right" || n == "right") at.z += 1;
    else if (n == "down" || n == "Down") at.x += 1.3f;
    else at.x += 1;
    ai->SetAiTarget(at, toSelling);
}

// Each arrival starts the next leg. After a plan of four points the index is 4, one past the end,
// which is why the way back has to set it to the last point first.
void ToSalesLeg(AiCashier* ai) {
    Leg(ai, [](Ai_Move* m) {
        auto* a = static_cast<AiCashier*>(m);
        if (a->workerState != WorkerState::Ws_goToSales) return;
        ++a->curToSalesIndex;
        if (a->curToSalesIndex < static_cast<int>(a->goToSalesPath.size())) ToSalesLeg(a);
        else FinalApproach(a);
    });
}

void EndSellingBubble(Ai_Move* c) {
    AiBase_Col* col = c ? c->aiBaseCol.get() : nullptr;
    if (AiBubble* b = col ? col->existingBubble() : nullptr) b->SalesingOver();
}

}  // namespace

// Walks the plan backwards from curToSalesIndex, then to the home walk point, and ends in Ws_Idle.
// Index 3 gives the legs 3, 2, 1 and 0. The state at the start is remembered, and an arrival in
// any other state is ignored, so the same code serves the return from a sale and from the till.
void AiCashier::WalkBack(std::function<bool(AiCashier*)> onLeg) {
    const WorkerState state = workerState;
    Leg(this, [onLeg, state](Ai_Move* m) {
        auto* a = static_cast<AiCashier*>(m);
        if (a->workerState != state) return;
        // onLeg returns true once it has given the agent a new errand. Stopping here, before the
        // index is lowered, leaves the new plan and its index of 0 intact.
        if (onLeg && onLeg(a)) return;
        --a->curToSalesIndex;
        if (a->curToSalesIndex >= 0 && !a->goToSalesPath.empty()) {
            a->WalkBack(onLeg);
            return;
        }
        const auto points = a->workerPath();
        engine::Transform* home = a->g_curIndex >= 0 && a->g_curIndex < static_cast<int>(points.size())
                                      ? points[static_cast<size_t>(a->g_curIndex)]
                                      : nullptr;
        auto idle = [state](Ai_Move* mm) {
            auto* b = static_cast<AiCashier*>(mm);
            if (b->workerState == state) b->SetState(WorkerState::Ws_Idle);
        };
        if (home) a->SetAiTarget(home, idle, true);
        else idle(a);
    });
}

void AiCashier_goToSales::Enter(AiCashier* ai, RoomType) {
    // For a manager this counts sales errands; leaving Ws_SalesOver uses the count to choose
    // between a short and a long cool-down.
    if (ai->aiType == WorkerType::shopColl) ai->shopMgrCount += 1;
    ToSalesLeg(ai);
}

// Runs during the whole walk, so a customer that is gone or leaving ends the errand on the way and
// not only on arrival.
void AiCashier_goToSales::Execute(AiCashier* ai, RoomType) {
    AiStorll* s = StrollOf(ai->target_ai.get());
    if (!s || s->storllState == StorllState::Storll_out) ai->SetState(WorkerState::Ws_SalesOver);
}

void AiCashier_goToSales::Exit(AiCashier*, RoomType) {}

void AiCashier_Salesing::Enter(AiCashier* ai, RoomType) {
    // The agent has to stand still first, as the states below only change its facing and
    // animation.
    ai->StopMove();
    Ai_Move* c = ai->target_ai.get();
    Vantor::ClassRoomSave* save = ai->roomSave();
    if (!c || !save) {
        ai->SetState(WorkerState::Ws_SalesOver);
        return;
    }
    // A manager takes the time from its own saved record, 0 without one; other staff get the
    // room's time for their slot from the skill bonuses.
    ai->curIdelTime = ai->aiType == WorkerType::shopColl
                          ? (ai->workerSave ? ai->workerSave->SalesTime : 0.0f)
                          : Vantor::SkillBonusMgr::Inst()->GetShopRoomTime3(*save, ai->index);
    AiStorll* s = StrollOf(c);
    const std::string n = s && s->curSitPos ? s->curSitPos->gameObject()->name() : "";
    if (IsYogaRoom(ai)) ai->SetAiDir(AiDir::Up);
    else if (n == "down" || n == "Down" || n == "up" || n == "Up" || n == "UP") ai->SetAiDir(AiDir::Right);
    else if (n == "left" || n == "Left" || n == "right" || n == "Right") ai->SetAiDir(AiDir::Up);
    ai->aiState = AiState::sell;
    ai->SetAiAnimator(AiState::sell);
}

// The sale lasts as long as the customer stays in Storll_idle. curIdelTime is not counted down
// here, only marked as spent at the end.
void AiCashier_Salesing::Execute(AiCashier* ai, RoomType) {
    AiStorll* s = StrollOf(ai->target_ai.get());
    if (s && s->storllState == StorllState::Storll_idle) return;
    ai->curIdelTime = -1;
    ai->SetState(WorkerState::Ws_SalesOver);
}

void AiCashier_Salesing::Exit(AiCashier*, RoomType) {}

// Decides what follows a sale. With the cool-down spent, the agent tries for another customer from
// where it stands; otherwise it plans a fresh way home from the customer's spot. Without a
// customer the old plan serves for the way back.
void AiCashier_SalesOver::Enter(AiCashier* ai, RoomType) {
    Ai_Move* c = ai->target_ai.get();
    auto lastLeg = [ai] { ai->curToSalesIndex = static_cast<int>(ai->goToSalesPath.size()) - 1; };
    if (ai->workerCD < 0) {
        if (c) {
            EndSellingBubble(c);
            if (AiStorll* s = StrollOf(c)) s->waitSalesman = false;
            ai->target_ai = nullptr;
        }
        ai->workerCD = ai->SalesCDOfIndex();
        lastLeg();
        // CheckTarget has already changed the state and started walking by now. Going on to
        // WalkBack would start a second walk over the new plan.
        if (ai->CheckTarget(true)) return;
    } else if (c) {
        EndSellingBubble(c);
        ai->GoOutToWwaitPos(StrollOf(c));
        if (AiStorll* s = StrollOf(c)) s->waitSalesman = false;
        ai->workerCD = ai->SalesCDOfIndex();
        // Has to follow GoOutToWwaitPos, since the new plan may differ in length from the one
        // walked out.
        lastLeg();
    } else {
        const int id = ai->roomBase ? ai->roomBase->id : 0;
        engine::Log::Error("错误，关注导购员是否有影响，房间id:" + std::to_string(id) + "_index:" + std::to_string(ai->index));
        ai->workerCD = ai->SalesCDOfIndex();
        lastLeg();
    }
    // After each leg home the agent looks for a customer again if its cool-down has run out
    // meanwhile. CheckTarget2 plans from the nearest walk point, not from the remembered stroll
    // point.
    ai->WalkBack([](AiCashier* a) { return a->workerCD < 0 && a->CheckTarget2(); });
}

void AiCashier_SalesOver::Execute(AiCashier*, RoomType) {}

// Refills the cool-down on leaving, whatever the way home used up. A manager gets SalesCD after
// its first and second errand; the third gives it workCD and sets the count back to 0.
void AiCashier_SalesOver::Exit(AiCashier* ai, RoomType) {
    ai->workerCD = ai->SalesCDOfIndex();
    if (ai->aiType != WorkerType::shopColl) return;
    if (ai->shopMgrCount >= 3) {
        ai->workerCD = ai->workerSave ? ai->workerSave->workCD : 0.0f;
        ai->shopMgrCount = 0;
    } else {
        ai->workerCD = ai->workerSave ? ai->workerSave->SalesCD : 0.0f;
    }
}

// ---- the till -----------------------------------------------------------------------------

void AiCashier_goToCashier::Enter(AiCashier* ai, RoomType) {
    // The plan is walked forward from its first point, so it must be filled before this state is
    // entered.
    ai->curToSalesIndex = 0;
    struct Step {
        // A static member function lets the arrival callback start the next leg by name without
        // capturing anything. With an empty plan Leg calls back at once, the index becomes 1
        // against a size of 0, and the agent goes straight to the till.
        static void Go(AiCashier* a) {
            Leg(a, [](Ai_Move* m) {
                auto* b = static_cast<AiCashier*>(m);
                if (b->workerState != WorkerState::Ws_goToCashier) return;
                ++b->curToSalesIndex;
                if (b->curToSalesIndex < static_cast<int>(b->goToSalesPath.size())) Go(b);
                else b->SetState(WorkerState::Ws_CashierIng);
            });
        }
    };
    Step::Go(ai);
}

void AiCashier_goToCashier::Execute(AiCashier*, RoomType) {}
void AiCashier_goToCashier::Exit(AiCashier*, RoomType) {}

void AiCashier_CashierIng::Enter(AiCashier* ai, RoomType) {
    // The errand count is reused as a clock at the till: Execute adds seconds to it, so it has to
    // start at 0.
    ai->shopMgrCount = 0;
    // Only a manager opens its turn here and ends it in Execute. Other staff just play the
    // animation and stay until something outside this state moves them on.
    if (ai->aiType == WorkerType::shopColl) {
        ai->aiState = AiState::stop;
        ai->SetAiDir(AiDir::Down);
        ai->ShopMgrBeginCashier();
    }
    ai->SetAiAnimator(AiState::cashier);
}

void AiCashier_CashierIng::Execute(AiCashier* ai, RoomType) {
    if (ai->aiType != WorkerType::shopColl) return;
    ai->shopMgrCount += engine::Time::deltaTime();
    const float needed = ai->workerSave ? ai->workerSave->cashierTime : 0.0f;
    // Time is only the minimum. With a cashierTime of 20 and customers still at the second till,
    // the manager works on past 20 until both the queue count and the list of those joining are
    // empty. A room without a second till ends the turn on time alone.
    if (ai->shopMgrCount < needed) return;
    ShopRoom* r = ai->_room();
    CheckoutQueue* second = r && r->checkoutQueue.size() > 1 ? r->checkoutQueue[1].get() : nullptr;
    if (second && (second->GetQueueCount() > 0 || !second->GetInQueueLineAiList().empty())) return;
    ai->ShopMgrCheckCashEnd();
}

void AiCashier_CashierIng::Exit(AiCashier*, RoomType) {}

void AiCashier_CashierOver::Enter(AiCashier* ai, RoomType) {
    // The walk out left the index one past the end, so a plan of three points goes from 3 to 2,
    // its last point.
    ai->curToSalesIndex -= 1;
    ai->workerCD = ai->SalesCDOfIndex();
    // Without an onLeg check no new customer is taken on the way; the agent goes all the way home
    // first.
    ai->WalkBack(nullptr);
}

void AiCashier_CashierOver::Execute(AiCashier*, RoomType) {}

void AiCashier_CashierOver::Exit(AiCashier* ai, RoomType) {
    // Set again although Enter did so, which makes the cool-down count in full from the end of the
    // walk home. A manager's is then replaced by its workCD, with the same value put into
    // curIdelTime.
    ai->workerCD = ai->SalesCDOfIndex();
    if (ai->aiType == WorkerType::shopColl) ai->workerCD = ai->curIdelTime = ai->workerSave ? ai->workerSave->workCD : 0.0f;
}

// ---- cleaning: the cleaners' own work -----------------------------------------------------

void AiCashier_GoToCleanUp::Enter(AiCashier* ai, RoomType rt) { ai->CleanUpGo_Enter(rt); }
void AiCashier_GoToCleanUp::Execute(AiCashier*, RoomType) {}
void AiCashier_GoToCleanUp::Exit(AiCashier*, RoomType) {}
// Cleaning hands all three hooks on to the agent. Walking there and the time after it hand on only
// Enter, so the agent gets no call per frame or on leaving from those two states.
void AiCashier_CleanUp::Enter(AiCashier* ai, RoomType rt) { ai->CleanUp_Enter(rt); }
void AiCashier_CleanUp::Execute(AiCashier* ai, RoomType rt) { ai->CleanUp_Execute(rt); }
void AiCashier_CleanUp::Exit(AiCashier* ai, RoomType rt) { ai->CleanUp_Exit(rt); }
void AiCashier_CleanUpOver::Enter(AiCashier* ai, RoomType rt) { ai->CleanUpOver_Enter(rt); }
void AiCashier_CleanUpOver::Execute(AiCashier*, RoomType) {}
void AiCashier_CleanUpOver::Exit(AiCashier*, RoomType) {}
