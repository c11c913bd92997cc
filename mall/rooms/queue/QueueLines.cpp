/*
 * Keeps customers in waiting lines: one for entering a room and, built on it, one for a shop's
 * till. Whoever joins takes the number of arrived customers already in the line as a slot and
 * walks there; at slot 0 the hub is first asked to admit them straight away. An admission ends in
 * FirstQueueAiExitEvent, which shifts the rest up by one and offers the new head a place in turn.
 * The list, QueueCount_cur and the customers' queueIndex and arrivedCheckPos describe the same
 * line, so they have to change together. A customer without a slot is turned away.
 */
#include "agents/IAiCustomer.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/IMallManagers.h"
#include "mall/rooms/QueueLineBase.h"
#include "mall/rooms/RoomBase.h"
#include "mall/rooms/RoomChance.h"
#include "mall/rooms/RoomPathBase.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "tables/AppConst.h"

namespace {
IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }
IAiCustomer& Customer() { return Vantor::Served<IAiCustomer>::Get(); }
IRoomMgrController& Hub() { return Vantor::Served<IRoomMgrController>::Get(); }
// Counts list members whose arrivedCheckPos is set. The joining code clears the newcomer's own
// flag before calling this, so the result is the number of others in the line and serves directly
// as a zero-based slot.
int CountArrived(const std::vector<Ai_Move*>& list) {
    int k = 0;
    for (Ai_Move* a : list)
        if (Customer().Shop(a).arrivedCheckPos) ++k;
    return k;
}
}  // namespace

// Climbs `up` parents from this object and looks for a room there. Running out of parents ends the
// climb early and gives null, as does an ancestor without a RoomBase.
RoomBase* QueueLineBase::RoomAbove(int up) const {
    engine::GameObject* go = gameObject();
    for (int i = 0; i < up && go; ++i) go = go->parentObject();
    return go ? go->GetComponent<RoomBase>() : nullptr;
}

// Rebuilds the line from the children of its node and empties it, so customers held before are
// forgotten. The first LineCheck and LineCheck2 nodes become the points where arrivals report; the
// remaining number of children gives the slot count.
void QueueLineBase::Init() {
    room = RoomAbove(1);
    _inQueueAiList.clear();
    lastAi = nullptr;
    queueTime = 0;
    engine::Transform* t = transform();
    size_t n = t->childCount();
    lineCheckTrans = nullptr;
    lineCheck2Trans = nullptr;
    for (size_t i = 0; i < t->childCount(); ++i) {
        engine::Transform* c = t->GetChild(i);
        const std::string& name = c->gameObject()->name();
        if (name == "LineCheck" && !lineCheckTrans) {
            lineCheckTrans = c;
            lineCheckPoint = c->position();
            --n;
        } else if (name == "LineCheck2" && !lineCheck2Trans) {
            lineCheck2Trans = c;
            lineCheck2Point = c->position();
            --n;
        }
    }
    QueueTransArray.clear();
    QueuePosArray.clear();
    // The slots are the first n children, which relies on the check nodes standing after them in
    // the hierarchy. With three slots followed by LineCheck and LineCheck2, n drops from 5 to 3
    // and children 0 to 2 are taken.
    for (size_t i = 0; i < n; ++i) {
        QueueTransArray.push_back(t->GetChild(i));
        QueuePosArray.push_back(t->GetChild(i)->position());
    }
    QueueCount_max = 3;
    QueueCount_cur = 0;
}

// Clamps instead of failing: first to 0, then to the last slot that QueueCount_max allows, then to
// the last slot that exists. With a maximum of 3 and two slots, index 5 becomes 2 and then 1.
// Without slots the result is a default vector.
engine::Vector3 QueueLineBase::GetQueuePos(int index) const {
    if (QueuePosArray.empty()) return {};
    int i = index < 0 ? 0 : index;
    if (i > QueueCount_max - 1) i = QueueCount_max - 1;
    if (i >= static_cast<int>(QueuePosArray.size())) i = static_cast<int>(QueuePosArray.size()) - 1;
    return QueuePosArray[static_cast<size_t>(i < 0 ? 0 : i)];
}

Ai_Move* QueueLineBase::GetFirstQueueAi() const {
    if (QueueCount_cur <= 0 || _inQueueAiList.empty()) return nullptr;
    return _inQueueAiList.front();
}

// Takes a customer out without renumbering or moving the others; that is the work of
// FirstQueueAiExitEvent. The count is taken from the list again, and the timeout watch is dropped
// if it was on this customer. A customer who is not in the line is logged and gives false.
bool QueueLineBase::RemoveAi(Ai_Move* ai) {
    for (auto it = _inQueueAiList.begin(); it != _inQueueAiList.end(); ++it) {
        if (*it != ai) continue;
        _inQueueAiList.erase(it);
        QueueCount_cur = static_cast<int>(_inQueueAiList.size());
        if (lastAi == ai) lastAi = nullptr;
        return true;
    }
    engine::Log::Error("排队没有检测到这个人");
    return false;
}

// Adds a customer at the back. The flag goes off for the count and on again afterwards: with two
// arrived customers ahead, k is 2 and the newcomer heads for the third slot. Left on, it would
// make the newcomer count as their own predecessor.
void QueueLineBase::Join(Ai_Move* ai) {
    _inQueueAiList.push_back(ai);
    QueueCount_cur = static_cast<int>(_inQueueAiList.size());
    AiShopState& s = Customer().Shop(ai);
    s.arrivedCheckPos = false;
    const int k = CountArrived(_inQueueAiList);
    s.arrivedCheckPos = true;
    Walk().SetQueueIndex(ai, k);
    ToQueuePos(ai, k);
}

// Sends a customer to the nearer of the two check points, or to the single one when LineCheck2 is
// absent. Joining happens on arrival, not here.
void QueueLineBase::ToCheckPos(Ai_Move* aiLogic) {
    engine::Vector3 target = lineCheckPoint;
    if (lineCheck2Trans) {
        const engine::Vector3 at = Walk().Position(aiLogic);
        if (engine::Vector3::Distance(at, lineCheckPoint) > engine::Vector3::Distance(at, lineCheck2Point))
            target = lineCheck2Point;
    }
    engine::Handle<QueueLineBase> self(this);
    // Vacancy is tested at the end of the walk because the line can fill up in the meantime. The
    // handle covers the line itself disappearing during the walk, in which case the callback does
    // nothing.
    Walk().WalkPosition(aiLogic, target, [self](Ai_Move* ai) {
        QueueLineBase* q = self.get();
        if (!q) return;
        RoomBase* r = q->room.get();
        if (q->GetVacancyCount() <= 0) {
            if (r) Hub().QuqueIsFull(r->roomType, r->index, ai);
            Customer().VisitedAllStoresFaill(ai);
            return;
        }
        Customer().Shop(ai).changeClothes = false;
        q->Join(ai);
    });
}

// Turns a waiting customer by shop id. Ids 5 and 6 face down in chapter 1 and up in chapter 2; in
// other chapters, or for an id outside 1 to 10, the facing stays as it was.
void QueueLineBase::FaceAtSlot(Ai_Move* ai) const {
    RoomBase* r = room.get();
    if (!r) return;
    const int ch = PlayerSettingsSource::CurChapter();
    const int id = r->id;
    AiDir dir = AiDir::None;
    if (id >= 1 && id <= 4) dir = AiDir::Up;
    else if (id == 5 || id == 6) dir = ch == 1 ? AiDir::Down : AiDir::Up;
    else if (id == 7 || id == 8) dir = AiDir::Right;
    else if (id == 9 || id == 10) dir = AiDir::Down;
    if ((ch == 1 || ch == 2) && dir != AiDir::None) Walk().Face(ai, dir);
}

// Handles three cases: slot 0 tries the room first, a valid slot starts a walk, and an index
// beyond the slots removes the customer. If the hub refuses the head, control falls through and
// the customer walks to slot 0 to wait.
void QueueLineBase::ToQueuePos(Ai_Move* aiLogic, int index) {
    RoomBase* r = room.get();
    if (index == 0 && r) {
        if (Hub().MoveTo_Room(r->roomType, r->index, aiLogic)) {
            FirstQueueAiExitEvent(aiLogic);
            return;
        }
    }
    if (index >= 0 && index < static_cast<int>(QueuePosArray.size())) {
        const engine::Vector3 slot = QueuePosArray[static_cast<size_t>(index)];
        engine::Handle<QueueLineBase> self(this);
        Walk().WalkPosition(aiLogic, slot, [self, slot](Ai_Move* ai) {
            if (QueueLineBase* q = self.get()) {
                Walk().Place(ai, slot);
                q->FaceAtSlot(ai);
            }
        });
        return;
    }
    for (Ai_Move* a : _inQueueAiList) {
        if (a != aiLogic) continue;
        // RemoveAi erases from the list this loop is walking, so the function has to return
        // without advancing the iterator again. A customer who is not in the list is left alone.
        RemoveAi(aiLogic);
        if (r) Hub().QuqueIsFull(r->roomType, r->index, aiLogic);
        Customer().VisitedAllStoresFaill(aiLogic);
        return;
    }
}

void QueueLineBase::FirstQueueAi(Ai_Move* aiLogic) {
    RoomBase* r = room.get();
    if (r && Hub().MoveTo_Room(r->roomType, r->index, aiLogic)) FirstQueueAiExitEvent(aiLogic);
}

// Offers the head a place in the room with the given index, which need not be this line's own
// index. If the hub refuses, the line stays unchanged.
void QueueLineBase::FristAiQueueGoToRoom(int roomIndex) {
    RoomBase* r = room.get();
    if (_inQueueAiList.empty() || !r) return;
    Ai_Move* head = _inQueueAiList.front();
    if (Hub().MoveTo_Room(r->roomType, roomIndex, head)) FirstQueueAiExitEvent(head);
}

// Closes the gap after an admission. Arrived customers go down one slot, so B at 1 and C at 2
// become 0 and 1, and LateMoveInNext then sends them there. The leaver's flag is cleared before
// that pass, so a pass still holding an older copy of the list skips them.
void QueueLineBase::FirstQueueAiExitEvent(Ai_Move* aiLogic) {
    --QueueCount_cur;
    for (auto it = _inQueueAiList.begin(); it != _inQueueAiList.end(); ++it)
        if (*it == aiLogic) {
            _inQueueAiList.erase(it);
            break;
        }
    if (QueueCount_cur < 0) QueueCount_cur = 0;
    for (Ai_Move* a : _inQueueAiList)
        if (Customer().Shop(a).arrivedCheckPos) Walk().SetQueueIndex(a, Walk().State(a).queueIndex - 1);
    Customer().Shop(aiLogic).arrivedCheckPos = false;
    if (lastAi == aiLogic) lastAi = nullptr;
    LateMoveInNext(0);
}

// Sends the arrived customers to their current slots, from startIndex on. It can nest: if the head
// is admitted, FirstQueueAiExitEvent starts another pass inside this one. That is why queueIndex
// is read afresh for every customer instead of being derived from the position p.
void QueueLineBase::LateMoveInNext(int startIndex) {
    // A copy: moving the head in changes the list under the pass.
    const std::vector<Ai_Move*> list = _inQueueAiList;
    const int count = QueueCount_cur;
    for (int p = startIndex; p < count && p < static_cast<int>(list.size()); ++p) {
        Ai_Move* a = list[static_cast<size_t>(p)];
        if (!Customer().Shop(a).arrivedCheckPos) continue;
        const int qi = Walk().State(a).queueIndex;
        // A negative slot means the numbering has broken. It is reset to 0 and logged, and the
        // pass stops there, leaving later customers where they are.
        if (qi < 0) {
            Walk().SetQueueIndex(a, 0);
            engine::Log::Error("排队出错");
            return;
        }
        ToQueuePos(a, qi);
    }
}

// Adds up frame time while the same customer stays last in a line of more than three. A new last
// customer restarts the clock, and a shorter line drops the watch. On reaching queueTimeCashCheck
// a toilet or shop line shows its bubble, and the clock starts again from 0, so the bubble can
// repeat.
void QueueLineBase::QueueOutTime() {
    if (_inQueueAiList.size() <= 3) {
        lastAi = nullptr;
        queueTime = 0;
        return;
    }
    Ai_Move* last = _inQueueAiList.back();
    if (lastAi != last) {
        queueTime = 0;
        lastAi = last;
        return;
    }
    if (!lastAi) return;
    queueTime += engine::Time::deltaTime();
    if (queueTime < Const_DataGetter::Data().queueTimeCashCheck) return;
    RoomBase* r = room.get();
    if (r && r->roomType == RoomType::Wc)
        Customer().ShowBubble(lastAi, static_cast<int>(BubbleType::QueueTimeout_WC), 0);
    else if (r && r->roomType == RoomType::ShopRoom)
        Customer().ShowBubble(lastAi, static_cast<int>(BubbleType::QueueTimeout_ClassRoom), r->id);
    queueTime = 0;
}

// ---- the checkout line -----------------------------------------------------------------------

ShopRoom* CheckoutQueue::classRoom() const { return dynamic_cast<ShopRoom*>(room.get()); }

void CheckoutQueue::Init() {
    QueueLineBase::Init();
    // A till line sits two levels below its shop, inside the box that holds the lines, so the room
    // found by the base one level up is replaced. The sibling index doubles as the till number and
    // matches the position in ShopRoom's checkoutQueue.
    room = RoomAbove(2);
    thisIndex = static_cast<int>(transform()->GetSiblingIndex());
}

// Joins in the same way as the room line, but also records the till in checkIndex. ShopRoom reads
// that to choose the cashier and, after payment, to find the line whose head comes next. A full
// line leads to GiveUp instead.
void CheckoutQueue::GoToQueuePos(Ai_Move* aiLogic) {
    if (GetVacancyCount() <= 0) {
        GiveUp(aiLogic);
        return;
    }
    _inQueueAiList.push_back(aiLogic);
    QueueCount_cur = static_cast<int>(_inQueueAiList.size());
    AiShopState& s = Customer().Shop(aiLogic);
    s.checkIndex = thisIndex;
    s.arrivedCheckPos = false;
    const int k = CountArrived(_inQueueAiList);
    s.arrivedCheckPos = true;
    Walk().SetQueueIndex(aiLogic, k);
    ToQueuePos(aiLogic, k);
}

// Lets a customer stand for one second at a full till line and then leave without paying. The shop
// counts the loss, the figure's appearance is restored by shop id, and the customer walks past the
// till's points that exist to the door.
void CheckoutQueue::GiveUp(Ai_Move* ai) {
    Walk().StandStill(ai);
    engine::Handle<CheckoutQueue> self(this);
    Customer().RunCountdown(ai, 1.0f, CdFillType::Cashier, [self](Ai_Move* a) {
        CheckoutQueue* q = self.get();
        if (!q) return;
        if (RoomChance(Const_DataGetter::Data().queueAngerEmo)) Customer().ShowEmo(a, 2);
        ShopRoom* shop = q->classRoom();
        if (shop) {
            shop->CountWaster(true);
            ++shop->leftTill;
        }
        RoomBase* r = q->room.get();
        const AiShopState& s = Customer().Shop(a);
        // The condition differs by shop: some restore the body after a change of clothes, others
        // after a successful purchase draw, and shop 10 swaps the model back without a condition.
        switch (r ? r->id : 0) {
            case 1: case 4: if (s.changeClothes) Customer().RecoverBody(a, 1); break;
            case 2: if (s.ShoppingisSucc) Customer().RecoverBody(a, 0); break;
            case 3: if (s.ShoppingisSucc) Customer().RecoverBody(a, 2); break;
            case 5: if (s.ShoppingisSucc) Customer().RecoverBody(a, 3); break;
            case 6: if (s.changeClothes) Customer().RecoverBody(a, 6); break;
            case 9: if (s.ShoppingisSucc) Customer().RecoverBody(a, 4); break;
            case 10: Customer().ChangeOldModel_TstageStudent(a); break;
            default: break;
        }
        RoomPathBase* path = r ? r->roomPathArr.get() : nullptr;
        if (!path) return;
        const int ci = Customer().Shop(a).checkIndex;
        std::vector<engine::Transform*> pts;
        if (ci >= 0 && ci < static_cast<int>(path->sitDownArr.size())) {
            const auto& sd = path->sitDownArr[static_cast<size_t>(ci)];
            if (sd.p1) pts.push_back(sd.p1.get());
            if (sd.p2) pts.push_back(sd.p2.get());
        }
        engine::Handle<RoomPathBase> ph(path);
        Walk().WalkPoints(a, pts, [ph](Ai_Move* b) {
            if (RoomPathBase* p = ph.get()) p->ExitDoor(b, false);
        });
        Customer().VisitedAllStoresFaill(a);
    });
}

// Works like the base version, but the head is offered the till thisIndex rather than the room.
// The customer is already inside the shop, so being turned away also lowers the path's CurAiCount
// and leads out through ExitDoor.
void CheckoutQueue::ToQueuePos(Ai_Move* aiLogic, int index) {
    RoomBase* r = room.get();
    if (index == 0 && r) {
        if (Hub().MoveTo_CheckCash(r->roomType, r->index, thisIndex, aiLogic)) {
            FirstQueueAiExitEvent(aiLogic);
            return;
        }
    }
    if (index >= 0 && index < static_cast<int>(QueuePosArray.size())) {
        engine::Handle<CheckoutQueue> self(this);
        Walk().WalkPosition(aiLogic, QueuePosArray[static_cast<size_t>(index)], [self](Ai_Move* ai) {
            CheckoutQueue* q = self.get();
            RoomBase* rr = q ? q->room.get() : nullptr;
            const int ch = PlayerSettingsSource::CurChapter();
            if (!rr || (ch != 1 && ch != 2)) return;
            const int id = rr->id;
            AiDir dir = AiDir::Up;
            if (id == 5 || id == 6 || id == 9 || id == 10) dir = AiDir::Left;
            else if (id == 7 || id == 8) dir = AiDir::Right;
            Walk().Face(ai, dir);
        });
        return;
    }
    for (Ai_Move* a : _inQueueAiList) {
        if (a != aiLogic) continue;
        RemoveAi(aiLogic);
        RoomPathBase* path = r ? r->roomPathArr.get() : nullptr;
        if (path) --path->CurAiCount;
        if (r) Hub().QuqueIsFull(r->roomType, r->index, aiLogic);
        Customer().VisitedAllStoresFaill(aiLogic);
        if (path) path->ExitDoor(aiLogic, false);
        return;
    }
}

// ShopRoom::EndCD_CheckCash calls this when a payment ends. Here roomIndex names the shop, while
// the till is always this line's own.
void CheckoutQueue::FristAiQueueGoToRoom(int roomIndex) {
    RoomBase* r = room.get();
    if (_inQueueAiList.empty() || !r) return;
    Ai_Move* head = _inQueueAiList.front();
    if (Hub().MoveTo_CheckCash(r->roomType, roomIndex, thisIndex, head)) FirstQueueAiExitEvent(head);
}
