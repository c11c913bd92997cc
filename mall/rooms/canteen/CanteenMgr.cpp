/*
 * Gives the rest of the mall one entry to the food court and passes requests on to its room, path,
 * queue and level display. Init must run first, since it finds the CanteenRoom that the other
 * methods need; until then they do nothing or answer false. Customers enter in two steps, first
 * through the door with EnterDoor and later to the counter with MoveToCheckCash, and each step
 * tests for space before it changes the customer.
 */
#include "mall/rooms/canteen/CanteenMgr.h"

#include "agents/IAiCustomer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/canteen/CanteenLvCol.h"
#include "mall/rooms/canteen/CanteenPath.h"
#include "mall/rooms/canteen/CanteenRoom.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"

using Vantor::PlayerDataMgr;

namespace {
IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }
}  // namespace

void CanteenMgr::Register() { engine::ComponentRegistry::Get().Register<CanteenMgr>("CanteenMgr"); }

void CanteenMgr::Init() {
    // The level display comes first because the room reaches its seats, food and litter through
    // CanteenLvMgr.
    CanteenLvMgr::Inst()->OnInit();
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    roomSave = mgr->GetCanteenRoomData(-1);
    engine::Transform* first = LayoutMiss::ChildAt(transform(), 0);
    room = first ? first->gameObject()->GetComponent<CanteenRoom>() : nullptr;
    // An owned food court is open. Without a save record it waits for unlocking if shop room 7 has
    // data, and is locked otherwise.
    RoomState state = RoomState::_lock;
    if (roomSave) state = RoomState::_open;
    else if (mgr->GetShopRoomData_toIndex(7, -1)) state = RoomState::_waitUnlock;
    if (CanteenRoom* r = room.get()) r->Init(state, 0);
}

void CanteenMgr::UnlockRoom() {
    // The record is fetched again because the one read in Init was null while the food court was
    // locked.
    roomSave = PlayerDataMgr::Inst()->GetCanteenRoomData(-1);
    if (CanteenRoom* r = room.get()) {
        r->SetState(RoomState::_open);
        r->UnlockRoom();
    }
}

void CanteenMgr::SetWaitOpen() {
    if (CanteenRoom* r = room.get()) r->SetState(RoomState::_waitUnlock);
}

void CanteenMgr::UpdateRoomLevel(int index) {
    if (CanteenLvMgr* lv = CanteenLvMgr::Existing())
        if (CanteenLvCol* c = lv->roomLv.get()) c->SetProb(index);
}

void CanteenMgr::UnlockRoomSit() {
    if (CanteenRoom* r = room.get()) {
        // The seat limit is raised before Prepare_OutRoom runs, so that call already sees the new
        // places.
        r->UnlockSit();
        r->Prepare_OutRoom();
    }
}

void CanteenMgr::CheckQueueLine(Ai_Move* ai) {
    if (CanteenRoom* r = room.get()) r->CheckQueueLine(ai);
}

// Needs both a free place and room in the first cashier queue. With maxAiCount 6 and CurAiCount 6
// the difference is 0 and the answer is false, with the customer unchanged.
bool CanteenMgr::EnterDoor(int index, Ai_Move* ai) {
    CanteenRoom* r = room.get();
    RoomPathBase* path = r ? r->roomPathArr.get() : nullptr;
    if (!path || path->maxAiCount - path->CurAiCount <= 0) return false;
    CheckoutQueue* cash = r->checkoutQueue.empty() ? nullptr : r->checkoutQueue[0].get();
    if (!cash || cash->GetVacancyCount() <= 0) return false;
    // The room index and type are set before the walk starts, so the walk's callbacks find the
    // customer already assigned to the food court.
    Vantor::Served<IAiCustomer>::Get().SetRoomIndex(ai, index);
    Walk().State(ai).inRoomType = RoomType::canteen;
    path->EnterDoor(ai);
    return true;
}

bool CanteenMgr::MoveToCheckCash(int index, int checkIndex, Ai_Move* ai) {
    CanteenRoom* r = room.get();
    RoomPathBase* path = r ? r->roomPathArr.get() : nullptr;
    // A count of 0 or less means the checkout point cannot take a customer now; the false answer
    // lets the queue keep the customer waiting.
    if (!path || path->GetCheckCount(checkIndex) <= 0) return false;
    Vantor::Served<IAiCustomer>::Get().SetRoomIndex(ai, index);
    Walk().State(ai).inRoomType = RoomType::canteen;
    path->EnterToCheckCash(ai, checkIndex);
    return true;
}

void CanteenMgr::FakeData(Ai_Move* ai) {
    CanteenRoom* r = room.get();
    QueueLineBase* q = r && !r->queueLineArr.empty() ? r->queueLineArr[0].get() : nullptr;
    if (!q) return;
    // The customer is moved before the queue is asked, because the walk to the decision point
    // starts from its current position.
    if (engine::Transform* check = q->lineCheckTrans.get()) Walk().Place(ai, check->position());
    CheckQueueLine(ai);
}
