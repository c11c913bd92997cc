/*
 * Finds one room's waypoint groups by child name and moves customers along them. Init fills the
 * lists that the other methods index, so it has to run before any customer is sent in. EnterDoor
 * lists and counts the customer and starts the door walk; its arrival callback claims the first
 * free seat, and GoToSit then leads there by way of an approach point. Cashier points keep their
 * own parallel lists of occupant, count and maximum. Outside Init these methods only take up
 * places and never give them back.
 */
#include "mall/rooms/RoomPathBase.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/RoomBase.h"

// Looks at direct children only and returns the first match, so a group nested deeper is not found
// and a second group of the same name is ignored.
engine::Transform* RoomPathBase::Group(const std::string& name, bool required) const {
    engine::Transform* t = transform();
    for (size_t i = 0; i < t->childCount(); ++i)
        if (engine::Transform* c = t->GetChild(i); c->gameObject()->name() == name) return c;
    if (required) LayoutMiss::Report(LayoutMiss::PathOf(t) + "/" + name);
    return nullptr;
}

std::vector<engine::Vector3> RoomPathBase::SetPosArr(engine::Transform* _parent) {
    std::vector<engine::Vector3> out;
    if (!_parent) return out;
    for (size_t i = 0; i < _parent->childCount(); ++i) out.push_back(_parent->GetChild(i)->position());
    return out;
}

std::vector<engine::Transform*> RoomPathBase::SetTransArr(engine::Transform* _parent) {
    std::vector<engine::Transform*> out;
    if (!_parent) return out;
    for (size_t i = 0; i < _parent->childCount(); ++i) out.push_back(_parent->GetChild(i));
    return out;
}

void RoomPathBase::Init(int index) {
    StudyingList.clear();
    CurAiCount = 0;
    CurAiCount_UI = 0;
    waitopen = Group("waitopen", false);
    sitPosArr = SetTransArr(Group("SitPoints", false));
    CheckCashPoints = SetTransArr(Group("CheckCashPoints", false));
    // The three cashier lists run parallel to CheckCashPoints, each point starting empty with a
    // maximum of 1. A room without such points leaves them untouched.
    if (!CheckCashPoints.empty()) {
        const size_t n = CheckCashPoints.size();
        maxCheckCount.assign(n, 1);
        CurCheckCount.assign(n, 0);
        CheckCashList.assign(n, nullptr);
    }
    // The four position groups belong to every room path.
    EnterSitPosArr = SetPosArr(Group("EnterSitPoints", true));
    // The line above already reports a missing EnterSitPoints group, so this second lookup is
    // optional to avoid reporting it twice.
    EnterSitTransArr = SetTransArr(Group("EnterSitPoints", false));
    ExitSitPosArr = SetPosArr(Group("ExitSitPoints", true));
    EnterDoorPosArr = SetPosArr(Group("EnterDoorPoints", true));
    ExitDoorPosArr = SetPosArr(Group("ExitDoorPoints", true));
    waiterWalkPosArr1 = SetTransArr(Group("waiterWalkPos", false));
    waiterWalkPosArr2 = SetTransArr(Group("waiterWalkPos2", false));
    shopMgrWalkPos = SetTransArr(Group("shopMgrWalkPos", false));
    engine::GameObject* parent = gameObject()->parentObject();
    // The room component is expected on the direct parent object; without a parent the handle
    // stays null.
    roomBase = parent ? parent->GetComponent<RoomBase>() : nullptr;
    isHaveAi_ = false;
    roomIndex = index;
    isCanComeIn.assign(sitPosArr.size(), true);
    // Runs last so that an override finds the seats and their flags already filled. Init itself
    // does not set maxAiCount.
    SetCurMaxSitCount();
}

void RoomPathBase::EnterDoor(Ai_Move* ai) {
    StudyingList.push_back(ai);
    // Counted before the walk starts, so GetVacancyCount already drops while the customer is still
    // on the way: with a maximum of 6 and 2 inside, a third entry leaves 3.
    ++CurAiCount;
    IAiWalk& walk = Vantor::Served<IAiWalk>::Get();
    walk.SetQueueIndex(ai, -1);
    walk.WalkPositions(ai, EnterDoorPosArr, [this](Ai_Move* a) { EnterDoorEvent(a); });
}

void RoomPathBase::EnterDoorEvent(Ai_Move* ai) {
    // CurAiCount already includes this customer, so an equal count is still allowed: with a
    // maximum of 6, the sixth passes and a seventh is refused.
    if (maxAiCount < CurAiCount) {
        engine::Log::Error("没有空位");
        return;
    }
    for (size_t i = 0; i < isCanComeIn.size(); ++i) {
        if (!isCanComeIn[i]) continue;
        // The seat is claimed before the walk, otherwise another customer arriving meanwhile could
        // be given the same one.
        isCanComeIn[i] = false;
        GoToSit(static_cast<int>(i), ai);
        return;
    }
    engine::Log::Error("没找到空位");
}

void RoomPathBase::GoToSit(int sitIndex, Ai_Move* aiLogic) {
    Vantor::Served<IAiWalk>::Get().SetQueueIndex(aiLogic, sitIndex);
    GoToSit(sitIndex, aiLogic, [this](Ai_Move* a) { ArrivedTarget_Sit(a); });
}

void RoomPathBase::GoToSit(int sitIndex, Ai_Move* aiLogic, AiAction action) {
    // Seats 0-2 are approached through point 0, 3-5 through point 1, the rest through point 2.
    const size_t approach = sitIndex <= 2 ? 0 : (sitIndex <= 5 ? 1 : 2);
    // Seat 7 uses approach point 2, so it needs at least three entry points and eight seats. A
    // negative index is rejected before it is cast to an unsigned one.
    if (approach >= EnterSitPosArr.size() || sitIndex < 0 || static_cast<size_t>(sitIndex) >= sitPosArr.size()) {
        LayoutMiss::Report(LayoutMiss::PathOf(transform()) + "/EnterSitPoints/" + std::to_string(approach));
        return;
    }
    engine::Transform* seat = sitPosArr[static_cast<size_t>(sitIndex)];
    engine::Handle<engine::Transform> seatH(seat);
    // The walk has two legs, the second started by the first one's callback. The seat is held by
    // handle because it may be gone by then, in which case `action` is not run.
    Vantor::Served<IAiWalk>::Get().WalkPosition(aiLogic, EnterSitPosArr[approach], [seatH, action](Ai_Move* a) {
        if (engine::Transform* s = seatH.get()) Vantor::Served<IAiWalk>::Get().WalkPoint(a, s, true, action);
    });
}

void RoomPathBase::EnterToCheckCash(Ai_Move* ai, int checkIndex) {
    if (checkIndex < 0 || static_cast<size_t>(checkIndex) >= CheckCashPoints.size()) {
        LayoutMiss::Report(LayoutMiss::PathOf(transform()) + "/CheckCashPoints/" + std::to_string(checkIndex));
        return;
    }
    CheckCashList[static_cast<size_t>(checkIndex)] = ai;
    ++CurCheckCount[static_cast<size_t>(checkIndex)];
    IAiWalk& walk = Vantor::Served<IAiWalk>::Get();
    walk.SetQueueIndex(ai, -1);
    walk.WalkPoint(ai, CheckCashPoints[static_cast<size_t>(checkIndex)], false,
                   [this](Ai_Move* a) { ArrivedTarget_CheckCash(a); });
}

int RoomPathBase::GetCheckCount(int checkIndex) const {
    // An invalid index reads as no room left. A point with maximum 1 gives 1 while empty and 0
    // once a customer has been sent there.
    if (checkIndex < 0 || static_cast<size_t>(checkIndex) >= maxCheckCount.size() ||
        static_cast<size_t>(checkIndex) >= CurCheckCount.size())
        return 0;
    return maxCheckCount[static_cast<size_t>(checkIndex)] - CurCheckCount[static_cast<size_t>(checkIndex)];
}

int RoomPathBase::GetCurCheckCount(int checkIndex) const {
    if (checkIndex < 0 || static_cast<size_t>(checkIndex) >= CurCheckCount.size()) return 0;
    return CurCheckCount[static_cast<size_t>(checkIndex)];
}

Ai_Move* RoomPathBase::GetCheckCashList(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= CheckCashList.size()) return nullptr;
    return CheckCashList[static_cast<size_t>(index)];
}

RoomPathBase::SitDown RoomPathBase::SitDownOf(engine::Transform* t) {
    SitDown d;
    // All or nothing: a node with two children leaves all three handles null.
    if (t && t->childCount() >= 3) {
        d.p0 = t->GetChild(0);
        d.p1 = t->GetChild(1);
        d.p2 = t->GetChild(2);
    }
    return d;
}
