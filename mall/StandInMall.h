#pragma once
// STAND-IN, to be replaced by the mall's rooms and routes: the scene anchors the quest go-to
// marker points at, the route points a served monster walks and its hand-over to the shops, and
// the bus and investor figures of the tap-advert offers. Unset hooks give "none" (the caller
// then leaves things where they are) and the calls are recorded in StandInCalls.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class Ai_Move;
namespace Vantor {
class TouchAdSave;
}

struct StandInMall {
    // The build-sign anchor "waitopen" of the path of ShopRoomMgr.room[index].
    static inline std::function<engine::Transform*(int index)> ShopRoomWaitOpen;
    // "waitopen" of the first toilets room (ToiletsMgr.room) and of the food court (CanteenMgr.room).
    static inline std::function<engine::Transform*()> ToiletsWaitOpen;
    static inline std::function<engine::Transform*()> CanteenWaitOpen;
    // EffectMgr.ModelEffPos: the CamTo_Office anchor and entry i of the CamTo_parking list.
    static inline std::function<engine::Transform*()> CamTo_Office;
    static inline std::function<engine::Transform*(int i)> CamTo_parking;
    // Point `index` (from 0) of the named RoadPathMgr route ("parking_Remove_Path",
    // "in_fountTODoor_Path"), world position.
    static inline std::function<std::optional<engine::Vector3>(const std::string& path, int index)> RoadPathPoint;
    // RoadPathMgr.Door_To_ShopRoom1: takes a customer at the door into the mall.
    static void Door_To_ShopRoom1(Ai_Move* ai);
    static inline std::function<void(Ai_Move*)> onDoorToShopRoom1;

    static void Reset();
};

// The tourist bus of the tap-advert offer (its drive-in, unloading and leaving are the mall's).
class SceneEvent_Bus : public engine::Component {
public:
    SceneEvent_Bus() { SetFrameHooks(false, false, false); }
    std::shared_ptr<Vantor::TouchAdSave> touchAdSave;
    void OnInit(std::shared_ptr<Vantor::TouchAdSave> save);
    // Drives in; when parked the real bus calls TouchAdMgr.StartEvent_SetState(T_Bus).
    void BeginEvent();
    void EventOver();
    void BeginDispose();
};

// The investor figure of the tap-advert offer.
class SceneEvent_Investor : public engine::Component {
public:
    SceneEvent_Investor() { SetFrameHooks(false, false, false); }
    std::shared_ptr<Vantor::TouchAdSave> touchAdSave;
    void OnInit(std::shared_ptr<Vantor::TouchAdSave> save);
    // Shows the figure and puts the offer up (TouchAdMgr.StartEvent_SetState(T_Investor)).
    void BeginEvent();
    void EventOver();
};
