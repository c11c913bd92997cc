#pragma once
// The room panels' scene as a recorder: each call lands in StandInCalls ("EffectMgr.UpShopRoomEff
// 0", "CanteenRoom.UnlockWorker", "AiCashier_Canteen.UpAiLv2 0") and changes nothing, so a panel
// test checks what the panel asked without a staffed mall.
#include <string>

#include "mall/events/StandInCalls.h"
#include "ui/rooms/IRoomScene.h"

class RecordingRoomScene : public IRoomScene {
public:
    void MoveCameOnPanel(const std::string& anchor, int index, float size) override {
        StandInCalls::Record("CameraExcursion.MoveCameOnPanel " + anchor + " " + std::to_string(index) + " " +
                             std::to_string(static_cast<int>(size)));
    }
    void Effect(const std::string& call, int arg) override { StandInCalls::Record("EffectMgr." + call + " " + std::to_string(arg)); }
    void ChangeShopCol(int index) override { StandInCalls::Record("ShopRoomMgr.ChangeShopCol " + std::to_string(index)); }
    void UnlockWorker(RoomType kind) override {
        StandInCalls::Record(std::string(kind == RoomType::canteen ? "CanteenRoom" : "Toilets") + ".UnlockWorker");
    }
    void UpAiLv2(RoomType kind, int slot) override {
        StandInCalls::Record(std::string(kind == RoomType::canteen ? "AiCashier_Canteen" : "AiCashier_Toilets") + ".UpAiLv2 " +
                             std::to_string(slot));
    }
    std::optional<engine::Vector3> StaffPosition(RoomType, int, bool) override { return std::nullopt; }
};
