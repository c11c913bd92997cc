#pragma once
// The ground-level floor of the car park: its numbered spaces and the bus bay, the entry (right)
// and exit (left) barriers, the admission of queued cars at the lot's barrier interval, the
// choice between a free space and the ramp down, the parking manoeuvre, the drivers' walks to
// and from the mall, and the cars' and the bus's way out.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/world/Animation.h"

class Ai_Move;
class CarAi;
class ParkingLotQueueLine;
namespace Vantor {
class ParkingSave;
}

// One parking space (or the bus bay).
class ParkingTab {
public:
    using Path = std::vector<engine::Transform*>;
    struct Triple {
        engine::Transform* Item1 = nullptr;
        engine::Transform* Item2 = nullptr;
        engine::Transform* Item3 = nullptr;
    };
    ParkingTab(int _index, Path _parking_arr);

    engine::Handle<CarAi> Car;
    engine::Handle<Ai_Move> ai;
    Path parking_arr;  // 0: in the aisle in front; last: parked
    Triple sitdownCar;
    int index = 0;

    void StartParking(CarAi* car);
    void StartParking(CarAi* car, std::function<void(CarAi*)> action);
    void GoToSchoolDoor();
    // Space j's walkway grouping: the left side for 0-9, two segments for the far row.
    static bool LeftSide(int j) { return j <= 9; }
    static bool FarRow(int j) { return j != 0 && (j % 2 == 1 || j == 8 || j == 18); }
};

class ParkingLot_up : public engine::Component {
public:
    using Path = std::vector<engine::Transform*>;
    ParkingLot_up() : ParkingTab_Bus(0, {}) { SetFrameHooks(true, false, false); }

    std::vector<CarAi*> carList;
    engine::Handle<engine::Animator> ganZiAnima_right;  // entry barrier
    engine::Handle<engine::Animator> ganZiAnima_left;   // exit barrier
    float openGNCD = 0;
    std::vector<ParkingTab> ParkingTabList;
    ParkingTab ParkingTab_Bus;
    std::shared_ptr<Vantor::ParkingSave> parkingSave;
    Path parking_Entr;
    ParkingLotQueueLine* parkingLotQueue = nullptr;
    std::vector<Path> parking_arr;
    Path parkingBus_arr;
    int curCount_right = 0, curCount_left = 0;

    virtual void OnInit();
    virtual void GeneratorCar(CarAi* car);
    virtual int curF2Count() const;
    virtual void GoToParkingLot(CarAi* ai);
    virtual void GoOutParkingLot(Ai_Move* ai);
    virtual void PlayGanAnimator_right(int count);
    virtual void PlayGanAnimator_left(int count);

    bool IsCanToParkingLot() const;
    // openGNCD = the lot's barrier interval (read afresh from the record).
    void RestartInterval() { openGNCD = GanZiCD(); }
    bool EnterDoor(CarAi* ai);
    void GoOutPlayCar(ParkingTab& _Lot, Ai_Move* ai);
    void GoToParkingLot_Bus(CarAi* bus, std::function<void(CarAi*)> action);
    void BusGotoLotPos(CarAi* bus, std::function<void(CarAi*)> action);
    void GoOutParkingLot_Bus(CarAi* bus);
    // The space holding `car`, or null.
    ParkingTab* TabOf(const CarAi* car);

    void Update() override;
    static void Register();

private:
    float GanZiCD() const;
};

// Either may stand in the scene in place of the upper floor; they change nothing.
class ParkingLot_up_lift : public ParkingLot_up {};
class ParkingLot_up_right : public ParkingLot_up {};

// Plays "open" or "close" on a gate's animator and runs its arm's track (a TrackMover on the
// animator's object or its first child) forwards or back.
void PlayGate(engine::Animator* gate, const char* state);
