#pragma once
// The toilets block as a whole: ToiletsMgr sets both sides up and is the entry through which the
// routing hub, the shop manager and the panels reach them; ToiletsLevelMgr holds the block's one
// level display, ToiletsLevelCol: stalls, props, urinals, the in-use effects and the stall doors.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/world/Animation.h"
#include "framework/startup/Singleton.h"
#include "mall/rooms/RoomLevelBase.h"
#include "mall/rooms/toilets/ToiletFittings.h"

class Ai_Move;
class Toilets;
namespace Vantor {
class ToiletSave;
}

class ToiletsLevelCol : public RoomLevelBase, public ToiletFittings {
public:
    bool rowRead = false;  // the ToiletsBasic row and the model's parts are read once
    std::shared_ptr<Vantor::ToiletSave> WcSave;
    engine::Handle<Toilets> toilets;
    std::vector<engine::Handle<engine::Animator>> doorAnim;  // per stall object (8)
    engine::Handle<engine::GameObject> model;
    std::array<std::vector<engine::Handle<engine::GameObject>>, 2> wcEff;  // [men|women][stall]
    std::vector<engine::Handle<engine::GameObject>> wcEff_2;               // urinals

    void OnInit(int index) override;
    void UnlockRoom() override { RoomLevelBase::UnlockRoom(); }
    void UpdateRoom() override {}
    void UpdateRoom(int index) { SetProb(index); }
    void UnlockSit() override { SetSit(); }
    void SetSit();
    void SetProb(int index);
    void SetProb();
    void OpenDoor(Ai_Move* ai) { Door(ai, "open"); }
    void CloseDoor(Ai_Move* ai) { Door(ai, "close"); }

private:
    void Door(Ai_Move* ai, const char* state);
    void SetUrinals();
    int Level(int item) const;
};

class ToiletsLevelMgr : public Vantor::Singleton<ToiletsLevelMgr> {
public:
    ToiletsLevelMgr() { SetFrameHooks(false, false, false); }
    engine::Handle<ToiletsLevelCol> allRoom;
    std::shared_ptr<Vantor::ToiletSave> toiltesSave;

    void OnInit();
    void UnlockRoom(int index);
    void UpdateRoomLevel(int index);
    void UnlockRoomSit(int index);
};

class ToiletsMgr : public Vantor::Singleton<ToiletsMgr> {
public:
    ToiletsMgr() { SetFrameHooks(false, false, false); }
    std::shared_ptr<Vantor::ToiletSave> _toiletsSave;
    std::array<engine::Handle<Toilets>, 2> room;

    void Init();
    void SetWaitOpen(int index);
    void UnlockRoom(int index);
    void UpdateRoomLevel(int index);
    void UnlockRoomSit(int index);
    void CheckQueueLine(int index, Ai_Move* ai);
    void FristAiQueueGoToRoom() { FristAiQueueGoToRoom(0); }
    void FristAiQueueGoToRoom(int roomIndex);
    bool GoIntoRoom(int index, Ai_Move* ai) { return EnterDoor(index, ai); }
    bool EnterDoor(int index, Ai_Move* ai);
    // Start-up filling: the customer is put on its side's check spot and joins that side.
    void FakeData(Ai_Move* ai);
    // Side `side`, or null.
    Toilets* Side(int side) const;
    // The side of the customer's sex (0 men, 1 women).
    static int SideOf(Ai_Move* ai);

    static void Register();
};
