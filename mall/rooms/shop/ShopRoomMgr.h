#pragma once
// The shops of a chapter as a whole: ShopRoomMgr sets each shop up in order and is the entry by
// index through which the routing hub, the build signs and the panels reach a shop; unlocking a
// shop opens the next shop's build sign and the facilities that follow it. ShopRoomLvMgr holds
// one level display (ShopRoomLvCol) per shop: its tier models, shelves and fitting rooms.
#include <memory>
#include <vector>

#include "framework/startup/Singleton.h"
#include "mall/rooms/RoomLevelBase.h"

class Ai_Move;
class ShopRoom;
struct ShelfUnlock_PropertyBase;
namespace engine {
class Animator;
}
namespace Vantor {
class ClassRoomSave;
}

class ShopRoomLvCol : public RoomLevelBase {
public:
    std::shared_ptr<Vantor::ClassRoomSave> shopRoomSave;
    // This shop's shelf rows, in table order.
    std::vector<const ShelfUnlock_PropertyBase*> Customers_Proper;
    engine::Handle<ShopRoom> shopRoom;
    engine::Handle<engine::Transform> model;
    // The first mall's first shop: the wall that moves back as its floor grows.
    engine::Handle<engine::Transform> model_Wall_room1;
    std::vector<engine::Handle<engine::Animator>> tryClothes_animator;
    int level = 0;
    bool setUp = false;

    void OnInit(int index) override;
    void UpdateRoom() override;
    void UnlockSit() override {}
    void UpCustomersNum();
    void UnlockWorker(int workerID);
    // Where the first shop's movable wall stands (local x) at a capacity level; NaN: hidden.
    static float MovableWallX(int customersLv);
};

class ShopRoomLvMgr : public Vantor::Singleton<ShopRoomLvMgr> {
public:
    ShopRoomLvMgr() { SetFrameHooks(false, false, false); }
    std::vector<engine::Handle<ShopRoomLvCol>> allRoom;
    void OnInit();
};

class ShopRoomMgr : public Vantor::Singleton<ShopRoomMgr> {
public:
    ShopRoomMgr() { SetFrameHooks(false, false, false); }
    std::vector<engine::Handle<ShopRoom>> room;

    void Init();
    void UnlockRoom(int index);
    void UpdateRoomLevel(int index);
    void UnlockRoomSit(int index);
    void CheckQueueLine(int index, Ai_Move* ai);
    void FristAiQueueGoToRoom(int roomIndex);
    void CreatThief(int index);
    bool GoIntoRoom(int index, Ai_Move* ai) { return EnterDoor(index, ai); }
    bool EnterDoor(int index, Ai_Move* ai);
    bool MoveToCheckCash(int index, int checkIndex, Ai_Move* ai);
    std::vector<Ai_Move*>* GetAllCustomer(int index);
    bool RemoveAi(Ai_Move* ai);
    // Halves every running countdown in the shops: the bubbles of the customers inside and of
    // those at a cashier point.
    void UpSpeedShopRoom();
    // Enters the customer without the capacity check when checkout queue `index` of shop `index`
    // serves nobody; whether it did.
    bool EnterDoor_ToCheckCash(int index, Ai_Move* ai);
    // The shop at `index`, or null (logged with `what`) when the scene has no such shop.
    ShopRoom* At(int index, const char* what = nullptr) const;
    int Count() const { return static_cast<int>(room.size()); }

    static void Register();
};
