#include "mall/rooms/RoomBase.h"

#include "engine/core/GameObject.h"
#include "framework/helpers/StringNameMgr.h"
#include "framework/pool/PoolMgr.h"
#include "mall/IMallManagers.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/RoomPathBase.h"
#include "mall/rooms/shop/WaitOpen.h"

void RoomBase::Init(RoomState _state, int _index) {
    roomState = RoomState::_lock;
    index = _index;
    if (queueLineArr.empty()) {
        // A room without a "queueLine" child gets an empty element, which is skipped below.
        engine::Transform* line = LayoutMiss::Child(transform(), "queueLine");
        queueLineArr.emplace_back(line ? line->gameObject()->GetComponent<QueueLineBase>() : nullptr);
    }
    if (!roomPathArr) {
        if (engine::Transform* third = LayoutMiss::ChildAt(transform(), 2))
            roomPathArr = third->gameObject()->GetComponent<RoomPathBase>();
    }
    for (auto& line : queueLineArr)
        if (QueueLineBase* q = line.get()) q->Init();
    if (RoomPathBase* path = roomPathArr.get()) path->Init(index);
    // The subclass sees the change from _lock while roomState still holds it.
    SetState(_state);
    roomState = _state;
    MaxQuqueLine_check = 1;
}

void RoomBase::UnlockSit() {
    if (RoomPathBase* path = roomPathArr.get()) path->UnlockSit();
}

void RoomBase::FristAiQueueGoToRoom(int roomIndex) {
    if (!queueLineArr.empty())
        if (QueueLineBase* q = queueLineArr[0].get()) q->FristAiQueueGoToRoom(roomIndex);
}

void RoomBase::FristAiQueueGoToCheckCash(int checkIndex) {
    if (checkIndex < 0 || static_cast<size_t>(checkIndex) >= checkoutQueue.size()) return;
    if (CheckoutQueue* q = checkoutQueue[static_cast<size_t>(checkIndex)].get()) q->FristAiQueueGoToRoom(index);
}

void RoomBase::Prepare_OutRoom() {
    // The hub lets the first queued customer of this room try to come in.
    Vantor::Served<IRoomMgrController>::Get().Prepare_OutRoom(roomType, index);
}

void RoomBase::ShowBuildSign(RoomState _state, TagTypeName tag, bool atRoom) {
    if (_state == RoomState::_waitUnlock) {
        if (!waitOpen)
            if (engine::Transform* t = Vantor::PoolMgr::Inst()->Spawn(StringNameMgr::WaitOpen))
                waitOpen = t->gameObject()->GetComponent<WaitOpen>();
        if (WaitOpen* w = waitOpen.get()) {
            w->gameObject()->SetActive(true);
            // Named after its room, so that the signs standing at once can be told apart (the
            // pool knows its instances by the list, not by name).
            w->gameObject()->setName(std::string(StringNameMgr::WaitOpen) + "_" + gameObject()->name());
            w->InitWaitOpen(tag, index);
            if (atRoom) w->transform()->setPosition(transform()->position());
            else if (RoomPathBase* p = roomPathArr.get(); p && p->waitopen) w->transform()->setPosition(p->waitopen->position());
        }
    } else if (_state == RoomState::_open && waitOpen) {
        Vantor::PoolMgr::Inst()->Despawn(waitOpen->transform());
        waitOpen = nullptr;
    }
}
