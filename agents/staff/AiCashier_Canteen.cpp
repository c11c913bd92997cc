/*
 * Takes a table cleaner through one job after another and loads the level data of both kinds of
 * food court staff. CleanUp accepts a table and lays the route in goToSalesPath, WalkLeg follows
 * it node by node, the cleaning hooks time the work by the level's SalesTime, and
 * CleanUpOver_Enter frees the table and leads on to NextJob. That takes the front of the room's
 * CleanUpList or sends the cleaner to a post. CurClenUpIndex and CanCleanup together decide
 * whether a table may be accepted, so the order in which they change matters.
 */
#include "agents/staff/AiCashier_Canteen.h"

#include "agents/AiBase_Col.h"
#include "agents/AiBubble.h"
#include "agents/staff/AiCashierStateMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/Time.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/canteen/CanteenPath.h"
#include "mall/rooms/canteen/CanteenRoom.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"

namespace {

int Chapter() { return PlayerSettingsSource::CurChapter(); }

// The sign is tested before the cast, so a negative index gives the fallback. So does a list
// shorter than the staff number: list {3, 2} with i = 2 and fallback 1 gives 1.
template <class T>
T Entry(const std::vector<T>& list, int i, T fallback) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : fallback;
}

}  // namespace

// Null when the room is gone or was not a CanteenRoom, so callers test the result before reading
// levels.
Vantor::CanteenSave* AiCashier_Canteen::roomSave_canteen() const {
    CanteenRoom* c = canteen.get();
    return c ? c->roomSave.get() : nullptr;
}

CanteenPath* AiCashier_Canteen::CourtPath() const {
    CanteenRoom* c = canteen.get();
    return c ? c->roomPath() : nullptr;
}

// A cleaner counts in every state, a cashier just while lazy.
bool AiCashier_Canteen::RunsState() const {
    return aiType == WorkerType::sales || (aiType == WorkerType::cashier && workerState == WorkerState::Ws_Lazy);
}

bool AiCashier_Canteen::Walks() const { return aiType == WorkerType::sales; }

// The bonus is a percentage on a base of 3: an addMoveSpeed of 20 gives (0.2 + 1) * 3 = 3.6, and
// an empty list gives 3.
float AiCashier_Canteen::MoveSpeed() const {
    if (aiType != WorkerType::sales) return Ai_Move::MoveSpeed();
    const auto& bonus = CanteensalesLevel_Proper.addMoveSpeed;
    return ((bonus.empty() ? 0.0f : bonus[0]) * 0.01f + 1.0f) * 3.0f;
}

// Index and canteen are stored before the level lookups, which read them. The level row in turn
// must be loaded before a waiting table is taken at the end, since walking speed and cleaning time
// come from it.
void AiCashier_Canteen::Init(int _index, RoomBase* _room) {
    roomBase = engine::Handle<RoomBase>(_room);
    goToSalesPath.clear();
    index = _index;
    canteen = engine::Handle<CanteenRoom>(dynamic_cast<CanteenRoom*>(_room));
    workerState = WorkerState::None;
    SetState(WorkerState::Ws_Idle);
    workerCD = 0;
    if (aiType == WorkerType::sales) UpAiLv2();
    else UpAiLv();
    SetModel();
    // A cleaner hired while tables wait starts on the oldest at once.
    if (aiType == WorkerType::sales)
        if (CanteenRoom* c = canteen.get(); c && !c->CleanUpList.empty() && CleanUp(c->CleanUpList.front()))
            c->CleanUpList.erase(c->CleanUpList.begin());
}

// Levels count from 1 in the save and from 0 in the lookup: a saved level of 3 asks for 2. A staff
// number without an entry counts as level 1. Without a save the previous row stays.
void AiCashier_Canteen::UpAiLv() {
    Vantor::CanteenSave* save = roomSave_canteen();
    if (!save) return;
    CanteencashierLevel_Proper = FoodCourtCashierLevel_DataGetter::GetDataBySameID(1, Entry(save->cashierLv, index, 1) - 1, -1);
}

void AiCashier_Canteen::UpAiLv2() {
    Vantor::CanteenSave* save = roomSave_canteen();
    if (!save) return;
    CanteensalesLevel_Proper = FoodCourtSalesLevel_DataGetter::GetDataBySameID(1, Entry(save->salesLv, index, 1) - 1, -1);
}

bool AiCashier_Canteen::CheckCleanPos() const {
    CanteenRoom* c = canteen.get();
    return c && !c->CleanUpList.empty();
}

// False means the table was not taken and the caller must keep it queued. CurClenUpIndex refuses
// while a table is held; CanCleanup still refuses on the way back, when the index is already -1.
// The index is set before CheckToCashierPath, which reads it, and the route is laid before the
// state change that starts the walk.
bool AiCashier_Canteen::CleanUp(int table) {
    if (CurClenUpIndex >= 0 || !CanCleanup) return false;
    CurClenUpIndex = table;
    CheckToCashierPath();
    SetState(WorkerState::Ws_goToCleanUp);
    return true;
}

// ---- the route tables --------------------------------------------------------------------

std::vector<AiCashier_Canteen::Via> AiCashier_Canteen::OutboundVias(int chapter, int t, bool farther) {
    // Tables not named here, such as 0 in either chapter, get an empty list, and the route is then
    // just the cleaning spot. The flag matters for chapter 1's tables 1, 3, 5 and 7 alone: table 5
    // goes by E3 and S5 when it is true, by E2 and S1 when it is false.
    if (chapter == 1) {
        if (t == 1 || t == 5) return farther ? std::vector<Via>{{'E', 3}, {'S', 5}} : std::vector<Via>{{'E', 2}, {'S', 1}};
        if (t == 3 || t == 7) return farther ? std::vector<Via>{{'E', 1}, {'S', 3}} : std::vector<Via>{{'E', 0}, {'S', 7}};
        if (t == 8 || t == 9) return {{'E', 2}};
        if (t == 13) return {{'E', 5}};
        if (t == 14 || t == 15) return {{'E', 4}};
    } else if (chapter == 2) {
        switch (t) {
            case 4: return {{'E', 3}, {'S', 4}};
            case 5: return {{'E', 4}, {'S', 5}};
            case 6: return {{'E', 2}, {'S', 6}};
            case 7: return {{'E', 3}, {'S', 7}};
            case 8:
            case 11: return {{'E', 3}, {'E', 6}};
            case 9: return {{'E', 4}, {'E', 5}};
            case 10: return {{'E', 2}, {'E', 7}};
            case 12:
            case 13: return {{'E', 1}};
            case 14:
            case 15:
            case 16:
            case 17: return {{'E', 0}};
            default: break;
        }
    }
    return {};
}

// In chapter 2 these are the outbound points in reverse. In chapter 1 the tables with two
// corridors have one fixed way back, whichever was used to come: table 1 may be reached by E3 and
// S5 but is left by S1 and E2.
std::vector<AiCashier_Canteen::Via> AiCashier_Canteen::ReturnVias(int chapter, int t) {
    if (chapter == 1) {
        switch (t) {
            case 1: return {{'S', 1}, {'E', 2}};
            case 3: return {{'S', 3}, {'E', 1}};
            case 5: return {{'S', 5}, {'E', 3}};
            case 7: return {{'S', 7}, {'E', 0}};
            case 8:
            case 9: return {{'E', 2}};
            case 13: return {{'E', 5}};
            case 14:
            case 15: return {{'E', 4}};
            default: break;
        }
    } else if (chapter == 2) {
        switch (t) {
            case 4: return {{'S', 4}, {'E', 3}};
            case 5: return {{'S', 5}, {'E', 4}};
            case 6: return {{'S', 6}, {'E', 2}};
            case 7: return {{'S', 7}, {'E', 3}};
            case 8:
            case 11: return {{'E', 6}, {'E', 3}};
            case 9: return {{'E', 5}, {'E', 4}};
            case 10: return {{'E', 7}, {'E', 2}};
            case 12:
            case 13: return {{'E', 1}};
            case 14:
            case 15:
            case 16:
            case 17: return {{'E', 0}};
            default: break;
        }
    }
    return {};
}

AiDir AiCashier_Canteen::CleaningFacing(int chapter, int t) {
    if (t >= 0 && t <= 7 && (chapter == 1 || chapter == 2)) return AiDir::Right;
    if (chapter == 1) {
        if (t == 8 || t == 9) return AiDir::Up;
        if (t >= 10 && t <= 12) return AiDir::Left;
        if (t >= 13 && t <= 15) return AiDir::Down;
    } else if (chapter == 2) {
        if (t == 12 || t == 13 || t == 16 || t == 17) return AiDir::Up;
        if (t >= 8 && t <= 11) return AiDir::Left;
        if (t == 14 || t == 15) return AiDir::Down;
    }
    return AiDir::None;
}

// A missing node is reported and gives null, which the route builders skip, so a gap in the layout
// shortens the way instead of stopping the cleaner. Any kind other than 'E' is looked up as a seat
// point.
engine::Transform* AiCashier_Canteen::ViaNode(Via v) const {
    CanteenPath* p = CourtPath();
    if (!p || v.k < 0) return nullptr;
    const size_t k = static_cast<size_t>(v.k);
    engine::Transform* t = nullptr;
    if (v.kind == 'E') t = k < p->EnterSitTransArr.size() ? p->EnterSitTransArr[k] : nullptr;
    else t = k < p->sitDownArr2.size() ? p->sitDownArr2[k].p2.get() : nullptr;
    if (!t) LayoutMiss::Report(LayoutMiss::PathOf(p->transform()) + (v.kind == 'E' ? "/EnterSitPoints/" : "/SitPoints/") + std::to_string(v.k));
    return t;
}

void AiCashier_Canteen::CheckToCashierPath() {
    goToSalesPath.clear();
    const int ch = Chapter();
    const int t = CurClenUpIndex;
    bool farther = false;
    // The choice is made from where the cleaner stands now, which may be anywhere between a post
    // and a table. For table 3 it compares E0 with E1, for table 5 E2 with E3. A tie or a missing
    // node keeps the first.
    if (ch == 1 && (t == 1 || t == 5 || t == 3 || t == 7)) {
        // The nearer of the two corridors into the seating area.
        const bool odd = t == 1 || t == 5;
        engine::Transform* a = ViaNode({'E', odd ? 2 : 0});
        engine::Transform* b = ViaNode({'E', odd ? 3 : 1});
        const engine::Vector3 at = transform()->position();
        if (a && b) farther = engine::Vector3::Distance(at, a->position()) > engine::Vector3::Distance(at, b->position());
    }
    for (Via v : OutboundVias(ch, t, farther))
        if (engine::Transform* n = ViaNode(v)) goToSalesPath.emplace_back(n);
    CanteenPath* p = CourtPath();
    engine::Transform* spot = p && t >= 0 && static_cast<size_t>(t) < p->cleanUpArr.size() ? p->cleanUpArr[static_cast<size_t>(t)] : nullptr;
    // Without its cleaning spot the table is cleared from the last via point (or where the
    // cleaner stands), so that it is freed all the same.
    if (spot) goToSalesPath.emplace_back(spot);
    else if (p) LayoutMiss::Report(LayoutMiss::PathOf(p->transform()) + "/waiterWalkPos/" + std::to_string(t + 5));
}

// ---- going to the table, clearing it, and after -------------------------------------------

void AiCashier_Canteen::WalkLeg() {
    // A leg whose node has gone is skipped.
    while (curToSalesIndex < static_cast<int>(goToSalesPath.size()) && !goToSalesPath[static_cast<size_t>(curToSalesIndex)])
        ++curToSalesIndex;
    // Reached after the last node, and at once when the route is empty; cleaning then starts where
    // the cleaner stands.
    if (curToSalesIndex >= static_cast<int>(goToSalesPath.size())) {
        SetState(WorkerState::Ws_CleanUp);
        return;
    }
    engine::Transform* leg = goToSalesPath[static_cast<size_t>(curToSalesIndex)].get();
    m_nextTrans = engine::Handle<engine::Transform>(leg);
    SetAiTarget_Storll(leg, [](Ai_Move* m) {
        auto* a = static_cast<AiCashier_Canteen*>(m);
        // An arrival that comes after the state has changed must not advance the route or start
        // cleaning.
        if (a->workerState != WorkerState::Ws_goToCleanUp) return;
        ++a->curToSalesIndex;
        a->WalkLeg();
    });
}

// The leg counter is reset first because WalkLeg reads it, and WalkLeg comes last because with no
// usable leg it changes the state immediately.
void AiCashier_Canteen::CleanUpGo_Enter(RoomType) {
    curToSalesIndex = 0;
    CanCleanup = false;
    WalkLeg();
}

void AiCashier_Canteen::CleanUp_Enter(RoomType) {
    aiState = AiState::cleartable;
    if (AiDir d = CleaningFacing(Chapter(), CurClenUpIndex); d != AiDir::None) SetAiDir(d);
    StartCleaning(CanteensalesLevel_Proper.SalesTime);
}

// The time is read from the level row on every call, so a row reloaded by UpAiLv2 during the
// cleaning is passed on from the next one.
void AiCashier_Canteen::CleanUp_Execute(RoomType) { TickCleaning(CanteensalesLevel_Proper.SalesTime); }

void AiCashier_Canteen::CleanUp_Exit(RoomType) { EndCleaningBar(); }

// The table number is copied because CurClenUpIndex is cleared before the table is freed and the
// way back is chosen. CanCleanup stays false until NextJob, so no table is accepted on the way out
// of the seating area.
void AiCashier_Canteen::CleanUpOver_Enter(RoomType) {
    const int t = CurClenUpIndex;
    CurClenUpIndex = -1;
    if (CanteenPath* p = CourtPath()) p->CleanUpOver(t);
    ++cleanedCount;
    goToSalesPath.clear();
    for (Via v : ReturnVias(Chapter(), t))
        if (engine::Transform* n = ViaNode(v)) goToSalesPath.emplace_back(n);
    // Tables without return points, such as chapter 1's table 0, go on to the next job from where
    // they were cleaned.
    if (goToSalesPath.empty()) {
        NextJob();
        return;
    }
    std::vector<engine::Transform*> back;
    for (auto& h : goToSalesPath) back.push_back(h.get());
    SetAiTarget(back, [](Ai_Move* m) {
        auto* a = static_cast<AiCashier_Canteen*>(m);
        if (a->workerState == WorkerState::Ws_CleanUpOver) a->NextJob();
    });
}

void AiCashier_Canteen::NextJob() {
    // Must come before the CleanUp call below, which would refuse otherwise.
    CanCleanup = true;
    CanteenRoom* c = canteen.get();
    // A waiting table leaves the queue only once a cleaner has taken it.
    if (c && !c->CleanUpList.empty() && CleanUp(c->CleanUpList.front())) {
        c->CleanUpList.erase(c->CleanUpList.begin());
        return;
    }
    GoToPost();
}

// The state stays Ws_CleanUpOver during this walk while CanCleanup is true, so a table can be
// accepted before the post is reached.
void AiCashier_Canteen::GoToPost() {
    CanCleanup = true;
    CanteenPath* p = CourtPath();
    engine::Transform* posts = p ? p->workerPos.get() : nullptr;
    Vantor::CanteenSave* save = roomSave_canteen();
    // A lone cleaner picks one of the two posts at children 2 and 3 at random; with more staff
    // each has a fixed one, cleaner 0 at child 2 and cleaner 1 at child 3.
    const int child = save && save->salesLv.size() == 1 ? engine::Random::Range(2, 4) : index + 2;
    engine::Transform* post = posts ? LayoutMiss::ChildAt(posts, child) : nullptr;
    // The post's spreading points, not the staff standing there.
    std::vector<engine::Transform*> spots;
    if (post)
        for (size_t i = 0; i < post->childCount(); ++i)
            if (!post->GetChild(i)->gameObject()->GetComponent<AiCashier>()) spots.push_back(post->GetChild(i));
    // Fallback order: a random spreading point, the post itself, and without a post the cleaner's
    // present position.
    engine::Vector3 to = transform()->position();
    if (!spots.empty()) to = spots[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spots.size())))]->position();
    else if (post) to = post->position();
    SetAiTarget(to, [](Ai_Move* m) {
        auto* a = static_cast<AiCashier_Canteen*>(m);
        // If a table was taken on the way, the state is no longer Ws_CleanUpOver and must not be
        // reset to idle.
        if (a->workerState == WorkerState::Ws_CleanUpOver) a->SetState(WorkerState::Ws_Idle);
    });
}
