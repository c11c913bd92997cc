#pragma once
// The mall's vending corner: the room (VendingMachine: at most two customers at the machines,
// no waiting line; each use pays at once), its manager (VendingMgr: the entry of the routing hub,
// the cycle clock, and the stored pile the scene's marker pays out) and its
// level display (VendingLevelMgr / VendingLevelCol).
#include <memory>

#include "engine/BigInteger.h"
#include "engine/core/Object.h"
#include "framework/startup/Singleton.h"
#include "mall/rooms/RoomBase.h"
#include "mall/rooms/RoomLevelBase.h"

class Ai_Move;
class VendingPath;
class WaitOpen;
namespace Vantor {
class VendingMachineSave;
}

class VendingMachine : public RoomBase {
public:
    std::shared_ptr<Vantor::VendingMachineSave> VendingSave;
    // Uses and their income since the scene began (the console's map).
    int uses = 0;
    engine::BigInteger takings;

    VendingPath* roomPath() const;

    void Init(RoomState _state, int _index) override;
    void SetState(RoomState _state) override;
    void UnlockRoom() override;
    void UpdateRoomLevel() override {}
    void UnlockSit() override {}
    void CheckQueueLine(Ai_Move* ai) override;
    // The customer stands at its slot and uses the machine.
    void BeginCd(Ai_Move* ai);
};

class VendingLevelCol : public RoomLevelBase {
public:
    bool rowRead = false;
    std::shared_ptr<Vantor::VendingMachineSave> vendingSave;
    engine::Handle<VendingMachine> vending;

    void OnInit(int index) override;
    void UpdateRoom() override {}
    void UnlockSit() override {}
};

class VendingLevelMgr : public Vantor::Singleton<VendingLevelMgr> {
public:
    VendingLevelMgr() { SetFrameHooks(false, false, false); }
    engine::Handle<VendingLevelCol> allRoom;
    std::shared_ptr<Vantor::VendingMachineSave> vendingSave;
    void OnInit();
};

class VendingMgr : public Vantor::Singleton<VendingMgr> {
public:
    engine::Handle<VendingMachine> room;
    std::shared_ptr<Vantor::VendingMachineSave> vendingMachineSave;
    engine::Handle<engine::Transform> goldUI;

    void Init();
    void UnlockRoom();
    void UpdateRoomLevel();
    void UnlockRoomSit();
    void CheckQueueLine(int index, Ai_Move* ai);
    bool GoIntoRoom(int index, Ai_Move* ai) { return EnterDoor(index, ai); }
    bool EnterDoor(int index, Ai_Move* ai);
    // The stored income is paid into the player's gold (the tap on the corner's marker).
    engine::BigInteger ReceiveGold();
    // The cycle clock: back to 0 each vendingIncomeTime seconds; the stored pile does not grow.
    void Update() override;

    static void Register();
};
