#pragma once
// A car park double that records each call in StandInCalls ("ParkingLotMgr.GeneratorCar 2",
// "ParkingLot_down.GotoWaitElevator 3" ...), for tests of the spawner and the routes that look
// only at what they asked of the car park. Serves IParkingLotMgr for its lifetime.
#include <string>

#include "mall/IMallManagers.h"
#include "mall/events/StandInCalls.h"

namespace test_support {

class RecordingParkingLot : public IParkingLotMgr {
public:
    RecordingParkingLot() { Vantor::Served<IParkingLotMgr>::Install(this); }
    ~RecordingParkingLot() override { Vantor::Served<IParkingLotMgr>::Uninstall(this); }
    void OnInit() override { StandInCalls::Record("ParkingLotMgr.OnInit"); }
    void GoOutParkingLot(Ai_Move*) override { StandInCalls::Record("ParkingLotMgr.GoOutParkingLot"); }
    void GotoWaitElevator(Ai_Move*, int index) override {
        StandInCalls::Record("ParkingLot_down.GotoWaitElevator " + std::to_string(index));
    }
    void Elevator_Enter() override { StandInCalls::Record("ParkingLot_down.Elevator_Enter"); }
    void GeneratorCar(CarAi*, int state) override { StandInCalls::Record("ParkingLotMgr.GeneratorCar " + std::to_string(state)); }
    void FakeData(CarAi* car) override { StandInCalls::Record(std::string("ParkingLotMgr.FakeData") + (car ? " car" : "")); }
    void AllotFakeData() override { StandInCalls::Record("ParkingLotMgr.AllotFakeData"); }
    void FakeData_Guide(CarAi*) override { StandInCalls::Record("ParkingLotMgr.FakeData_Guide"); }
    void CheckParkingLot() override {}
};

}  // namespace test_support
