/*
 * Runs the lower floor, where parked cars exist only as a number. An arriving car is despawned and
 * a customer is created to ride up; a leaving customer queues in elevator_ai_out, and once a lift
 * takes it, elevator_Car asks for a car to drive out. In chapter 2 one coroutine per lift serves
 * both directions, while other chapters use a single routine and list 0. The coroutines, the lift
 * lists and the timers share state, so OnInit sets the lists up before it starts any routine.
 */
#include "mall/parking/ParkingLot_down.h"

#include <algorithm>

#include "agents/AIGenerator.h"
#include "agents/Ai_Move.h"
#include "agents/CarAi.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/pool/PoolMgr.h"
#include "mall/parking/ParkingLotMgr.h"
#include "mall/parking/ParkingLotQueueLine.h"
#include "mall/parking/ParkingLot_up.h"
#include "mall/paths/RoadPathMgr.h"
#include "player/PlayerDataMgr.h"

namespace {

using Path = std::vector<engine::Transform*>;

int Chapter() {
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr ? mgr->GetGameChaperId() : 1;
}

// A wait in seconds, as Update takes the frame time off it.
float LiftTimer() { return static_cast<float>(engine::Random::Range(5, 10)); }

}  // namespace

// Returns the first living customer but leaves it in the list; the caller erases the front entry
// itself. Null means nobody is waiting.
Ai_Move* ParkingLot_down::First(Riders& list) {
    // Customers destroyed while waiting are dropped from the front.
    while (!list.empty() && !list.front()) list.erase(list.begin());
    return list.empty() ? nullptr : list.front().get();
}

void ParkingLot_down::Remove(Riders& list, Ai_Move* ai) {
    auto it = std::find_if(list.begin(), list.end(), [ai](const auto& h) { return h.get() == ai; });
    if (it != list.end()) list.erase(it);
}

void ParkingLot_down::OnInit() {
    // Routines from an earlier OnInit must end first, or two sets would serve the same lists.
    StopAllCoroutines();
    carCount = 0;
    elevator_Car = 0;
    ParkingLotMgr* mgr = ParkingLotMgr::Existing();
    parkingLot_up = mgr ? mgr->parkingLot_up : nullptr;
    // The manager must already hold the upper floor here, because its queue line is used; the
    // search among the children is only for a scene without that floor.
    parkingLotQueue = parkingLot_up ? parkingLot_up->parkingLotQueue : gameObject()->GetComponentInChildren<ParkingLotQueueLine>(true);
    elevator_ai.clear();
    elevator_ai_reserve.clear();
    // Outside chapter 2 this list stays empty, and Update and GotoWaitElevator take that as the
    // sign that there are no lifts to serve.
    elevator_ai_out.clear();
    if (Chapter() == 2) {
        elevatorCurNum = {};
        AIGenerator* gen = AIGenerator::Inst();
        for (int i = 0; i < kLifts; ++i)
            ElevatorAnima_chapter2[static_cast<size_t>(i)] =
                i < static_cast<int>(gen->ElevatorAnima_chapter2.size()) ? gen->ElevatorAnima_chapter2[static_cast<size_t>(i)]
                                                                        : engine::Handle<engine::Animator>();
        RoadPathMgr* roads = RoadPathMgr::Existing();
        for (int i = 0; i < kLifts; ++i) {
            auto& slots = waitElevator[static_cast<size_t>(i)];
            slots.clear();
            if (roads && i < static_cast<int>(roads->Elevator_wait.size()))
                for (engine::Transform* p : roads->Elevator_wait[static_cast<size_t>(i)]) slots.push_back({p, {}});
        }
        elevatorOpen = {};
        // ElevatorRoutine indexes these lists without a check, so they need one entry per lift
        // before the routines start.
        elevator_ai.assign(kLifts, {});
        elevator_ai_reserve.assign(kLifts, {});
        elevator_ai_out.assign(kLifts, {});
        for (int i = 0; i < kLifts; ++i) downTime[static_cast<size_t>(i)] = LiftTimer();
        for (int i = 0; i < kLifts; ++i) StartCoroutine(ElevatorRoutine(i));
    } else {
        elevator_ai.assign(1, {});
        StartCoroutine(Chapter1Routine());
    }
    StartCoroutine(CarOutRoutine());
}

void ParkingLot_down::Update() {
    if (elevator_ai_out.empty()) return;
    const float dt = engine::Time::deltaTime();
    // The timers may run below zero; the lift routine only asks whether they are still above it.
    for (float& t : downTime) t -= dt;
}

// The space stays counted although the car object goes back to the pool. In chapter 2 the new
// customer gets a random lift.
void ParkingLot_down::StartParking(CarAi* car) {
    carCount += 1;
    if (car) {
        car->Stop();
        Vantor::PoolMgr::Inst()->Despawn(car->transform());
    }
    GeneratorAI(Chapter() == 2 ? engine::Random::Range(0, kLifts) : 0);
}

void ParkingLot_down::GeneratorAI(int index) {
    Ai_Move* ai = AIGenerator::Inst()->GeneratorAI(true, nullptr);
    if (!ai) return;
    ai->sourceType = SourceType::parking_down;
    if (Chapter() == 2 && index >= 0 && index < static_cast<int>(elevator_ai.size())) {
        // While a lift is open, newcomers go to the reserve list and join the main list when the
        // doors close. Otherwise a steady flow of arrivals could hold the lift open for good.
        auto& list = elevatorOpen[static_cast<size_t>(index)] ? elevator_ai_reserve[static_cast<size_t>(index)]
                                                              : elevator_ai[static_cast<size_t>(index)];
        list.emplace_back(ai);
        return;
    }
    if (!elevator_ai.empty()) elevator_ai[0].emplace_back(ai);
}

// Gives the customer a free waiting slot and puts it in the lift's outgoing list only on arrival,
// so the lift cannot call someone still walking. The slot stays taken until the lift picks that
// customer. With no slots at all, it joins the list at once.
void ParkingLot_down::GotoWaitElevator(Ai_Move* aiLogic, int index) {
    if (!aiLogic || index < 0 || index >= kLifts || elevator_ai_out.empty()) return;
    auto board = [this, index](Ai_Move* a) { elevator_ai_out[static_cast<size_t>(index)].emplace_back(a); };
    auto& slots = waitElevator[static_cast<size_t>(index)];
    for (WaitElevator& slot : slots) {
        if (slot.ai) continue;
        slot.ai = engine::Handle<Ai_Move>(aiLogic);
        Vantor::Served<IAiWalk>::Get().WalkPoint(aiLogic, slot.pos, true, board);
        return;
    }
    // Every slot is taken: the customer waits by the last one and still boards in its turn, so
    // that it is not left standing and its car still leaves the lower floor.
    if (!slots.empty()) Vantor::Served<IAiWalk>::Get().WalkPoint(aiLogic, slots.back().pos, true, board);
    else board(aiLogic);
}

void ParkingLot_down::GeneratorCar_out() { AIGenerator::Inst()->GeneratorCar(3); }

// Puts the car at the foot of the ramp facing the second point, then drives it up, through the
// exit barrier and away, where it is despawned and counted as served.
void ParkingLot_down::OutParking(CarAi* car) {
    if (!car || !parkingLotQueue) return;
    const Path& ramp = parkingLotQueue->Exit_DownPath;
    if (!ramp.empty()) {
        car->transform()->setPosition(ramp[0]->position());
        if (ramp.size() > 1) car->transform()->setRotation(CarAi::LookRotation(ramp[1]->position() - ramp[0]->position()));
    }
    car->SetAiTarget(
        [this](CarAi* c) {
            // Both counts drop at the end of the ramp, not when the car appears, so its space is
            // not offered again while it is still driving up.
            if (ParkingLotMgr* mgr = ParkingLotMgr::Existing()) mgr->carCount -= 1;
            carCount -= 1;
            if (parkingLot_up) parkingLot_up->PlayGanAnimator_left(1);
            const Path path2 = parkingLotQueue->ExitDoor_Path2;
            c->SetAiTarget(
                [this, path2](CarAi* c1) {
                    if (parkingLot_up) parkingLot_up->PlayGanAnimator_left(-1);
                    c1->SetAiTarget(
                        [](CarAi* gone) {
                            if (ParkingLotMgr* mgr = ParkingLotMgr::Existing()) mgr->carsServed += 1;
                            gone->Stop();
                            Vantor::PoolMgr::Inst()->Despawn(gone->transform());
                        },
                        path2);
                },
                path2.empty() ? Path{} : Path{path2.front()});
        },
        ramp);
}

// Spreads the departures out to one car per half second: three customers leaving together bring
// their cars over about a second and a half.
engine::Routine ParkingLot_down::CarOutRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds(0.5f);
        if (elevator_Car > 0) {
            GeneratorCar_out();
            elevator_Car -= 1;
        }
    }
}

// Sends one waiting customer every half second to door 0, without timers or doors.
engine::Routine ParkingLot_down::Chapter1Routine() {
    for (;;) {
        co_await engine::WaitForSeconds(0.5f);
        if (elevator_ai.empty()) continue;
        if (Ai_Move* ai = First(elevator_ai[0])) {
            elevator_ai[0].erase(elevator_ai[0].begin());
            if (RoadPathMgr* roads = RoadPathMgr::Existing()) roads->GoToSchoolDoor_parking(ai, 0);
        }
    }
}

// Each turn of the loop serves one customer or closes the lift. Those riding up go first, and
// those going out follow only when nobody is left in the main list. Serving someone leaves the
// timer at or below zero, so the next turn comes after half a second without a new wait.
engine::Routine ParkingLot_down::ElevatorRoutine(int i) {
    const size_t k = static_cast<size_t>(i);
    auto door = [this, k](const char* state) { PlayGate(ElevatorAnima_chapter2[k].get(), state); };
    for (;;) {
        while (downTime[k] > 0) co_await engine::WaitForSeconds(0.5f);
        if (Ai_Move* ai = First(elevator_ai[k])) {
            if (!elevatorOpen[k]) {
                elevatorOpen[k] = true;
                door("open");
            }
            ai->elevatorIndex_door = i;
            elevator_ai[k].erase(elevator_ai[k].begin());
            if (RoadPathMgr* roads = RoadPathMgr::Existing()) roads->GoToSchoolDoor_parking(ai, i);
            co_await engine::WaitForSeconds(0.5f);
            continue;
        }
        // Takes up to ten outgoing customers per opening: the count passes at 0 to 9 and fails at
        // 10. The doors then close, which resets it, and the rest wait for the next opening.
        if (elevatorCurNum[k] <= 9 && First(elevator_ai_out[k])) {
            if (!elevatorOpen[k]) {
                elevatorOpen[k] = true;
                door("open");
                if (i < 3) co_await engine::WaitForSeconds(0.5f);
            }
            // Read again, because the customer may have been destroyed during the wait for the
            // doors.
            Ai_Move* ai = First(elevator_ai_out[k]);
            if (ai) {
                elevatorCurNum[k] += 1;
                // Frees the slot for the next customer. One that waited beside a full row holds no
                // slot, and the loop then finds nothing.
                for (WaitElevator& slot : waitElevator[k])
                    if (slot.ai.get() == ai) {
                        slot.ai.reset();
                        break;
                    }
                // CarOutRoutine picks this up and has the customer's car brought out.
                elevator_Car += 1;
                elevator_ai_out[k].erase(elevator_ai_out[k].begin());
                if (RoadPathMgr* roads = RoadPathMgr::Existing()) roads->GoToEleavtor_out(ai, i);
            }
            co_await engine::WaitForSeconds(0.5f);
            continue;
        }
        if (elevatorOpen[k]) {
            // The lift still counts as open during this second, so customers arriving now land in
            // the reserve list and are moved over with the others just below.
            co_await engine::WaitForSeconds(1.0f);
            elevatorOpen[k] = false;
            door("close");
            for (auto& h : elevator_ai_reserve[k]) elevator_ai[k].push_back(h);
            elevatorCurNum[k] = 0;
            elevator_ai_reserve[k].clear();
        }
        // A new wait is drawn even if the lift never opened, so a customer who arrives at an idle
        // lift may have to wait for the timer to run out.
        downTime[k] = LiftTimer();
        co_await engine::WaitForSeconds(0.5f);
    }
}

void ParkingLot_down::Register() { engine::ComponentRegistry::Get().Register<ParkingLot_down>("ParkingLot_down"); }
