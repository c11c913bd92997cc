#pragma once
// The underground floor of the car park. It counts its cars against the lower-floor capacity:
// a car reaching the bottom of the ramp is put away and a hidden customer waits to come up to
// the mall, one every 0.5 s in chapter 1, by four lifts in chapter 2. Customers going home walk
// back down, and for each of them one car later drives up the exit ramp and out.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/world/Animation.h"

class Ai_Move;
class CarAi;
class ParkingLot_up;
class ParkingLotQueueLine;

struct WaitElevator {
    engine::Transform* pos = nullptr;
    engine::Handle<Ai_Move> ai;
};

class ParkingLot_down : public engine::Component {
public:
    static constexpr int kLifts = 4;
    using Riders = std::vector<engine::Handle<Ai_Move>>;

    ParkingLot_down() { SetFrameHooks(true, false, false); }

    int carCount = 0;
    std::vector<Riders> elevator_ai;          // per lift (one list in chapter 1)
    std::vector<Riders> elevator_ai_reserve;  // chapter 2
    std::vector<Riders> elevator_ai_out;      // chapter 2; empty in chapter 1
    int elevator_Car = 0;
    ParkingLot_up* parkingLot_up = nullptr;
    ParkingLotQueueLine* parkingLotQueue = nullptr;
    std::array<engine::Handle<engine::Animator>, kLifts> ElevatorAnima_chapter2{};
    std::array<std::vector<WaitElevator>, kLifts> waitElevator{};
    std::array<int, kLifts> elevatorCurNum{};
    std::array<float, kLifts> downTime{};
    std::array<bool, kLifts> elevatorOpen{};

    void OnInit();
    void StartParking(CarAi* car);
    void GeneratorAI(int index);
    void GotoWaitElevator(Ai_Move* aiLogic, int index);
    void Elevator_Enter() { elevator_Car += 1; }
    void GeneratorCar_out();
    void OutParking(CarAi* car);

    void Update() override;
    static void Register();

private:
    engine::Routine CarOutRoutine();
    engine::Routine Chapter1Routine();
    engine::Routine ElevatorRoutine(int i);
    static void Remove(Riders& list, Ai_Move* ai);
    static Ai_Move* First(Riders& list);
};
