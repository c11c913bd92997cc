#pragma once
// The hub between the mall's rooms and everything that acts on rooms without caring about their
// kind: it sets up every room manager, forwards room operations by RoomType, and decides where a
// customer goes next (after a room, at a full queue, off an escalator, past the last open shop),
// by chapter floor plan, number of open shops, the customer's place in its tour and two chances.
#include <memory>
#include <optional>

#include "framework/startup/Singleton.h"
#include "mall/IMallManagers.h"

namespace Vantor {
class ToiletSave;
class VendingMachineSave;
}

class RoomMgrController : public Vantor::Singleton<RoomMgrController>, public IRoomMgrController {
public:
    RoomMgrController() { SetFrameHooks(false, false, false); }
    std::shared_ptr<Vantor::ToiletSave> toiletsSaveList;
    std::shared_ptr<Vantor::VendingMachineSave> vendingSave;

    void Awake() override { Vantor::Served<IRoomMgrController>::Install(this); }
    void OnDestroy() override { Vantor::Served<IRoomMgrController>::Uninstall(this); }

    void OnInit() override;
    void UnlockRoom(RoomType _roomType, int index) override;
    virtual void UpdateRoomLevel(RoomType _roomType, int index);
    virtual void UnlockRoomSit(RoomType _roomType, int index);
    bool CheckQueueLine(RoomType roomType, int roomIndex, Ai_Move* ai) override;
    void QuqueIsFull(RoomType roomType, int roomIndex, Ai_Move* ai) override;
    bool MoveTo_Room(RoomType roomType, int roomIndex, Ai_Move* ai) override;
    bool MoveTo_CheckCash(RoomType roomType, int roomIndex, int checkIndex, Ai_Move* ai) override;
    void Prepare_OutRoom(RoomType roomType, int roomIndex) override;
    void ExitDoorOverEvent(Ai_Move* ai, bool shoppingSucc) override;
    void TakeElevatorOver(int index, Ai_Move* ai) override;
    void CreatThief(int roomIndex) override;
    engine::Transform* QueueCheckPoint2(RoomType roomType, int roomIndex) override;
    std::optional<engine::Vector3> ExitDoorPoint(RoomType roomType, int roomIndex, int k) override;

    static void Register();

private:
    void WcExitDoor(Ai_Move* ai);
    void GoToVending(Ai_Move* ai);
    void ShopExit(Ai_Move* ai, bool shoppingSucc);
    // Walk forms of the rules; each ends with `then`.
    void Leave(Ai_Move* ai);
    void GoToShop(Ai_Move* ai, int k) { CheckQueueLine(RoomType::ShopRoom, k, ai); }
    void Check2Then(RoomType kind, int room, bool spread, std::function<void(Ai_Move*)> then, Ai_Move* ai);
    void Check1Then(RoomType kind, int room, std::function<void(Ai_Move*)> then, Ai_Move* ai);
    // A child 0..5 of check point 2 of the room, as a one-element points walk or a position.
    void Check2ChildThen(RoomType kind, int room, bool asPosition, std::function<void(Ai_Move*)> then, Ai_Move* ai);
    int N() const;
    bool HasVending() const;
    engine::Transform* QueueCheckPoint1(RoomType roomType, int roomIndex);
    // The first queue line's object of a room, by kind and index.
    engine::Transform* RoomNode(RoomType type, int index);
};
