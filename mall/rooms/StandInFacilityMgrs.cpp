// STAND-IN, to be replaced by the toilets, vending machine and food court managers: records
// each call by the manager's name. A customer sent to one of them is not served: it is sent on
// at once as if it had just walked out of that room, so that none stands waiting for a room
// that does not exist yet.
#include "agents/IAiWalk.h"
#include "mall/IMallManagers.h"
#include "mall/events/StandInCalls.h"
#include "mall/rooms/IFacilityMgrs.h"

namespace {

std::string MgrName(RoomType kind) {
    switch (kind) {
        case RoomType::Wc: return "ToiletsMgr";
        case RoomType::vending: return "VendingMgr";
        case RoomType::canteen: return "CanteenMgr";
        default: return "?";
    }
}

class StandInFacilityMgrs : public IFacilityMgrs {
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
    bool CheckQueueLine(RoomType k, int i, Ai_Move* ai) override {
        Rec(k, "CheckQueueLine " + std::to_string(i));
        if (!ai) return true;
        AiRouteState& st = Vantor::Served<IAiWalk>::Get().State(ai);
        st.inRoomType = k;
        st.classRoomIndex = i;
        if (k == RoomType::Wc) st.toWc = true;
        Vantor::Served<IRoomMgrController>::Get().ExitDoorOverEvent(ai, true);
        return true;
    }
    void SetWaitUnlock(RoomType k) override { Rec(k, "SetState _waitUnlock"); }

private:
    static void Rec(RoomType k, const std::string& what) { StandInCalls::Record(MgrName(k) + "." + what); }
};

}  // namespace

IFacilityMgrs& FacilityMgrsStandIn() {
    static StandInFacilityMgrs s;
    return s;
}
