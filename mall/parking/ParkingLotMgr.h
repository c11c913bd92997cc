#pragma once
// The car park of a chapter scene: ties the upper and lower floors together, receives every new
// car from the spawner and every car that is to leave the lower floor, counts the cars inside
// the barriers, shows the vacancy over the entrance, raises the main menu's parking-full hint
// and places the start-up population of parked cars and customers.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "framework/startup/Singleton.h"
#include "mall/IMallManagers.h"

class Ai_Move;
class AiCustomer_Move;
class CarAi;
class ParkingLot_down;
class ParkingLot_up;
namespace Vantor {
class ParkingSave;
}

class ParkingLotMgr : public Vantor::Singleton<ParkingLotMgr>, public IParkingLotMgr {
public:
    static constexpr engine::Color green{0.094f, 0.988f, 0.3019f, 1.0f};
    static constexpr engine::Color red{0.877f, 0.245f, 0.0869f, 1.0f};

    ParkingLotMgr() { SetFrameHooks(true, false, false); }
    ~ParkingLotMgr() override;

    int carCount = 0;
    ParkingLot_up* parkingLot_up = nullptr;
    ParkingLot_down* parkingLot_down = nullptr;
    std::shared_ptr<Vantor::ParkingSave> parkingSave;
    std::vector<CarAi*> fakeCar;
    std::vector<Ai_Move*> fakeAi;
    float curDownTime = 0;
    int carsServed = 0;  // cars that drove out after their driver's visit (the console's map)

    // IParkingLotMgr
    void OnInit() override;
    void GoOutParkingLot(Ai_Move* ai) override;
    void GotoWaitElevator(Ai_Move* ai, int index) override;
    void Elevator_Enter() override;
    void GeneratorCar(CarAi* car, int state) override;
    void FakeData(CarAi* car) override;
    void AllotFakeData() override;
    void FakeData_Guide(CarAi* car) override;
    void CheckParkingLot() override;

    int GetCurAllCarNum() const;
    int GetVacancyCount() const;
    virtual void MergeAiData(Ai_Move* ai, Ai_Move* oldAi);

    // Dresses a start-up customer for shop room r.
    static void DressFor(AiCustomer_Move* ai, int r);

    void Awake() override;
    void Update() override;
    static void Register();

private:
    // The scene references the spawner holds for the car park (barriers, lifts, markers).
    void BindSpawnerRefs();
    bool AllotToFacilities(int& next);
    static void PlaceParked(CarAi* car, int k, float yaw);
};
