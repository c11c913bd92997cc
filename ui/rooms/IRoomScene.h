#pragma once
// What the room, facility and staff screens ask of the mall scene that other work builds: the
// camera framing a room (CameraExcursion.MoveCameOnPanel), the scene effects of upgrades
// (EffectMgr), the staff figures (a shop's manager figure, the food court's and the toilets'
// staff agents and their rooms' hiring) and the pooled effect at a new staff member. Until they
// are built a stand-in records each call in StandInCalls ("EffectMgr.UpShopRoomEff 0").
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "framework/startup/StandIns.h"
#include "mall/events/StandInCalls.h"
#include "mall/rooms/RoomType.h"

struct IRoomScene {
    virtual ~IRoomScene() = default;
    // The camera glides onto an anchor of the chapter's effect positions ("LookShopRoomPos" with
    // the room index, "CamTo_Canteen", "Lookwc", "LookVendingPos"); a negative size keeps the zoom.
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

// STAND-IN, to be replaced by the camera moves, the scene effects, the staff agents and the
// facility rooms.
class StandInRoomScene : public IRoomScene {
public:
    void MoveCameOnPanel(const std::string& anchor, int index, float size) override {
        StandInCalls::Record("CameraExcursion.MoveCameOnPanel " + anchor + " " + std::to_string(index) + " " +
                             std::to_string(static_cast<int>(size)));
    }
    void Effect(const std::string& call, int arg) override {
        StandInCalls::Record("EffectMgr." + call + " " + std::to_string(arg));
    }
    void ChangeShopCol(int index) override { StandInCalls::Record("ShopRoomMgr.ChangeShopCol " + std::to_string(index)); }
    void UnlockWorker(RoomType kind) override {
        StandInCalls::Record(std::string(kind == RoomType::canteen ? "CanteenRoom" : "Toilets") + ".UnlockWorker");
    }
    void UpAiLv2(RoomType kind, int slot) override {
        StandInCalls::Record(std::string(kind == RoomType::canteen ? "AiCashier_Canteen" : "AiCashier_Toilets") +
                             ".UpAiLv2 " + std::to_string(slot));
    }
    std::optional<engine::Vector3> StaffPosition(RoomType, int, bool) override { return std::nullopt; }
};

template <>
inline IRoomScene& Vantor::Served<IRoomScene>::StandIn() {
    static StandInRoomScene s;
    return s;
}
template <>
inline const char* Vantor::Served<IRoomScene>::Name() {
    return "IRoomScene";
}
