/*
 * Runs the ground floor as chains of callbacks, each leg of a drive or walk starting when the one
 * before it ends. OnInit builds the spaces from the scene and copies points out of RoadPathMgr,
 * whose own OnInit must have run by then. A new car drives to the queue, and GoToParkingLot later
 * gives it a space or sends it down the ramp. Once parked, its ParkingTab creates the customer,
 * who walks to the mall, comes back through GoOutParkingLot and sets the car moving again. The
 * tab's Car handle marks the space as taken throughout, until the car is on its way out.
 */
#include "mall/parking/ParkingLot_up.h"

#include <algorithm>
#include <memory>

#include "agents/AIGenerator.h"
#include "agents/Ai_Move.h"
#include "agents/CarAi.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/TrackMover.h"
#include "framework/pool/PoolMgr.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/parking/ParkingLotMgr.h"
#include "mall/parking/ParkingLotQueueLine.h"
#include "mall/parking/ParkingLot_down.h"
#include "mall/paths/RoadPathMgr.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"

using Vantor::PlayerDataMgr;

namespace {

using Path = std::vector<engine::Transform*>;

IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }

int Chapter() {
    auto* mgr = PlayerDataMgr::Existing();
    return mgr ? mgr->GetGameChaperId() : 1;
}

Path Kids(engine::Transform* node) {
    Path out;
    if (!node) return out;
    for (size_t i = 0; i < node->childCount(); ++i) out.push_back(node->GetChild(i));
    return out;
}

engine::Transform* At(const Path& p, size_t i) { return i < p.size() ? p[i] : nullptr; }

// Point i, point j of a path (the ones that exist).
Path Pick(const Path& p, std::initializer_list<size_t> idx) {
    // The order of idx is the order of travel, and absent points drop out: {3, 0} on a path of two
    // points leaves point 0 alone.
    Path out;
    for (size_t i : idx)
        if (engine::Transform* t = At(p, i)) out.push_back(t);
    return out;
}

void DespawnCar(CarAi* car) {
    if (!car) return;
    car->Stop();
    Vantor::PoolMgr::Inst()->Despawn(car->transform());
}

std::vector<engine::Vector3> Positions(std::initializer_list<engine::Transform*> nodes) {
    std::vector<engine::Vector3> out;
    for (engine::Transform* t : nodes)
        if (t) out.push_back(t->position());
    return out;
}

}  // namespace

void PlayGate(engine::Animator* gate, const char* state) {
    if (!gate) return;
    gate->Play(state);
    engine::GameObject* go = gate->gameObject();
    engine::TrackMover* arm = go->GetComponent<engine::TrackMover>();
    if (!arm && go->transform()->childCount() > 0) arm = go->transform()->GetChild(0)->gameObject()->GetComponent<engine::TrackMover>();
    if (!arm) return;
    // Taking the magnitude first keeps repeated calls from flipping the direction: an arm at -2
    // gets 2 for "open" and -2 for any other state.
    const float speed = arm->speed < 0 ? -arm->speed : arm->speed;
    arm->speed = std::string(state) == "open" ? speed : -speed;
    arm->loop = false;
    arm->playing = true;
}

// ---- ParkingTab ------------------------------------------------------------------------------

ParkingTab::ParkingTab(int _index, Path _parking_arr) : parking_arr(std::move(_parking_arr)), index(_index) {
    // The walkway points are copied once, here. A tab built before the road paths are loaded, or
    // with an index beyond them, keeps three null points, which Positions later leaves out.
    if (RoadPathMgr* roads = RoadPathMgr::Existing())
        if (_index >= 0 && _index < static_cast<int>(roads->sitdownCar.size())) {
            const auto& t = roads->sitdownCar[static_cast<size_t>(_index)];
            sitdownCar = {t.space, t.first, t.second};
        }
}

void ParkingTab::StartParking(CarAi* car) { StartParking(car, nullptr); }

void ParkingTab::StartParking(CarAi* car, std::function<void(CarAi*)> action) {
    if (!car) return;
    Car = engine::Handle<CarAi>(car);
    engine::Transform* front = At(parking_arr, 0);
    const Path path = parking_arr;
    // The callbacks share one copy of the action through this pointer; an empty action selects the
    // ordinary case, in which a customer steps out.
    auto act = std::make_shared<std::function<void(CarAi*)>>(std::move(action));
    // Second stage, over the whole path, once the car has reached point 0 in the aisle. The
    // callbacks keep this, so the tab must stay at the same address until the car is parked:
    // ParkingTabList must not grow or be rebuilt meanwhile.
    auto reverseIn = [this, path, act](CarAi* c) {
        c->SetAiTarget(
            [this, act](CarAi* parked) {
                if (*act) {
                    (*act)(parked);
                    return;
                }
                AIGenerator* gen = AIGenerator::Inst();
                Ai_Move* customer = gen->GeneratorAI(false, parked);
                if (!customer) return;
                customer->sourceType = SourceType::parking_up;
                ai = engine::Handle<Ai_Move>(customer);
                GoToSchoolDoor();
            },
            -1, path);
    };
    if (!front) return reverseIn(car);
    car->SetAiTarget(reverseIn, Path{front});
}

// Starts the customer at the space's own node, walks the two points leading from it, then joins
// the walkway of its side. Space 3 is odd and so in the far row: it takes side[0], then side[1].
// Space 2 takes side[1] alone.
void ParkingTab::GoToSchoolDoor() {
    Ai_Move* customer = ai.get();
    if (!customer) return;
    RoadPathMgr* roads = RoadPathMgr::Existing();
    if (sitdownCar.Item1) Walk().Place(customer, sitdownCar.Item1->position());
    const int j = index;
    Walk().WalkPositions(customer, Positions({sitdownCar.Item2, sitdownCar.Item3}), [roads, j](Ai_Move* a) {
        if (!roads) return;
        const auto& side = LeftSide(j) ? roads->parking_Entr_Left : roads->parking_Entr_Right;
        auto toDoor = [roads](Ai_Move* a2) { roads->Door_To_CashCheck1(a2); };
        const RoadPathMgr::Route seg1 = side.size() > 1 ? side[1] : RoadPathMgr::Route{};
        if (FarRow(j) && !side.empty()) {
            Walk().WalkRoute(a, side[0], [seg1, toDoor](Ai_Move* a1) { Walk().WalkRoute(a1, seg1, toDoor); });
        } else {
            Walk().WalkRoute(a, seg1, toDoor);
        }
    });
}

// ---- ParkingLot_up ---------------------------------------------------------------------------

float ParkingLot_up::GanZiCD() const {
    // The record is fetched on each call, so a changed interval applies from the next restart;
    // without a record the interval is 0.
    auto save = PlayerDataMgr::Inst()->GetParkingLotSave(-1);
    return save ? save->ganZiCD : 0;
}

void ParkingLot_up::OnInit() {
    curCount_right = curCount_left = 0;
    RoadPathMgr* roads = RoadPathMgr::Existing();
    parking_Entr = roads ? roads->parking2_Entr : Path{};
    parkingSave = PlayerDataMgr::Inst()->GetParkingLotSave(-1);
    engine::Transform* spaces = LayoutMiss::ChildAt(transform(), 0);
    parking_arr.clear();
    const Path all = Kids(spaces);
    // The last child is the bus bay and is left out here: 21 children give spaces 0 to 19. Writing
    // i + 1 on the left keeps an empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < all.size(); ++i) parking_arr.push_back(Kids(all[i]));
    AIGenerator* gen = AIGenerator::Inst();
    ganZiAnima_right = gen->parkingAnimator.size() > 0 ? gen->parkingAnimator[0] : engine::Handle<engine::Animator>();
    ganZiAnima_left = gen->parkingAnimator.size() > 1 ? gen->parkingAnimator[1] : engine::Handle<engine::Animator>();
    carList.clear();
    openGNCD = 0;
    ParkingTabList.clear();
    for (size_t j = 0; j < parking_arr.size(); ++j) ParkingTabList.emplace_back(static_cast<int>(j), parking_arr[j]);
    parkingBus_arr = all.empty() ? Path{} : Kids(all.back());
    // The bay gets index 0 and so the same walkway points as space 0, but it is not in
    // ParkingTabList, so the search for a free space can't hand it out.
    ParkingTab_Bus = ParkingTab(0, parkingBus_arr);
    parkingLotQueue = gameObject()->GetComponentInChildren<ParkingLotQueueLine>(true);
    if (parkingLotQueue) parkingLotQueue->Init(this);
    else LayoutMiss::Report(LayoutMiss::PathOf(transform()) + " (ParkingLotQueueLine)");
}

int ParkingLot_up::curF2Count() const { return parkingSave ? parkingSave->parkingSpacNum_2F : 0; }

bool ParkingLot_up::IsCanToParkingLot() const {
    ParkingLotMgr* mgr = ParkingLotMgr::Existing();
    return openGNCD <= 0 && mgr && mgr->GetVacancyCount() > 0;
}

bool ParkingLot_up::EnterDoor(CarAi* ai) {
    if (!IsCanToParkingLot()) return false;
    // The car is counted at admission, before it has a space; GoOutPlayCar takes one off again on
    // the way out. The manager can't be null here, as IsCanToParkingLot has just tested it.
    ParkingLotMgr::Existing()->carCount += 1;
    if (parkingLotQueue) parkingLotQueue->GoToParkingLot(ai);
    return true;
}

void ParkingLot_up::Update() {
    openGNCD -= engine::Time::deltaTime();
    if (IsCanToParkingLot() && parkingLotQueue && !parkingLotQueue->inQueueAiList().empty()) {
        parkingLotQueue->FristAiQueueGoToRoom();
        openGNCD = GanZiCD();
    }
}

void ParkingLot_up::GeneratorCar(CarAi* car) {
    if (!car) return;
    car->isUpLot = true;
    if (engine::Transform* p0 = At(parking_Entr, 0)) {
        car->transform()->setPosition(p0->position());
        if (engine::Transform* p1 = At(parking_Entr, 1)) car->transform()->setRotation(CarAi::LookRotation(p1->position() - p0->position()));
    }
    car->SetAiTarget(
        [this](CarAi* c) {
            // True from the queue means it has taken charge of the car; otherwise the car drives
            // off along ExitDoor_Path3 and is despawned at its end.
            if (parkingLotQueue && parkingLotQueue->ToCheckPos(c)) return;
            const Path away = parkingLotQueue ? parkingLotQueue->ExitDoor_Path3 : Path{};
            c->SetAiTarget([](CarAi* gone) { DespawnCar(gone); }, away);
        },
        parking_Entr);
}

void ParkingLot_up::GoToParkingLot(CarAi* ai) {
    if (!ai) return;
    const int f2 = std::min(curF2Count(), static_cast<int>(ParkingTabList.size()));
    int sit = -1;
    // Odd spaces are tried first. The even pass runs if none was free or the draw is 1, and
    // replaces the choice only when it finds a space: with 1 taken and 0 and 3 free, the first
    // pass gives 3 and a draw of 1 turns that into 0.
    for (int j = 1; j < f2; j += 2)
        if (!ParkingTabList[static_cast<size_t>(j)].Car) {
            sit = j;
            break;
        }
    if (sit < 0 || engine::Random::Range(0, 2) == 1)
        for (int j = 0; j < f2; j += 2)
            if (!ParkingTabList[static_cast<size_t>(j)].Car) {
                sit = j;
                break;
            }
    ParkingLotMgr* mgr = ParkingLotMgr::Existing();
    ParkingLot_down* down = mgr ? mgr->parkingLot_down : nullptr;
    // Even with a space found, a second draw of 1 sends the car down while the lower floor is
    // under its capacity. Nothing is reserved up here before this point, so returning leaves the
    // ground spaces untouched.
    if ((sit < 0 || engine::Random::Range(0, 2) == 1) && down &&
        down->carCount < PlayerDataMgr::Inst()->GetAllParkingSpaceNum_1F(-1)) {
        if (parkingLotQueue) parkingLotQueue->GoToParkingLotDown(ai);
        return;
    }
    if (sit < 0) return;
    ai->sitIndex = sit;
    ParkingTab& tab = ParkingTabList[static_cast<size_t>(sit)];
    tab.Car = engine::Handle<CarAi>(ai);
    carList.push_back(ai);
    openGNCD = GanZiCD();
    tab.StartParking(ai);
}

// The null test matters: an empty space's handle also yields null, so without it a null car would
// match the first free space.
ParkingTab* ParkingLot_up::TabOf(const CarAi* car) {
    if (!car) return nullptr;
    for (ParkingTab& t : ParkingTabList)
        if (t.Car.get() == car) return &t;
    return nullptr;
}

void ParkingLot_up::GoOutParkingLot(Ai_Move* ai) {
    if (!ai) return;
    ParkingTab* tab = TabOf(ai->carAi);
    if (!tab) return;
    RoadPathMgr* roads = RoadPathMgr::Existing();
    if (!roads) return;
    const int j = tab->index;
    const auto& side = ParkingTab::LeftSide(j) ? roads->parking_Exit_Left : roads->parking_Exit_Right;
    const RoadPathMgr::Route seg0 = side.size() > 0 ? side[0] : RoadPathMgr::Route{};
    const RoadPathMgr::Route seg1 = side.size() > 1 ? side[1] : RoadPathMgr::Route{};
    // The space's three points are walked in reverse of the way in. The callbacks look the space
    // up by index again instead of holding a reference to it.
    auto toCar = [this, j](Ai_Move* a) {
        ParkingTab& t = ParkingTabList[static_cast<size_t>(j)];
        Walk().WalkPositions(a, Positions({t.sitdownCar.Item3, t.sitdownCar.Item2, t.sitdownCar.Item1}),
                             [this, j](Ai_Move* a2) { GoOutPlayCar(ParkingTabList[static_cast<size_t>(j)], a2); });
    };
    if (ParkingTab::FarRow(j)) {
        Walk().WalkRoute(ai, seg0, [seg1, toCar](Ai_Move* a) { Walk().WalkRoute(a, seg1, toCar); });
    } else {
        Walk().WalkRoute(ai, seg0, toCar);
    }
}

// Sends the car out in four legs: points 3 and 0 of the space, ExitDoor_Path1, the first point of
// ExitDoor_Path2 with the barrier raised, then that path to its end. The customer is destroyed
// without waiting for them.
void ParkingLot_up::GoOutPlayCar(ParkingTab& _Lot, Ai_Move* ai) {
    CarAi* car = _Lot.Car.get();
    const int j = _Lot.index;
    if (car) {
        car->SetAiTarget(
            [this, j](CarAi* c) {
                // carList holds raw pointers, so the car has to leave it before it is despawned. A
                // car missing from the list is logged and still drives out.
                auto it = std::find(carList.begin(), carList.end(), c);
                if (it != carList.end()) carList.erase(it);
                else engine::Log::Error("地面停车场没有这个车");
                const Path path1 = parkingLotQueue ? parkingLotQueue->ExitDoor_Path1 : Path{};
                c->SetAiTarget(
                    [this, j](CarAi* c1) {
                        // The space and the count are released only after ExitDoor_Path1, so no
                        // new car is given the space while this one is still on its way out of it.
                        ParkingTabList[static_cast<size_t>(j)].Car.reset();
                        if (ParkingLotMgr* mgr = ParkingLotMgr::Existing()) mgr->carCount -= 1;
                        PlayGanAnimator_left(1);
                        const Path path2 = parkingLotQueue ? parkingLotQueue->ExitDoor_Path2 : Path{};
                        c1->SetAiTarget(
                            [this, path2](CarAi* c2) {
                                PlayGanAnimator_left(-1);
                                c2->SetAiTarget(
                                    [](CarAi* gone) {
                                        if (ParkingLotMgr* mgr = ParkingLotMgr::Existing()) mgr->carsServed += 1;
                                        DespawnCar(gone);
                                    },
                                    path2);
                            },
                            Pick(path2, {0}));
                    },
                    path1);
            },
            Pick(_Lot.parking_arr, {3, 0}));
    }
    if (ai) Vantor::Served<IAIGenerator>::Get().DestroyAi(ai);
    _Lot.ai.reset();
}

// Counts the cars at the barrier so that it closes only behind the last one: the first makes 1 and
// opens it, a second makes 2 and plays nothing, and it closes when the count is back at 0. Every
// +1 needs its -1, or the barrier stays up.
static void Gate(engine::Animator* anim, int& counter, int count) {
    counter += count;
    if (counter == 1) PlayGate(anim, "open");
    else if (counter == 0) PlayGate(anim, "close");
}

void ParkingLot_up::PlayGanAnimator_right(int count) { Gate(ganZiAnima_right.get(), curCount_right, count); }
void ParkingLot_up::PlayGanAnimator_left(int count) { Gate(ganZiAnima_left.get(), curCount_left, count); }

void ParkingLot_up::GoToParkingLot_Bus(CarAi* bus, std::function<void(CarAi*)> action) {
    if (parkingLotQueue) parkingLotQueue->GoToParkingLot_Bus(bus, std::move(action));
}

void ParkingLot_up::BusGotoLotPos(CarAi* bus, std::function<void(CarAi*)> action) {
    ParkingTab_Bus.StartParking(bus, std::move(action));
}

void ParkingLot_up::GoOutParkingLot_Bus(CarAi* bus) {
    if (!bus) return;
    // Outside chapter 1 the bus drives back over entry points 2, 1 and 0 and works no barrier.
    if (Chapter() != 1) {
        bus->SetAiTarget([](CarAi* gone) { DespawnCar(gone); }, Pick(parking_Entr, {2, 1, 0}));
        return;
    }
    // In chapter 1 the bus takes the same legs as a car, with the same paired barrier calls, but
    // leaves carList, carCount and carsServed alone.
    bus->SetAiTarget(
        [this](CarAi* b) {
            const Path path1 = parkingLotQueue ? parkingLotQueue->ExitDoor_Path1 : Path{};
            b->SetAiTarget(
                [this](CarAi* b1) {
                    PlayGanAnimator_left(1);
                    const Path path2 = parkingLotQueue ? parkingLotQueue->ExitDoor_Path2 : Path{};
                    b1->SetAiTarget(
                        [this, path2](CarAi* b2) {
                            PlayGanAnimator_left(-1);
                            b2->SetAiTarget([](CarAi* gone) { DespawnCar(gone); }, path2);
                        },
                        Pick(path2, {0}));
                },
                path1);
        },
        Pick(ParkingTab_Bus.parking_arr, {3, 0}));
}

void ParkingLot_up::Register() {
    auto& r = engine::ComponentRegistry::Get();
    r.Register<ParkingLot_up>("ParkingLot_up");
    r.Register<ParkingLot_up_lift>("ParkingLot_up_lift");
    r.Register<ParkingLot_up_right>("ParkingLot_up_right");
}
