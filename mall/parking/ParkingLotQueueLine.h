#pragma once
// The line of cars waiting in front of the car park's entry barrier, and every drive path of
// the car park between the road and the floors: the approach to and through the entry barrier,
// the ramps to and from the lower floor, the passage through the exit barrier and the turn-away.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class CarAi;
class ParkingLot_up;

class ParkingLotQueueLine : public engine::Component {
public:
    using Path = std::vector<engine::Transform*>;
    using BusAction = std::function<void(CarAi*)>;

    ParkingLotQueueLine() { SetFrameHooks(false, false, false); }

    Path Enter_DownPath, Exit_DownPath;
    Path EnterDoor_Path1, EnterDoor_Path2;
    Path ExitDoor_Path1, ExitDoor_Path2, ExitDoor_Path3;
    std::vector<CarAi*> _inQueueAiList;
    const std::vector<CarAi*>& inQueueAiList() const { return _inQueueAiList; }
    Path QueueTransArray;
    std::vector<engine::Vector3> QueuePosArray;
    int QueueCount_max = 5;
    int QueueCount_cur = 0;
    ParkingLot_up* parkingLot_up = nullptr;

    void Init(ParkingLot_up* _parkingLot_up);
    virtual int GetVacancyCount() const { return QueueCount_max - QueueCount_cur; }
    bool ToCheckPos(CarAi* car);
    void ToQueuePos(CarAi* car, int index);
    void FirstQueueAiExitEvent(CarAi* aiLogic);
    void LateMoveInNext(int startIndex);
    void FristAiQueueGoToRoom();
    void EnterDoor(CarAi* ai) { GoToParkingLot(ai); }
    void GoToParkingLot(CarAi* ai);
    void GoToParkingLotDown(CarAi* ai);
    void GoToParkingLot_Bus(CarAi* bus, BusAction action);

    // The children the line reads: (child, grandchild or -1) per path, in field order.
    static void Register();

private:
    void Remove(CarAi* car);
};
