// STAND-IN of the routing hub, serving only a scene without a room model (a mall's room model
// brings the real hub). It records its calls; its points are looked up by name in the room model.
#include "engine/core/GameObject.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "framework/helpers/StringNameMgr.h"
#include "framework/resources/ResMgr.h"
#include "mall/IMallManagers.h"
#include "mall/events/StandInCalls.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/paths/ElevatorMgr.h"
#include "mall/rooms/UnlockRoomWallMgr.h"
#include "mall/scene/WishHouseOpenBtn.h"

namespace {

// The first queue line's object of a room in the room model, or null (reported).
engine::Transform* RoomNode(RoomType type, int index) {
    // With no room model present the lookup ends here, without a report.
    UnlockRoomWallMgr* walls = UnlockRoomWallMgr::Existing();
    if (!walls) return nullptr;
    engine::Transform* root = walls->transform();
    std::string path;
    // Shop rooms and toilets put the index into the path, so ShopRoom with 2 gives
    // "ShopRoomMgr/ShopRoom2". The canteen and the vending machine have one object each and ignore
    // it.
    switch (type) {
        case RoomType::ShopRoom: path = "ShopRoomMgr/ShopRoom" + std::to_string(index); break;
        case RoomType::Wc: path = "ToiletsMgr/Toilets" + std::to_string(index); break;
        case RoomType::canteen: path = "CanteenMgr/CanteenRoom"; break;
        case RoomType::vending: path = "VendingMgr/VendingMachine"; break;
        default: return nullptr;
    }
    engine::Transform* t = root->Find(path);
    // The miss is reported with its full path, but null still goes back, so callers have to test
    // the result.
    if (!t) LayoutMiss::Report(LayoutMiss::PathOf(root) + "/" + path);
    return t;
}

// Answers the hub's calls without moving a customer. The actions only record their name and
// arguments, while the two point lookups read the room model and record nothing. The Ai_Move
// pointers are left unnamed and are not touched.
class StandInRoomMgrController : public IRoomMgrController {
public:
    void OnInit() override { StandInCalls::Record("RoomMgrController.OnInit"); }
    bool CheckQueueLine(RoomType roomType, int roomIndex, Ai_Move*) override {
        StandInCalls::Record(std::string("RoomMgrController.CheckQueueLine ") + RoomTypeName(roomType) + " " +
                             std::to_string(roomIndex));
        // The queue check succeeds for any room and index.
        return true;
    }
    void UnlockRoom(RoomType roomType, int index) override {
        StandInCalls::Record(std::string("RoomMgrController.UnlockRoom ") + RoomTypeName(roomType) + " " +
                             std::to_string(index));
    }
    void TakeElevatorOver(int index, Ai_Move*) override {
        StandInCalls::Record("RoomMgrController.TakeElevatorOver " + std::to_string(index));
    }
    void CreatThief(int roomIndex) override {
        // This entry starts with "ShopRoomMgr", unlike the "RoomMgrController" of the others; code
        // that matches the recorded text has to use that prefix.
        StandInCalls::Record("ShopRoomMgr.CreatThief " + std::to_string(roomIndex));
    }
    void Prepare_OutRoom(RoomType roomType, int roomIndex) override {
        StandInCalls::Record(std::string("RoomMgrController.Prepare_OutRoom ") + RoomTypeName(roomType) + " " +
                             std::to_string(roomIndex));
    }
    bool MoveTo_Room(RoomType roomType, int roomIndex, Ai_Move*) override {
        StandInCalls::Record(std::string("RoomMgrController.MoveTo_Room ") + RoomTypeName(roomType) + " " +
                             std::to_string(roomIndex));
        // The answer is false for any room, and no move is started.
        return false;
    }
    bool MoveTo_CheckCash(RoomType roomType, int roomIndex, int checkIndex, Ai_Move*) override {
        StandInCalls::Record(std::string("RoomMgrController.MoveTo_CheckCash ") + RoomTypeName(roomType) + " " +
                             std::to_string(roomIndex) + " " + std::to_string(checkIndex));
        return false;
    }
    void QuqueIsFull(RoomType roomType, int roomIndex, Ai_Move*) override {
        StandInCalls::Record(std::string("RoomMgrController.QuqueIsFull ") + RoomTypeName(roomType) + " " +
                             std::to_string(roomIndex));
    }
    void ExitDoorOverEvent(Ai_Move*, bool shoppingSucc) override {
        StandInCalls::Record(std::string("RoomMgrController.ExitDoorOverEvent ") + (shoppingSucc ? "true" : "false"));
    }
    engine::Transform* QueueCheckPoint2(RoomType roomType, int roomIndex) override {
        engine::Transform* room = RoomNode(roomType, roomIndex);
        return room ? room->Find("queueLine/LineCheck2") : nullptr;
    }
    // Walks from the room to its third child, then to "ExitDoorPoints", then to child k. Each step
    // tests the one before, so the first missing object makes the result nullopt. Two of the steps
    // go by position, so reordering children in the model changes which point is found.
    std::optional<engine::Vector3> ExitDoorPoint(RoomType roomType, int roomIndex, int k) override {
        engine::Transform* room = RoomNode(roomType, roomIndex);
        engine::Transform* path = room ? LayoutMiss::ChildAt(room, 2) : nullptr;
        engine::Transform* exits = path ? LayoutMiss::Child(path, "ExitDoorPoints") : nullptr;
        engine::Transform* p = exits ? LayoutMiss::ChildAt(exits, k) : nullptr;
        if (!p) return std::nullopt;
        return p->position();
    }
};

}  // namespace

IRoomMgrController& RoomMgrControllerStandIn() {
    // Built on the first call and shared by later ones; it has no fields, so callers share only
    // the call record.
    static StandInRoomMgrController s;
    return s;
}
