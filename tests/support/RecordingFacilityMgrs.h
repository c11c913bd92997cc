#pragma once
// A recording double of the facility managers, for routing tests that only need to see a
// customer handed to the toilets, the vending corner or the food court: each call is recorded as
// "ToiletsMgr.CheckQueueLine 0" and the like; nobody is let in. Install it with
// Served<IFacilityMgrs>::Install.
#include <string>

#include "mall/events/StandInCalls.h"
#include "mall/rooms/IFacilityMgrs.h"

class RecordingFacilityMgrs : public IFacilityMgrs {
public:
    void Init(RoomType k) override { Rec(k, "Init"); }
    void UnlockRoom(RoomType k, int i) override { Rec(k, "UnlockRoom " + std::to_string(i)); }
    void UpdateRoomLevel(RoomType k, int i) override { Rec(k, "UpdateRoomLevel " + std::to_string(i)); }
    void UnlockRoomSit(RoomType k, int i) override { Rec(k, "UnlockRoomSit " + std::to_string(i)); }
    bool GoIntoRoom(RoomType k, int i, Ai_Move*) override {
        Rec(k, "GoIntoRoom " + std::to_string(i));
        return false;
    }
    bool MoveToCheckCash(RoomType k, int i, int c, Ai_Move*) override {
        Rec(k, "MoveToCheckCash " + std::to_string(i) + " " + std::to_string(c));
        return false;
    }
    void FristAiQueueGoToRoom(RoomType k, int i) override { Rec(k, "FristAiQueueGoToRoom " + std::to_string(i)); }
    bool CheckQueueLine(RoomType k, int i, Ai_Move*) override {
        Rec(k, "CheckQueueLine " + std::to_string(i));
        return true;
    }
    void SetWaitUnlock(RoomType k) override { Rec(k, "SetState _waitUnlock"); }

    static RecordingFacilityMgrs& Get() {
        static RecordingFacilityMgrs s;
        return s;
    }

private:
    static void Rec(RoomType k, const std::string& what) {
        const char* name = k == RoomType::Wc ? "ToiletsMgr" : k == RoomType::vending ? "VendingMgr" : k == RoomType::canteen ? "CanteenMgr" : "?";
        StandInCalls::Record(std::string(name) + "." + what);
    }
};
