#pragma once
// The food court's level display: its building model, the props shown by level, the seats built
// and, per seat, the food placed while a customer eats and the litter left after.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/startup/Singleton.h"
#include "mall/rooms/RoomLevelBase.h"

namespace Vantor {
class CanteenSave;
}

class CanteenLvCol : public RoomLevelBase {
public:
    std::shared_ptr<Vantor::CanteenSave> roomSave;
    engine::Handle<engine::GameObject> model;
    std::vector<engine::Handle<engine::GameObject>> rubbish;  // per seat
    std::vector<engine::Handle<engine::GameObject>> coffee;   // per seat

    void OnInit(int index) override;
    void UnlockRoom() override { RoomLevelBase::UnlockRoom(); }
    void UpdateRoom() override;
    void UpdateRoom(int index) { SetProb(index); }
    void UnlockSit() override;
    void SetProb(int index);

    // Seat k's model object (chapter 1) or table (chapter 2) and its litter child, by chapter.
    static int SeatChild(int chapter, int seat);
    static int LitterChild(int chapter, int seat);

private:
    void BuildSeats(int chapter);
};

class CanteenLvMgr : public Vantor::Singleton<CanteenLvMgr> {
public:
    CanteenLvMgr() { SetFrameHooks(false, false, false); }
    engine::Handle<CanteenLvCol> roomLv;
    std::shared_ptr<Vantor::CanteenSave> shopRoomSave;
    void OnInit();
};
