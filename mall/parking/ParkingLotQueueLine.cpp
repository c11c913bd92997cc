/*
 * Keeps the waiting cars in order and drives cars along the paths as chains of arrival callbacks,
 * each leg starting the next. Init must run first, as it reads the paths and sets the number of
 * places. A car joins through ToCheckPos and either passes the barrier at once or drives to a
 * slot. When the head leaves, FirstQueueAiExitEvent lowers the index of the cars behind it and
 * LateMoveInNext sends them forward, which may admit the next head in turn.
 */
#include "mall/parking/ParkingLotQueueLine.h"

#include <algorithm>

#include "agents/CarAi.h"
#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/parking/ParkingLotMgr.h"
#include "mall/parking/ParkingLot_down.h"
#include "mall/parking/ParkingLot_up.h"
#include "mall/paths/RoadPathMgr.h"
#include "player/PlayerDataMgr.h"

namespace {

// The children of `node`, in order (none when the node is missing: reported by LayoutMiss).
ParkingLotQueueLine::Path Kids(engine::Transform* node) {
    ParkingLotQueueLine::Path out;
    if (!node) return out;
    for (size_t i = 0; i < node->childCount(); ++i) out.push_back(node->GetChild(i));
    return out;
}

// Without player data, chapter 1 is assumed.
int Chapter() {
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr ? mgr->GetGameChaperId() : 1;
}

}  // namespace

// The child indexes are fixed by the scene: 0 holds the exit paths, 1 the entry paths, 2 the
// waiting slots, 3 and 4 the ramps down and up, 5 the third exit path. Reordering these nodes
// would silently swap routes.
void ParkingLotQueueLine::Init(ParkingLot_up* _parkingLot_up) {
    engine::Transform* t = transform();
    engine::Transform* exits = LayoutMiss::ChildAt(t, 0);
    engine::Transform* enters = LayoutMiss::ChildAt(t, 1);
    ExitDoor_Path1 = Kids(exits ? LayoutMiss::ChildAt(exits, 0) : nullptr);
    ExitDoor_Path2 = Kids(exits ? LayoutMiss::ChildAt(exits, 1) : nullptr);
    EnterDoor_Path1 = Kids(enters ? LayoutMiss::ChildAt(enters, 0) : nullptr);
    EnterDoor_Path2 = Kids(enters ? LayoutMiss::ChildAt(enters, 1) : nullptr);
    QueueTransArray = Kids(LayoutMiss::ChildAt(t, 2));
    // The paths are replaced whole, but this list is appended to, so it must be emptied for a
    // repeated Init.
    QueuePosArray.clear();
    for (engine::Transform* s : QueueTransArray) QueuePosArray.push_back(s->position());
    Enter_DownPath = Kids(LayoutMiss::ChildAt(t, 3));
    Exit_DownPath = Kids(LayoutMiss::ChildAt(t, 4));
    ExitDoor_Path3 = Kids(LayoutMiss::ChildAt(t, 5));
    parkingLot_up = _parkingLot_up;
    _inQueueAiList.clear();
    // The slots found in the scene set the capacity, replacing the header's default of 5.
    QueueCount_max = static_cast<int>(QueueTransArray.size());
    QueueCount_cur = 0;
}

// Returns false, leaving the line untouched, for a null car or a full line.
bool ParkingLotQueueLine::ToCheckPos(CarAi* car) {
    if (!car) return false;
    if (GetVacancyCount() <= 0) return false;
    _inQueueAiList.push_back(car);
    QueueCount_cur = static_cast<int>(_inQueueAiList.size());
    // The car's own flag is cleared so that it does not count itself. Its index is then the number
    // of flagged cars already there: with two of them it gets index 2, the third slot.
    car->SetIsArrivedCheckPos(false);
    int count = 0;
    for (CarAi* c : _inQueueAiList)
        if (c->GetIsArrivedCheckPos()) ++count;
    car->SetIsArrivedCheckPos(true);
    car->SetQueueIndex(count);
    ToQueuePos(car, count);
    return true;
}

// Only index 0 may try the barrier. If the upper floor refuses it, the car drives to slot 0 and
// waits there as the head.
void ParkingLotQueueLine::ToQueuePos(CarAi* car, int index) {
    if (index == 0 && parkingLot_up && parkingLot_up->EnterDoor(car)) {
        FirstQueueAiExitEvent(car);
        return;
    }
    if (index >= 0 && index < static_cast<int>(QueueTransArray.size())) {
        car->SetAiTarget([](CarAi* c) { c->SetIsArrivedCheckPos(true); }, Path{QueueTransArray[static_cast<size_t>(index)]});
        return;
    }
    Remove(car);
}

void ParkingLotQueueLine::Remove(CarAi* car) {
    auto it = std::find(_inQueueAiList.begin(), _inQueueAiList.end(), car);
    if (it != _inQueueAiList.end()) _inQueueAiList.erase(it);
}

// The order matters: the leaving car is taken off the list first, so it is neither shifted nor
// driven to a slot again. Cars with indexes 1 and 2 become 0 and 1; the test for > 0 keeps an
// index from turning negative. Only then does the line move up.
void ParkingLotQueueLine::FirstQueueAiExitEvent(CarAi* aiLogic) {
    QueueCount_cur -= 1;
    Remove(aiLogic);
    for (CarAi* c : _inQueueAiList)
        if (c->GetIsArrivedCheckPos() && c->queueIndex > 0) c->queueIndex -= 1;
    aiLogic->SetIsArrivedCheckPos(false);
    LateMoveInNext(0);
}

// Can run nested: moving a car to index 0 may admit it, and its exit event calls this method again
// from the start. The loop tests the list's size as well as the count, since the list can shrink
// on the way.
void ParkingLotQueueLine::LateMoveInNext(int startIndex) {
    for (int i = startIndex; i < QueueCount_cur && i < static_cast<int>(_inQueueAiList.size()); ++i) {
        CarAi* car = _inQueueAiList[static_cast<size_t>(i)];
        if (!car->GetIsArrivedCheckPos()) continue;
        if (car->queueIndex < 0) {
            car->queueIndex = 0;
            engine::Log::Error("排队出错");
            return;
        }
        // Admitting the new head shortens the list: the next car then sits at the same place.
        const size_t before = _inQueueAiList.size();
        ToQueuePos(car, car->queueIndex);
        if (_inQueueAiList.size() < before) return;  // the head went through; its exit moved the rest
    }
}

// Lets the front car in from outside the line's own movement. If the upper floor refuses, nothing
// changes and the call can simply be repeated.
void ParkingLotQueueLine::FristAiQueueGoToRoom() {
    if (_inQueueAiList.empty() || !parkingLot_up) return;
    CarAi* head = _inQueueAiList.front();
    if (!parkingLot_up->EnterDoor(head)) return;
    // The barrier's interval starts with this car, before the line moves up: otherwise the new
    // head would pass in the same frame and the whole line would rush through one opening.
    parkingLot_up->RestartInterval();
    FirstQueueAiExitEvent(head);
}

// Leads the car to the barrier, sets the barrier going with 1, and plays -1 only at the end of the
// second path, just before the floor takes over. The callbacks run much later and use this line's
// paths, so the line must outlive the drive.
void ParkingLotQueueLine::GoToParkingLot(CarAi* ai) {
    ParkingLot_up* up = parkingLot_up;
    ai->SetAiTarget(
        [this, up](CarAi* c) {
            if (up) up->PlayGanAnimator_right(1);
            if (EnterDoor_Path2.empty()) return;
            c->SetAiTarget(
                [this, up](CarAi* c2) {
                    c2->SetAiTarget(
                        [up](CarAi* c3) {
                            if (!up) return;
                            up->PlayGanAnimator_right(-1);
                            up->GoToParkingLot(c3);
                        },
                        EnterDoor_Path2);
                },
                Path{EnterDoor_Path2.front()});
        },
        EnterDoor_Path1);
}

// The lower floor is looked up on arrival, not on departure, so a floor that is gone by then is
// simply skipped.
void ParkingLotQueueLine::GoToParkingLotDown(CarAi* ai) {
    ai->SetAiTarget(
        [](CarAi* c) {
            if (ParkingLotMgr* mgr = ParkingLotMgr::Existing())
                if (ParkingLot_down* down = mgr->parkingLot_down) down->StartParking(c);
        },
        Enter_DownPath);
}

// Only chapter 1 drives the bus along the road and through the barrier; elsewhere the bus bay
// takes it directly. Chapters other than 1 and 2 also log an error.
void ParkingLotQueueLine::GoToParkingLot_Bus(CarAi* bus, BusAction action) {
    ParkingLot_up* up = parkingLot_up;
    if (!bus || !up) return;
    const int ch = Chapter();
    if (ch == 2) {
        up->ParkingTab_Bus.StartParking(bus, std::move(action));
        return;
    }
    if (ch != 1) {
        up->ParkingTab_Bus.StartParking(bus, std::move(action));
        engine::Log::Error("章节待处理");
        return;
    }
    RoadPathMgr* roads = RoadPathMgr::Existing();
    const Path road = roads ? roads->pathIn_bus : Path{};
    // The nested callbacks share one copy of the action through this pointer and pass it on when
    // the bus reaches its bay.
    auto act = std::make_shared<BusAction>(std::move(action));
    bus->SetAiTarget(road, [this, up, act](CarAi* b) {
        b->SetAiTarget(
            [this, up, act](CarAi* b1) {
                up->PlayGanAnimator_right(1);
                if (EnterDoor_Path2.empty()) return;
                b1->SetAiTarget(
                    [this, up, act](CarAi* b2) {
                        // Unlike in GoToParkingLot, -1 is played at the first point of the second
                        // path, before the bus drives the rest of it.
                        up->PlayGanAnimator_right(-1);
                        b2->SetAiTarget([up, act](CarAi* b3) { up->ParkingTab_Bus.StartParking(b3, *act); }, EnterDoor_Path2);
                    },
                    Path{EnterDoor_Path2.front()});
            },
            EnterDoor_Path1);
    });
}

void ParkingLotQueueLine::Register() { engine::ComponentRegistry::Get().Register<ParkingLotQueueLine>("ParkingLotQueueLine"); }
