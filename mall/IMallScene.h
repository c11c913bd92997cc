#pragma once
// The mall scene as the gateway and the timed mall systems reach it: the chapter's set-up
// (ChapterSceneColl), the shop rooms (ShopRoomMgr, ShopRoomLvMgr), the scene anchors the quest
// marker and the camera point at, and the routes (RoadPathMgr). The game serves it with
// MallScene (mall/scene/MallScene.h); StandInMall is what answers when nothing is installed.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/startup/StandIns.h"

namespace engine {
class Transform;
}
class Ai_Move;

struct IMallScene {
    virtual ~IMallScene() = default;
    // ChapterSceneColl.unlockCardId: card ids unlocked since the game started.
    virtual std::vector<int>& unlockCardId() = 0;
    // ShopRoomLvMgr.allRoom count: the shop rooms the chapter scene defines.
    virtual int AllRoomCount() = 0;
    // ShopRoomMgr.room[roomIndex].UnlockWorker(): the room learns its manager arrived.
    virtual void UnlockWorker(int roomIndex) = 0;
    // The build-sign anchor "waitopen" of shop room `index`, of the first toilets room and of the
    // food court; none when the scene has none (the caller then leaves things where they are).
    virtual engine::Transform* ShopRoomWaitOpen(int index) = 0;
    virtual engine::Transform* ToiletsWaitOpen() = 0;
    virtual engine::Transform* CanteenWaitOpen() = 0;
    // EffectMgr.ModelEffPos: the CamTo_Office anchor and entry i of the CamTo_parking list.
    virtual engine::Transform* CamTo_Office() = 0;
    virtual engine::Transform* CamTo_parking(int i) = 0;
    // Point `index` (from 0) of the named route ("parking_Remove_Path"), world position.
    virtual std::optional<engine::Vector3> RoadPathPoint(const std::string& path, int index) = 0;
    // RoadPathMgr.Door_To_ShopRoom1: takes a customer at the door into the mall.
    virtual void Door_To_ShopRoom1(Ai_Move* ai) = 0;
};

namespace Vantor {
template <> IMallScene& Served<IMallScene>::StandIn();
template <> const char* Served<IMallScene>::Name();
}  // namespace Vantor
