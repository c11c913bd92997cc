#pragma once
// What the room, facility and staff screens ask of the mall scene that other work builds: the
// camera framing a room (CameraExcursion.MoveCameOnPanel), the scene effects of upgrades
// (EffectMgr), the staff figures (a shop's manager figure, the food court's and the toilets'
// staff agents and their rooms' hiring) and the pooled effect at a new staff member.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "framework/startup/StandIns.h"
#include "mall/rooms/RoomType.h"

struct IRoomScene {
    virtual ~IRoomScene() = default;
    // The camera glides onto an anchor of the chapter's effect positions ("LookShopRoomPos" with
    // the room index, "CamTo_Canteen", "Lookwc", "LookVendingPos"); a negative size means the
    // camera's default zoom.
    virtual void MoveCameOnPanel(const std::string& anchor, int index, float size) = 0;
    // EffectMgr calls after an upgrade ("UpShopRoomEff", "UpShopRoomCusoms", "UnlockCanteenProb",
    // "UnlockCanteenSit", "UnlockWcProb", "UnlockToiletSitEff") with their number argument.
    virtual void Effect(const std::string& call, int arg) = 0;
    // ShopRoomMgr.ChangeShopCol: the shop's manager figure follows its save record.
    virtual void ChangeShopCol(int index) = 0;
    // CanteenRoom.UnlockWorker / Toilets.UnlockWorker: the room creates the staff its save lists.
    virtual void UnlockWorker(RoomType kind) = 0;
    // AiCashier_Canteen / AiCashier_Toilets.UpAiLv2 of the slot's agent: it reloads its level row.
    virtual void UpAiLv2(RoomType kind, int slot) = 0;
    // Where the pooled hire effect ("upRoomEff2") goes: the slot's agent, or its post in the
    // room path (child slot + 2 of the food court's workerPos, child slot of the toilets').
    // None while the room or agent is not in the scene.
    virtual std::optional<engine::Vector3> StaffPosition(RoomType kind, int slot, bool post) = 0;
};

// The loaded chapter's camera, effects, shops and facilities (ui/rooms/RoomScene.cpp); each call
// does nothing while its part of the scene is not there.
IRoomScene& RoomScene();

template <>
inline IRoomScene& Vantor::Served<IRoomScene>::StandIn() {
    return RoomScene();
}
template <>
inline const char* Vantor::Served<IRoomScene>::Name() {
    return "IRoomScene";
}
