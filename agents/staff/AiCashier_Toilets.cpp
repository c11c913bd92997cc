/*
 * Runs the toilet cleaner, who serves the men's and the women's side with a trolley. CleanUp
 * accepts a stall, CheckToCashierPath joins the corridor points from g_curIndex to that side with
 * the stall's own nodes, and WalkLeg follows them, parking the trolley before the last one. After
 * mopping, CleanUpOver_Enter frees the stall, the trolley is taken again, and GoHome looks for
 * another stall before walking to the post. g_curIndex tells where on the corridor the next route
 * begins and wcPos which side is being served, so both must be right before a stall is accepted.
 */
#include "agents/staff/AiCashier_Toilets.h"

#include "agents/AiBase_Col.h"
#include "agents/AiBubble.h"
#include "agents/staff/AiCashierStateMgr.h"
#include "engine/Log.h"
#include "engine/core/Time.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/toilets/Toilets.h"
#include "mall/rooms/toilets/ToiletsMgr.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"

namespace {

int Chapter() { return PlayerSettingsSource::CurChapter(); }

engine::Transform* ChildOf(engine::GameObject* o, size_t i) {
    engine::Transform* t = o ? o->transform() : nullptr;
    return t && i < t->childCount() ? t->GetChild(i) : nullptr;
}

void Show(engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

}  // namespace

Vantor::ToiletSave* AiCashier_Toilets::roomSave_Wc() const {
    Toilets* t = _toilets.get();
    return t ? t->toiletSave() : nullptr;
}

// Empty for staff other than cleaners and when the room or its path is gone.
std::vector<engine::Transform*> AiCashier_Toilets::workerPath() const {
    Toilets* t = _toilets.get();
    RoomPathBase* p = t ? t->roomPathArr.get() : nullptr;
    return p && aiType == WorkerType::sales ? p->waiterWalkPosArr1 : std::vector<engine::Transform*>{};
}

// The bonus is a percentage on a base of 3: 50 gives (0.5 + 1) * 3 = 4.5, an empty list 3.
float AiCashier_Toilets::MoveSpeed() const {
    if (aiType != WorkerType::sales) return Ai_Move::MoveSpeed();
    const auto& bonus = ToiletsSalesLevel_Proper.addMoveSpeed;
    return ((bonus.empty() ? 0.0f : bonus[0]) * 0.01f + 1.0f) * 3.0f;
}

// The walking animation depends on pushCart, so that flag has to be switched before the next walk
// begins.
void AiCashier_Toilets::SetAiAnimator(AiState state) {
    if (state == AiState::move) PlayOnCurrent(pushCart ? "Refuse_trolley" : "walk");
    else if (state == AiState::cashier) PlayOnCurrent("cashier");
    else AiCashier::SetAiAnimator(state);
}

void AiCashier_Toilets::Init(int _index, RoomBase* _room) {
    roomBase = engine::Handle<RoomBase>(_room);
    goToSalesPath.clear();
    index = _index;
    _toilets = engine::Handle<Toilets>(dynamic_cast<Toilets*>(_room));
    workerState = WorkerState::None;
    wcPos = WcPos::wc_out;
    workerCD = 0;
    if (aiType == WorkerType::sales) {
        UpAiLv2();
        // The post's place on the corridor, where the first route starts: point 1 for cleaner 0,
        // point 6 for the others. AtPost restores the same values.
        g_curIndex = index != 0 ? 6 : 1;
    }
    SetModel();
    // The facing sub-models in the order Right, Up, Down, Left; the mop hangs at child 1 facing
    // right or down and at child 2 facing up or left, the trolley at child 3.
    engine::GameObject* views[4] = {dirRightObj.get(), dirUpObj.get(), dirDownObj.get(), dirLeftObj.get()};
    const size_t mopAt[4] = {1, 2, 1, 2};
    for (size_t i = 0; i < 4; ++i) {
        mop[i] = engine::Handle<engine::Transform>(ChildOf(views[i], mopAt[i]));
        sweepCar[i] = engine::Handle<engine::Transform>(ChildOf(views[i], 3));
        if (views[i] && (!mop[i] || !sweepCar[i])) engine::Log::Error("保洁员模型缺少拖把或推车：" + views[i]->name());
    }
    pushCart = true;
    SetState(WorkerState::Ws_Idle);
}

// The cleaner's level is read from the save's cashierLv list. A missing entry counts as level 1,
// which asks the lookup for 0; without a save the previous row stays.
void AiCashier_Toilets::UpAiLv2() {
    Vantor::ToiletSave* save = roomSave_Wc();
    if (!save) return;
    const int lv = index >= 0 && static_cast<size_t>(index) < save->cashierLv.size() ? save->cashierLv[static_cast<size_t>(index)] : 1;
    ToiletsSalesLevel_Proper = ToiletsSalesLevel_DataGetter::GetDataBySameID(1, lv - 1, -1);
}

void AiCashier_Toilets::SetMopsShown(bool shown) {
    for (auto& m : mop) Show(m.get(), shown);
}

// The men's path comes from the cleaner's own room, the women's from the manager's side 1. Either
// can be null, and callers test for it.
ToiletsPath* AiCashier_Toilets::SidePath(bool men) const {
    if (men) {
        Toilets* t = _toilets.get();
        return t ? t->roomPath() : nullptr;
    }
    ToiletsMgr* mgr = ToiletsMgr::Existing();
    Toilets* women = mgr ? mgr->Side(1) : nullptr;
    return women ? women->roomPath() : nullptr;
}

// Node 0 is the stall's entry point, 1 the place where the trolley is left, 2 the mopping spot. A
// missing node is reported and gives null, which callers leave out of the route.
engine::Transform* AiCashier_Toilets::StallNode(bool men, int s, int which) const {
    ToiletsPath* p = SidePath(men);
    if (!p || s < 0) return nullptr;
    const size_t k = static_cast<size_t>(s);
    engine::Transform* t = nullptr;
    if (which == 0) t = k < p->EnterSitTransArr.size() ? p->EnterSitTransArr[k] : nullptr;
    else if (k < p->sitDownArr.size()) t = (which == 1 ? p->sitDownArr[k].p0 : p->sitDownArr[k].p1).get();
    if (!t)
        LayoutMiss::Report(LayoutMiss::PathOf(p->transform()) + (which == 0 ? "/EnterSitPoints/" : "/SitPoints/") + std::to_string(s) +
                           (which == 0 ? "" : which == 1 ? "/0" : "/1"));
    return t;
}

engine::Transform* AiCashier_Toilets::WalkPoint(int k) const {
    const auto points = workerPath();
    if (k >= 0 && static_cast<size_t>(k) < points.size()) return points[static_cast<size_t>(k)];
    Toilets* t = _toilets.get();
    if (RoomPathBase* p = t ? t->roomPathArr.get() : nullptr) LayoutMiss::Report(LayoutMiss::PathOf(p->transform()) + "/waiterWalkPos/" + std::to_string(k));
    return nullptr;
}

bool AiCashier_Toilets::CheckCleanPos() const {
    Toilets* t = _toilets.get();
    return t && !t->CleanUpList.empty();
}

// A refusal leaves everything unchanged, so the caller can keep the stall queued. CanCleanup
// covers the time after mopping, when CurClenUpIndex is already -1 but the trolley has not been
// fetched. The route, and with it wcPos, is set before the state change that starts the walk.
bool AiCashier_Toilets::CleanUp(bool isMan, int stall) {
    if (CurClenUpIndex >= 0 || !CanCleanup) return false;
    CurClenUpIndex = stall;
    CheckToCashierPath(isMan, stall);
    SetState(WorkerState::Ws_goToCleanUp);
    return true;
}

// Queue entries pack side and stall into one number: 0 to 3 are the men's stalls, 4 to 7 the
// women's. Entry 6 is the women's stall 2.
bool AiCashier_Toilets::CleanUp(int entry) { return CleanUp(entry < 4, entry % 4); }

// Prefers the first waiting stall on the side where the cleaner is, to save the walk across;
// otherwise the front of the queue. On the men's side the list {5, 1, 2} gives entry 1, and with
// wcPos at wc_out it gives 5.
bool AiCashier_Toilets::CleanUpInList() {
    Toilets* t = _toilets.get();
    if (!t || t->CleanUpList.empty()) return false;
    auto& list = t->CleanUpList;
    size_t pick = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if ((wcPos == WcPos::wc_men && list[i] < 4) || (wcPos == WcPos::wc_women && list[i] > 3)) {
            pick = i;
            break;
        }
    // A waiting stall leaves the queue only once the cleaner has taken it.
    if (!CleanUp(list[pick])) return false;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
    return true;
}

// Corridor points run from 0 at the men's side to 7 at the women's. From 6 to the men's side the
// walk is 6, 5, 4, 3, 2, 1, 0; from 1 to the women's it is 1 up to 7. A cleaner at the post next
// to the wanted side goes straight to its end point, and one already at that end gets no corridor
// points, just the stall's nodes.
void AiCashier_Toilets::CheckToCashierPath(bool isMan, int s) {
    goToSalesPath.clear();
    const int i = g_curIndex;
    wcPos = isMan ? WcPos::wc_men : WcPos::wc_women;
    const int e = isMan ? 0 : 7;
    randEndInde = e;
    std::vector<int> walk;
    if (i == 6 && !isMan) walk = {7};
    else if (i == 1 && isMan) walk = {0};
    else if (e < i)
        for (int k = i; k >= e; --k) walk.push_back(k);
    else if (i < e)
        for (int k = i; k <= e; ++k) walk.push_back(k);
    for (int k : walk)
        if (engine::Transform* w = WalkPoint(k)) goToSalesPath.emplace_back(w);
    // The order matters: WalkLeg parks the trolley on reaching the last node but one, which is
    // node 1 when all three exist.
    for (int which = 0; which < 3; ++which)
        if (engine::Transform* n = StallNode(isMan, s, which)) goToSalesPath.emplace_back(n);
}

// ---- to the stall, mopping, and back -------------------------------------------------------

void AiCashier_Toilets::WalkLeg() {
    // Nodes that have gone since the route was laid are passed over; if none is left, mopping
    // starts on the spot.
    while (curToSalesIndex < static_cast<int>(goToSalesPath.size()) && !goToSalesPath[static_cast<size_t>(curToSalesIndex)])
        ++curToSalesIndex;
    if (curToSalesIndex >= static_cast<int>(goToSalesPath.size())) {
        SetState(WorkerState::Ws_CleanUp);
        return;
    }
    engine::Transform* leg = goToSalesPath[static_cast<size_t>(curToSalesIndex)].get();
    m_nextTrans = engine::Handle<engine::Transform>(leg);
    SetAiTarget_Storll(leg, [](Ai_Move* m) {
        auto* a = static_cast<AiCashier_Toilets*>(m);
        if (a->workerState != WorkerState::Ws_goToCleanUp) return;
        ++a->curToSalesIndex;
        // The trolley stays at A, the last stop before the mopping spot.
        if (a->curToSalesIndex == static_cast<int>(a->goToSalesPath.size()) - 1) a->ParkTrolley();
        // Called after parking, so that the last leg is walked without the trolley. With a route
        // of four nodes, the third arrival raises the index to 3, which is 4 - 1, and parks it.
        a->WalkLeg();
    });
}

void AiCashier_Toilets::ParkTrolley() {
    pushCart = false;
    SetMopsShown(true);
    Toilets* t = _toilets.get();
    for (auto& cart : sweepCar) {
        engine::Transform* c = cart.get();
        // The cart of the view now showing gives the position for its parked copy; the carts of
        // the hidden views are passed over.
        if (!c || !c->gameObject()->activeInHierarchy()) continue;
        if (engine::Transform* parked = t ? t->ParkedCart(c) : nullptr) {
            parked->gameObject()->SetActive(true);
            parked->setPosition(c->position());
        }
    }
    // Hidden in all four views, so that turning does not bring a cart back into the cleaner's
    // hands.
    for (auto& cart : sweepCar) Show(cart.get(), false);
}

// Undoes ParkTrolley for all four views, because the cleaner may face another way now than when
// the trolley was parked.
void AiCashier_Toilets::TakeTrolley() {
    pushCart = true;
    SetMopsShown(false);
    Toilets* t = _toilets.get();
    for (auto& cart : sweepCar) {
        if (engine::Transform* parked = t ? t->ParkedCart(cart.get()) : nullptr) parked->gameObject()->SetActive(false);
        Show(cart.get(), true);
    }
}

void AiCashier_Toilets::CleanUpGo_Enter(RoomType) {
    curToSalesIndex = 0;
    CanCleanup = false;
    WalkLeg();
}

void AiCashier_Toilets::CleanUp_Enter(RoomType) {
    aiState = AiState::cleartable;
    // In chapter 2 the side decides the facing, in chapter 1 the stall: 0 and 1 face right, 2 and
    // 3 left. In other chapters it stays as it was.
    if (Chapter() == 2) {
        SetAiDir(wcPos != WcPos::wc_men ? AiDir::Left : AiDir::Right);
    } else if (Chapter() == 1) {
        const int s = CurClenUpIndex;
        if (s == 0 || s == 1 || s == 4 || s == 5) SetAiDir(AiDir::Right);
        else if (s == 2 || s == 3 || s == 6 || s == 7) SetAiDir(AiDir::Left);
    }
    StartCleaning(ToiletsSalesLevel_Proper.SalesTime);
}

void AiCashier_Toilets::CleanUp_Execute(RoomType) { TickCleaning(ToiletsSalesLevel_Proper.SalesTime); }

void AiCashier_Toilets::CleanUp_Exit(RoomType) { EndCleaningBar(); }

// wcPos still holds the side chosen when the stall was accepted, and it is needed to free the
// right stall and find its nodes. The stall number is copied before CurClenUpIndex is cleared.
void AiCashier_Toilets::CleanUpOver_Enter(RoomType) {
    const int s = CurClenUpIndex;
    CurClenUpIndex = -1;
    const bool men = wcPos == WcPos::wc_men;
    if (ToiletsPath* p = SidePath(men)) p->CleanUpOver(wcPos, s);
    ++cleanedCount;
    goToSalesPath.clear();
    std::vector<engine::Transform*> back;
    for (int which : {1, 0})
        if (engine::Transform* n = StallNode(men, s, which)) {
            goToSalesPath.emplace_back(n);
            back.push_back(n);
        }
    // CanCleanup must be true before GoHome, whose search of the queue goes through CleanUp and
    // would be refused otherwise. The trolley is taken first, so that either walk that follows
    // shows it.
    auto atTrolley = [](Ai_Move* m) {
        auto* a = static_cast<AiCashier_Toilets*>(m);
        if (a->workerState != WorkerState::Ws_CleanUpOver) return;
        a->TakeTrolley();
        a->goToSalesPath.clear();
        a->CanCleanup = true;
        a->GoHome();
    };
    // With no nodes to walk there is no arrival to wait for, so the step is run directly.
    if (back.empty()) {
        atTrolley(this);
        return;
    }
    SetAiTarget(back, atTrolley);
}

// g_curIndex is moved to the end of the side just served before the queue is searched, because a
// new route is built from it. With nothing waiting, cleaner 0 walks from the women's side by 7
// down to 1 and from the men's by 0 alone; the others mirror this, with 0 up to 6 and 7 alone.
void AiCashier_Toilets::GoHome() {
    std::vector<int> walk;
    if (wcPos != WcPos::wc_men) {
        g_curIndex = 7;
        if (CleanUpInList()) return;
        walk = {7};
        if (index == 0)
            for (int k = 6; k >= 1; --k) walk.push_back(k);
    } else {
        g_curIndex = 0;
        if (CleanUpInList()) return;
        walk = {0};
        if (index != 0)
            for (int k = 1; k <= 6; ++k) walk.push_back(k);
    }
    std::vector<engine::Transform*> route;
    for (int k : walk)
        if (engine::Transform* w = WalkPoint(k)) route.push_back(w);
    Toilets* t = _toilets.get();
    ToiletsPath* p = t ? t->roomPath() : nullptr;
    engine::Transform* posts = p ? p->WorkerPosNode() : nullptr;
    if (engine::Transform* post = posts ? LayoutMiss::ChildAt(posts, index) : nullptr) route.push_back(post);
    if (route.empty()) {
        AtPost();
        return;
    }
    SetAiTarget(route, [](Ai_Move* m) {
        auto* a = static_cast<AiCashier_Toilets*>(m);
        // A stall accepted during the walk home changes the state, and this arrival is then
        // ignored.
        if (a->workerState == WorkerState::Ws_CleanUpOver) a->AtPost();
    });
}

// Position and side are reset before the queue is tried, since CleanUp builds its route from
// g_curIndex. At the post no side is nearer by wcPos, so the front entry is taken; the cleaner
// turns idle if the queue is empty or the stall is refused.
void AiCashier_Toilets::AtPost() {
    g_curIndex = index != 0 ? 6 : 1;
    wcPos = WcPos::wc_out;
    Toilets* t = _toilets.get();
    if (t && !t->CleanUpList.empty() && CleanUp(t->CleanUpList.front())) {
        t->CleanUpList.erase(t->CleanUpList.begin());
        return;
    }
    SetState(WorkerState::Ws_Idle);
}
