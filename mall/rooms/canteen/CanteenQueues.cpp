/*
 * Decides where a customer waits and when it moves on, first at the food court's decision point
 * and then in the cashier queue. CanteenQueue asks the hub for entry once the customer arrives and
 * reports a full room if refused. CanteenCheckQueue picks the least loaded line, gives the
 * customer a queue place and tries the counter when that place is the first. Customers refused
 * inside already hold a place in the food court, so they leave through
 * CanteenPath::ExitDoor_NoSeat, which returns it.
 */
#include "mall/rooms/canteen/CanteenQueues.h"

#include "agents/IAiCustomer.h"
#include "engine/core/GameObject.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/IMallManagers.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/RoomBase.h"
#include "mall/rooms/RoomChance.h"
#include "mall/rooms/canteen/CanteenPath.h"

namespace {
IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }
IAiCustomer& Customer() { return Vantor::Served<IAiCustomer>::Get(); }
IRoomMgrController& Hub() { return Vantor::Served<IRoomMgrController>::Get(); }
// Gives null when there is no room or its path is not a CanteenPath, so callers must test the
// result.
CanteenPath* PathOf(RoomBase* r) { return r ? dynamic_cast<CanteenPath*>(r->roomPathArr.get()) : nullptr; }
}  // namespace

// The entry test runs on arrival, not at the start of the walk, because the free places can change
// in between.
void CanteenQueue::ToCheckPos(Ai_Move* aiLogic) {
    engine::Vector3 target = lineCheckPoint;
    // Customers are spread over up to six spots: a draw of 47 gives child 5. If that child does
    // not exist, the shared check point is used.
    if (engine::Transform* check = lineCheckTrans.get())
        if (engine::Transform* spot = LayoutMiss::ChildAt(check, RoomDraw100() % 6)) target = spot->position();
    engine::Handle<CanteenQueue> self(this);
    Walk().WalkPosition(aiLogic, target, [self](Ai_Move* ai) {
        CanteenQueue* q = self.get();
        RoomBase* r = q ? q->room.get() : nullptr;
        if (!r) return;
        // True means the hub has taken over the customer, so nothing more may be done with it
        // here.
        if (Hub().MoveTo_Room(RoomType::canteen, r->index, ai)) return;
        Hub().QuqueIsFull(RoomType::canteen, r->index, ai);
        Customer().VisitedAllStoresFaill(ai);
        Customer().ShowBubble(ai, static_cast<int>(BubbleType::QueueFull_Canteen), r->id);
    });
}

void CanteenCheckQueue::Init() {
    CheckoutQueue::Init();
    // Set after the base Init so that this limit is the one that stands.
    QueueCount_max = kMaxQueue;
}

void CanteenCheckQueue::ToCheckPos(Ai_Move* aiLogic) {
    engine::Vector3 target = lineCheckPoint;
    if (lineCheck2Trans) {
        const engine::Vector3 at = Walk().Position(aiLogic);
        // With a second check point present, the customer walks to the nearer one; at equal
        // distance the first is kept.
        if (engine::Vector3::Distance(at, lineCheck2Point) < engine::Vector3::Distance(at, lineCheckPoint)) target = lineCheck2Point;
    }
    engine::Handle<CanteenCheckQueue> self(this);
    Walk().WalkPosition(aiLogic, target, [self](Ai_Move* ai) {
        CanteenCheckQueue* q = self.get();
        RoomBase* r = q ? q->room.get() : nullptr;
        if (!r) return;
        CanteenPath* path = PathOf(r);
        CheckoutQueue* best = nullptr;
        int least = 100;
        for (int k = 0; k < r->MaxQuqueLine_check && static_cast<size_t>(k) < r->checkoutQueue.size(); ++k) {
            CheckoutQueue* line = r->checkoutQueue[static_cast<size_t>(k)].get();
            if (!line) continue;
            // The load counts those waiting plus those at the counter. Three waiting and one
            // paying make 4; a later line with 4 waiting and none paying also has 4, and the
            // earlier line wins the tie.
            const int load = line->QueueCount_cur + (path ? path->GetCurCheckCount(k) : 0);
            // The first existing line is accepted whatever its load, so the starting value of 100
            // cannot rule it out.
            if (!best || load < least) {
                best = line;
                least = load;
            }
        }
        if (best) best->GoToQueuePos(ai);
    });
}

void CanteenCheckQueue::GoToQueuePos(Ai_Move* aiLogic) {
    RoomBase* r = room.get();
    CanteenPath* path = PathOf(r);
    // Tested again although CanteenMgr::EnterDoor asked before entry: customers join the queue
    // here on arrival, so several may have been let in for the same last vacancy.
    if (GetVacancyCount() <= 0) {
        // No place in the cashier queue: the customer goes back the way of its checkout point
        // and out; it holds no seat, so its place in the food court is returned.
        Customer().VisitedAllStoresFaill(aiLogic);
        const int ci = Customer().Shop(aiLogic).checkIndex;
        std::vector<engine::Transform*> pts;
        if (path && ci >= 0 && static_cast<size_t>(ci) < path->sitDownArr.size()) {
            const auto& sd = path->sitDownArr[static_cast<size_t>(ci)];
            if (sd.p1) pts.push_back(sd.p1.get());
            if (sd.p2) pts.push_back(sd.p2.get());
        }
        engine::Handle<CanteenPath> ph(path);
        Walk().WalkPoints(aiLogic, pts, [ph](Ai_Move* a) {
            if (CanteenPath* p = ph.get()) p->ExitDoor_NoSeat(a);
        });
        return;
    }
    _inQueueAiList.push_back(aiLogic);
    QueueCount_cur = static_cast<int>(_inQueueAiList.size());
    AiShopState& s = Customer().Shop(aiLogic);
    s.checkIndex = thisIndex;
    // The customer is already in the list, so its own flag must be off while the arrived ones are
    // counted. With three others arrived, n is 3, which is the fourth queue place.
    s.arrivedCheckPos = false;
    int n = 0;
    for (Ai_Move* a : _inQueueAiList)
        if (Customer().Shop(a).arrivedCheckPos) ++n;
    s.arrivedCheckPos = true;
    Walk().SetQueueIndex(aiLogic, n);
    ToQueuePos(aiLogic, n);
}

// Place 0 first tries the counter; if that is refused, the customer stands at the first queue
// position like the others at theirs. An index beyond the positions removes the customer from the
// queue and sends it out.
void CanteenCheckQueue::ToQueuePos(Ai_Move* aiLogic, int index) {
    RoomBase* r = room.get();
    if (index == 0 && r && Hub().MoveTo_CheckCash(RoomType::canteen, r->index, thisIndex, aiLogic)) {
        // Leaves the queue only after the hub has accepted the customer, so a refusal costs it
        // nothing.
        FirstQueueAiExitEvent(aiLogic);
        return;
    }
    if (index >= 0 && index < static_cast<int>(QueuePosArray.size())) {
        Walk().WalkPosition(aiLogic, QueuePosArray[static_cast<size_t>(index)], [](Ai_Move* ai) {
            Walk().Face(ai, PlayerSettingsSource::CurChapter() == 2 ? AiDir::Left : AiDir::Up);
        });
        return;
    }
    for (Ai_Move* a : _inQueueAiList) {
        if (a != aiLogic) continue;
        RemoveAi(aiLogic);
        if (r) Hub().QuqueIsFull(RoomType::canteen, r->index, aiLogic);
        Customer().VisitedAllStoresFaill(aiLogic);
        if (CanteenPath* path = PathOf(r)) path->ExitDoor_NoSeat(aiLogic);
        // The loop must end here, since RemoveAi changes the list it is walking through.
        return;
    }
}
