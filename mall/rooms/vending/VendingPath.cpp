/*
 * Moves customers between the vending corner's door, its slots and the exit, and keeps count of
 * who is inside. EnterDoor adds a customer, GoToSit walks it to a slot, ArrivedTarget_Sit starts
 * the machine, and ExitDoor undoes the bookkeeping and sends it out. CurAiCount, StudyingList and
 * isCanComeIn have to stay in step, since admission depends on them. VendingQueue comes before all
 * this: it picks a check point and asks the manager to admit the customer there, without a wait in
 * line.
 */
#include "mall/rooms/vending/VendingPath.h"

#include <algorithm>

#include "agents/IAiCustomer.h"
#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "mall/IMallManagers.h"
#include "mall/rooms/RoomBase.h"
#include "mall/rooms/vending/VendingMachine.h"

namespace {
IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }
IAiCustomer& Customer() { return Vantor::Served<IAiCustomer>::Get(); }
}  // namespace

void VendingPath::Register() { engine::ComponentRegistry::Get().Register<VendingPath>("VendingPath"); }

// Sets no count here; it only finds the VendingMachine on the parent object. Without one, room is
// null and ArrivedTarget_Sit does nothing.
void VendingPath::SetCurMaxSitCount() {
    engine::GameObject* parent = gameObject()->parentObject();
    room = parent ? parent->GetComponent<VendingMachine>() : nullptr;
}

void VendingPath::Init(int index) {
    SetCurMaxSitCount();
    RoomPathBase::Init(index);
    // Assigned after the base Init so that this limit is the one that stands.
    maxAiCount = kMaxUsers;
}

void VendingPath::EnterDoor(Ai_Move* ai) {
    StudyingList.push_back(ai);
    ++CurAiCount;
    // -1 marks a customer without a slot; ExitDoor frees a slot only for an index of 0 or more.
    Walk().SetQueueIndex(ai, -1);
    RoomPathBase::EnterDoorEvent(ai);
}

void VendingPath::GoToSit(int sitIndex, Ai_Move* aiLogic, AiAction action) {
    Customer().Shop(aiLogic).sitIndex = sitIndex;
    // An index outside the slots is still recorded on the customer, but no walk starts.
    if (sitIndex < 0 || static_cast<size_t>(sitIndex) >= sitPosArr.size()) return;
    engine::Handle<engine::Transform> slot(sitPosArr[static_cast<size_t>(sitIndex)]);
    auto toSlot = [slot, action](Ai_Move* a) {
        // The action goes with this last leg only, so it is not tied to reaching the entry point.
        if (engine::Transform* s = slot.get()) Walk().WalkPoint(a, s, false, action);
    };
    // A customer sent on from the upper shops after a sale walks straight to its slot.
    if ((Walk().State(aiLogic).classRoomIndex > 6 && Customer().promoteSucc(aiLogic)) ||
        static_cast<size_t>(sitIndex) >= EnterSitPosArr.size())
        toSlot(aiLogic);
    else
        Walk().WalkPosition(aiLogic, EnterSitPosArr[static_cast<size_t>(sitIndex)], toSlot);
}

void VendingPath::ArrivedTarget_Sit(Ai_Move* aiLogic) {
    if (VendingMachine* r = room.get()) r->BeginCd(aiLogic);
}

// Bookkeeping happens as the walk out begins, not when it ends, so the slot can be taken while the
// customer is still leaving.
void VendingPath::ExitDoor(Ai_Move* ai) {
    const int q = Walk().State(ai).queueIndex;
    std::vector<engine::Vector3> route;
    // The route starts at the slot's own exit point. An index without one uses point 1 if it
    // exists, and the door points follow.
    if (q >= 0 && static_cast<size_t>(q) < ExitSitPosArr.size()) route.push_back(ExitSitPosArr[static_cast<size_t>(q)]);
    else if (ExitSitPosArr.size() > 1) route.push_back(ExitSitPosArr[1]);
    route.insert(route.end(), ExitDoorPosArr.begin(), ExitDoorPosArr.end());
    Walk().WalkPositions(ai, route, [](Ai_Move* a) { Vantor::Served<IRoomMgrController>::Get().ExitDoorOverEvent(a, true); });
    for (auto it = StudyingList.begin(); it != StudyingList.end(); ++it)
        if (*it == ai) {
            StudyingList.erase(it);
            break;
        }
    --CurAiCount;
    if (q >= 0 && static_cast<size_t>(q) < isCanComeIn.size()) isCanComeIn[static_cast<size_t>(q)] = true;
    // True only if the corner was full before this exit: with a maximum of 2, going from 2 to 1
    // gives 1 + 1 = 2 and calls Prepare_OutRoom, while going from 1 to 0 does not.
    if (CurAiCount + 1 == maxAiCount)
        if (VendingMachine* r = room.get()) r->Prepare_OutRoom();
}

// ---- the decision point ----------------------------------------------------------------------

int VendingQueue::PickCheckPoint(float d1, float d2, float d3) {
    if (!(std::min(d1, d2) < d3)) return 2;
    return d1 < d2 ? 0 : 1;
}

void VendingQueue::Init() {
    QueueLineBase::Init();
    // Cleared first so that a repeated Init does not keep an old point when no child has the name.
    lineCheck3Trans = nullptr;
    for (size_t i = 0; i < transform()->childCount(); ++i)
        if (transform()->GetChild(i)->gameObject()->name() == "LineCheck3") lineCheck3Trans = transform()->GetChild(i);
    // The third check point is no slot.
    if (engine::Transform* third = lineCheck3Trans.get())
        for (size_t i = 0; i < QueueTransArray.size(); ++i)
            if (QueueTransArray[i] == third) {
                // Both arrays lose the same index, which keeps each transform paired with its
                // position.
                QueueTransArray.erase(QueueTransArray.begin() + static_cast<long>(i));
                QueuePosArray.erase(QueuePosArray.begin() + static_cast<long>(i));
                break;
            }
}

void VendingQueue::ToCheckPos(Ai_Move* aiLogic) {
    engine::Transform* target = lineCheckTrans.get();
    // The nearest point is chosen only when all three exist; otherwise lineCheckTrans is used.
    if (lineCheck2Trans && lineCheck3Trans && target) {
        const engine::Vector3 at = Walk().Position(aiLogic);
        engine::Transform* pts[3] = {target, lineCheck2Trans.get(), lineCheck3Trans.get()};
        target = pts[PickCheckPoint(engine::Vector3::Distance(at, pts[0]->position()), engine::Vector3::Distance(at, pts[1]->position()),
                                    engine::Vector3::Distance(at, pts[2]->position()))];
    }
    if (!target) return;
    engine::Handle<VendingQueue> self(this);
    Walk().WalkPoint(aiLogic, target, true, [self](Ai_Move* ai) {
        VendingQueue* q = self.get();
        RoomBase* r = q ? q->room.get() : nullptr;
        RoomPathBase* path = r ? r->roomPathArr.get() : nullptr;
        // Vacancy is tested again because another customer may have taken the place during the
        // walk.
        if (!path || path->GetVacancyCount() <= 0) {
            Walk().State(ai).inRoomType = RoomType::vending;
            Vantor::Served<IRoomMgrController>::Get().ExitDoorOverEvent(ai, true);
            return;
        }
        if (VendingMgr* mgr = VendingMgr::Existing()) mgr->EnterDoor(0, ai);
    });
}
