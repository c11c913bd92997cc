/*
 * Leads a customer through the food court: in by the door, to the cashier queue, from the counter
 * to a seat, and out by one of two doors. CurAiCount counts taken places and isCanComeIn marks
 * free seats; EnterDoor takes the place, CheckcashOver takes the seat, and CleanUpOver gives both
 * back after cleaning. A customer without a seat returns its place through ExitDoor_NoSeat
 * instead. Walks finish later through callbacks, which hold handles to the path and check them
 * before use.
 */
#include "mall/rooms/canteen/CanteenPath.h"

#include "agents/IAiCustomer.h"
#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/IMallManagers.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/RoomChance.h"
#include "mall/rooms/canteen/CanteenLvCol.h"
#include "mall/rooms/canteen/CanteenQueues.h"
#include "mall/rooms/canteen/CanteenRoom.h"
#include "player/MallRoomRecords.h"

namespace {
IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }
IAiCustomer& Customer() { return Vantor::Served<IAiCustomer>::Get(); }
}  // namespace

void CanteenPath::Register() { engine::ComponentRegistry::Get().Register<CanteenPath>("CanteenPath"); }

// The result is an index into EnterSitPosArr. In chapter 1, seat 5 enters by waypoint 3 and seat
// 10 goes straight to its aisle point. An unknown chapter or seat gives -2.
int CanteenPath::EntryWaypoint(int chapter, int seat) {
    // -1: straight to the aisle point; -2: the seat has no way in.
    static const int kCh1[16] = {2, 2, 1, 1, 2, 3, 0, 0, 2, 2, -1, -1, -1, 5, 4, 4};
    static const int kCh2[18] = {-1, -1, -1, -1, 3, 4, 2, 3, 3, 4, 2, 3, 1, 1, 0, 0, -2, -2};
    if (chapter == 1 && seat >= 0 && seat < 16) return kCh1[seat];
    if (chapter == 2 && seat >= 0 && seat < 18) return kCh2[seat];
    return -2;
}

// ExitDoor reads the text one character at a time. Chapter 2 seat 9 has "5A4": exit waypoint 5,
// the aisle point, then exit waypoint 4. "D" marks a seat that leaves with no steps of its own, an
// empty text adds none before the door route, and "-" means no plan was found.
std::string CanteenPath::ExitPlan(int chapter, int seat) {
    if (chapter == 1) {
        static const char* kCh1[16] = {"", "SA2", "", "SA1", "", "SA3", "", "SA0",
                                       "SA2", "SA2", "D", "D", "D", "SA4|2", "SA04|2", "SA4|2"};
        if (seat >= 0 && seat < 16) return kCh1[seat];
    } else if (chapter == 2) {
        static const char* kCh2[18] = {"", "", "", "", "A3", "A4", "A2", "A3", "6A3",
                                       "5A4", "7A2", "6A3", "A1", "A1", "A0", "A0", "A0", "A0"};
        if (seat >= 0 && seat < 18) return kCh2[seat];
    }
    return "-";
}

// Runs again when the room is unlocked, so each list is cleared or replaced before it is filled;
// appending would double the seats and break their numbering.
void CanteenPath::Init(int index) {
    RoomPathBase::Init(index);
    engine::GameObject* parent = gameObject()->parentObject();
    room = parent ? parent->GetComponent<CanteenRoom>() : nullptr;
    workerPos = Group("WorkerPos", true);
    sitDownArr.clear();
    for (engine::Transform* p : CheckCashPoints) sitDownArr.push_back(SitDownOf(p));
    sitDownArr2.clear();
    for (engine::Transform* p : sitPosArr) sitDownArr2.push_back(SitDownOf(p));
    cleanUpArr.clear();
    // Children 5 to 20 are taken, which makes 16 spots when all of them exist.
    if (engine::Transform* walk = Group("waiterWalkPos", true))
        for (int i = 5; i <= 20; ++i)
            if (engine::Transform* c = LayoutMiss::ChildAt(walk, i)) cleanUpArr.push_back(c);
    ExitDoorPosArr2 = SetPosArr(Group("ExitDoorPoints2", true));
}

// Sets the limit to the saved seat count even when that lowers it, while UnlockSit below can only
// raise it.
void CanteenPath::SetCurMaxSitCount() {
    CanteenRoom* r = room.get();
    if (r && r->roomSave) maxAiCount = r->roomSave->CurSitCount;
}

void CanteenPath::UnlockSit() {
    CanteenRoom* r = room.get();
    if (r && r->roomSave && r->roomSave->CurSitCount > maxAiCount) maxAiCount = r->roomSave->CurSitCount;
}

// The place is counted when the walk starts, not on arrival. With 5 of 6 places taken, this
// customer makes it 6, and CanteenMgr::EnterDoor refuses the next one while this one is still
// walking.
void CanteenPath::EnterDoor(Ai_Move* ai) {
    StudyingList.push_back(ai);
    ++CurAiCount;
    Walk().SetQueueIndex(ai, -1);
    // The path may be gone by the time the customer arrives; the handle then gives null and the
    // callback does nothing.
    engine::Handle<CanteenPath> self(this);
    Walk().WalkPositions(ai, EnterDoorPosArr, [self](Ai_Move* a) {
        CanteenPath* p = self.get();
        CanteenRoom* r = p ? p->room.get() : nullptr;
        if (r && !r->checkoutQueue.empty())
            if (CheckoutQueue* q = r->checkoutQueue[0].get()) q->ToCheckPos(a);
    });
}

void CanteenPath::ArrivedTarget_CheckCash(Ai_Move* aiLogic) {
    if (CanteenRoom* r = room.get()) r->BeginCd_CheckCash(aiLogic);
}

void CanteenPath::ArrivedTarget_Sit(Ai_Move* aiLogic) {
    if (CanteenRoom* r = room.get()) r->BeginCd(aiLogic, false);
}

void CanteenPath::CheckcashOver(Ai_Move* ai) {
    const int ci = Customer().Shop(ai).checkIndex;
    // The counter is freed before the seat search, because CanteenRoom calls the next waiting
    // customer forward right after this method.
    if (ci >= 0 && static_cast<size_t>(ci) < CheckCashList.size()) CheckCashList[static_cast<size_t>(ci)] = nullptr;
    if (ci >= 0 && static_cast<size_t>(ci) < CurCheckCount.size()) CurCheckCount[static_cast<size_t>(ci)] = 0;
    if (maxAiCount < CurAiCount) {
        engine::Log::Error("错误");
        return;
    }
    for (size_t s = 0; s < isCanComeIn.size(); ++s) {
        if (!isCanComeIn[s]) continue;
        // Taken before the walk begins, so the next customer to pay cannot be given the same seat.
        isCanComeIn[s] = false;
        const int seat = static_cast<int>(s);
        engine::Handle<CanteenPath> self(this);
        AiAction sit = [self](Ai_Move* a) {
            if (CanteenPath* p = self.get()) p->ArrivedTarget_Sit(a);
        };
        // These two seats skip the points that lead away from the counter and start directly with
        // the seat's own route.
        if (PlayerSettingsSource::CurChapter() == 1 && (seat == 7 || seat == 8)) {
            GoToSit(seat, ai, sit);
            return;
        }
        Customer().Shop(ai).sitIndex = seat;
        std::vector<engine::Transform*> way;
        // The way out from the counter uses the first checkout point's p0, p1 and p2 in that
        // order, leaving out those that are not set.
        if (!sitDownArr.empty())
            for (auto* t : {sitDownArr[0].p0.get(), sitDownArr[0].p1.get(), sitDownArr[0].p2.get()})
                if (t) way.push_back(t);
        Walk().WalkPoints(ai, way, [self, seat, sit](Ai_Move* a) {
            if (CanteenPath* p = self.get()) p->GoToSit(seat, a, sit);
        });
        return;
    }
}

// Walks in stages: entry waypoint if there is one, aisle point, stand point, then a direct
// placement on the seat. The action runs after that placement, so the meal does not start while
// the customer is still on its way.
void CanteenPath::GoToSit(int sitIndex, Ai_Move* aiLogic, AiAction action) {
    Customer().Shop(aiLogic).sitIndex = sitIndex;
    const int ch = PlayerSettingsSource::CurChapter();
    if ((ch != 1 && ch != 2) || sitIndex < 0 || static_cast<size_t>(sitIndex) >= sitDownArr2.size()) return;
    const SitDown& d = sitDownArr2[static_cast<size_t>(sitIndex)];
    if (!d.p2) {
        LayoutMiss::Report(LayoutMiss::PathOf(transform()) + "/SitPoints/" + std::to_string(sitIndex) + "/2");
        return;
    }
    // The points are copied into handles because the walk outlasts this call and Init may refill
    // sitDownArr2 meanwhile, which would leave the reference d invalid.
    engine::Handle<engine::Transform> seat(d.p0), stand(d.p1), aisle(d.p2);
    auto toSeat = [seat, stand, aisle, action](Ai_Move* a) {
        engine::Transform* ai = aisle.get();
        if (!ai) return;
        Walk().WalkPoint(a, ai, true, [seat, stand, action](Ai_Move* b) {
            engine::Transform* st = stand.get();
            if (!st) return;
            Walk().WalkPoint(b, st, true, [seat, action](Ai_Move* c) {
                // The last step is a jump rather than a walk, from the stand point onto the seat.
                if (engine::Transform* s = seat.get()) Walk().Place(c, s->position());
                if (action) action(c);
            });
        });
    };
    // A seat without a way in of its own (the last two of the second mall) goes straight to
    // its aisle point, so that no customer is left standing at the counter.
    const int e = EntryWaypoint(ch, sitIndex);
    // In chapter 2, seat 4 goes by waypoint 3 first. A negative number, or one beyond the array,
    // starts at the aisle point.
    if (e >= 0 && static_cast<size_t>(e) < EnterSitPosArr.size()) Walk().WalkPosition(aiLogic, EnterSitPosArr[static_cast<size_t>(e)], toSeat);
    else toSeat(aiLogic);
}

// Any number other than 2 gives the first door's route.
std::vector<engine::Vector3> CanteenPath::DoorRoute(int door) const { return door == 2 ? ExitDoorPosArr2 : ExitDoorPosArr; }

void CanteenPath::Leave(Ai_Move* ai, std::vector<engine::Vector3> route, bool shoppingSucc) {
    Walk().WalkPositions(ai, route, [shoppingSucc](Ai_Move* a) {
        Vantor::Served<IRoomMgrController>::Get().ExitDoorOverEvent(a, shoppingSucc);
    });
}

// Sends the customer out but leaves its seat and its place taken, since the table still has to be
// cleaned; CleanUpOver returns both.
void CanteenPath::ExitDoor(Ai_Move* ai, bool shoppingSucc) {
    const int ch = PlayerSettingsSource::CurChapter();
    const int seat = Customer().Shop(ai).sitIndex;
    const SitDown* d = seat >= 0 && static_cast<size_t>(seat) < sitDownArr2.size() ? &sitDownArr2[static_cast<size_t>(seat)] : nullptr;
    // The customer was placed directly on the seat, so it is set back on the stand point before it
    // walks.
    if (d && d->p1) Walk().Place(ai, d->p1->position());
    const std::string plan = ExitPlan(ch, seat);
    if (plan != "-" && d && d->p1 && d->p2) {
        std::vector<engine::Vector3> route;
        // An even draw picks door 1 and an odd one door 2: 34 gives door 1, 35 gives door 2. A
        // plan with '|' overrides the draw.
        int door = RoomDraw100() % 2 == 0 ? 1 : 2;
        if (plan == "D") {
            // From these seats the second door needs one extra waypoint, while the first door's
            // route can start at once.
            if (door == 2 && ExitSitPosArr.size() > 5) route.push_back(ExitSitPosArr[5]);
        } else {
            // "SA04|2" gives the stand point, the aisle point, exit waypoints 0 and 4, and then
            // door 2 whatever was drawn.
            for (size_t i = 0; i < plan.size(); ++i) {
                const char c = plan[i];
                if (c == '|') {
                    door = plan[i + 1] - '0';
                    break;
                }
                if (c == 'S') route.push_back(d->p1->position());
                else if (c == 'A') route.push_back(d->p2->position());
                else if (static_cast<size_t>(c - '0') < ExitSitPosArr.size()) route.push_back(ExitSitPosArr[static_cast<size_t>(c - '0')]);
            }
        }
        for (const auto& p : DoorRoute(door)) route.push_back(p);
        Leave(ai, std::move(route), shoppingSucc);
    }
    for (auto it = StudyingList.begin(); it != StudyingList.end(); ++it)
        if (*it == ai) {
            StudyingList.erase(it);
            break;
        }
    if (CurAiCount + 1 == maxAiCount)
        if (CanteenRoom* r = room.get()) r->Prepare_OutRoom();
}

// Does what ExitDoor and CleanUpOver do together for a seated customer, except that there is no
// seat to free and no litter to hide. The count is kept from falling below 0.
void CanteenPath::ExitDoor_NoSeat(Ai_Move* ai) {
    ++turnedAway;
    for (auto it = StudyingList.begin(); it != StudyingList.end(); ++it)
        if (*it == ai) {
            StudyingList.erase(it);
            break;
        }
    if (CurAiCount > 0) --CurAiCount;
    Leave(ai, DoorRoute(RoomDraw100() % 2 == 0 ? 1 : 2), false);
}

// The index is the seat number that CanteenRoom::CleanUp handed to the cleaner. After this
// CheckcashOver can give the seat out again, so the litter is hidden first.
void CanteenPath::CleanUpOver(int index) {
    if (CanteenRoom* r = room.get())
        if (CanteenLvCol* lv = r->shopLevelCol())
            if (index >= 0 && static_cast<size_t>(index) < lv->rubbish.size())
                if (engine::GameObject* g = lv->rubbish[static_cast<size_t>(index)].get()) g->SetActive(false);
    --CurAiCount;
    if (index >= 0 && static_cast<size_t>(index) < isCanComeIn.size()) isCanComeIn[static_cast<size_t>(index)] = true;
}
