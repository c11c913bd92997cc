// The routing hub's way to the facility managers of the loaded mall.
#include "mall/rooms/IFacilityMgrs.h"

#include "mall/rooms/canteen/CanteenMgr.h"
#include "mall/rooms/toilets/ToiletsMgr.h"
#include "mall/rooms/vending/VendingMachine.h"

namespace {

// Holds no state of its own: each call looks its manager up again, so nothing here can go stale
// when another mall is loaded. A RoomType without a branch falls through to the method's default.
class Managers : public IFacilityMgrs {
public:
    // Only Init goes through Inst(); the other methods use Existing(), so a late call cannot
    // create a manager as a side effect.
    void Init(RoomType k) override {
        // Set-up creates the managers the scene lacks, as the shops' manager does.
        if (k == RoomType::Wc) ToiletsMgr::Inst()->Init();
        else if (k == RoomType::vending) VendingMgr::Inst()->Init();
        else if (k == RoomType::canteen) CanteenMgr::Inst()->Init();
    }
    // The index matters to the toilets alone: (Wc, 2) becomes UnlockRoom(2), while the other two
    // managers take no index.
    void UnlockRoom(RoomType k, int i) override {
        if (k == RoomType::Wc) {
            if (auto* m = ToiletsMgr::Existing()) m->UnlockRoom(i);
        } else if (k == RoomType::vending) {
            if (auto* m = VendingMgr::Existing()) m->UnlockRoom();
        } else if (k == RoomType::canteen) {
            if (auto* m = CanteenMgr::Existing()) m->UnlockRoom();
        }
    }
    // Unlike in UnlockRoom, the food court receives the index here too; vending still drops it.
    void UpdateRoomLevel(RoomType k, int i) override {
        if (k == RoomType::Wc) {
            if (auto* m = ToiletsMgr::Existing()) m->UpdateRoomLevel(i);
        } else if (k == RoomType::vending) {
            if (auto* m = VendingMgr::Existing()) m->UpdateRoomLevel();
        } else if (k == RoomType::canteen) {
            if (auto* m = CanteenMgr::Existing()) m->UpdateRoomLevel(i);
        }
    }
    void UnlockRoomSit(RoomType k, int i) override {
        if (k == RoomType::Wc) {
            if (auto* m = ToiletsMgr::Existing()) m->UnlockRoomSit(i);
        } else if (k == RoomType::vending) {
            if (auto* m = VendingMgr::Existing()) m->UnlockRoomSit();
        } else if (k == RoomType::canteen) {
            if (auto* m = CanteenMgr::Existing()) m->UnlockRoomSit();
        }
    }
    bool GoIntoRoom(RoomType k, int i, Ai_Move* ai) override {
        if (k == RoomType::Wc) {
            if (auto* m = ToiletsMgr::Existing()) return m->GoIntoRoom(i, ai);
        } else if (k == RoomType::vending) {
            if (auto* m = VendingMgr::Existing()) return m->GoIntoRoom(i, ai);
        } else if (k == RoomType::canteen) {
            if (auto* m = CanteenMgr::Existing()) return m->GoIntoRoom(ai);
        }
        // Reached by other kinds and by a missing manager alike, so the caller sees a refusal in
        // both cases.
        return false;
    }
    // Checkout exists here for the food court only; i and c are passed on unchanged, and other
    // kinds get false.
    bool MoveToCheckCash(RoomType k, int i, int c, Ai_Move* ai) override {
        if (k == RoomType::canteen)
            if (auto* m = CanteenMgr::Existing()) return m->MoveToCheckCash(i, c, ai);
        return false;
    }
    void FristAiQueueGoToRoom(RoomType k, int i) override {
        if (k == RoomType::Wc)
            if (auto* m = ToiletsMgr::Existing()) m->FristAiQueueGoToRoom(i);
    }
    // The result is true whatever the kind and even with no manager present, so it does not tell
    // whether the customer joined a line.
    bool CheckQueueLine(RoomType k, int i, Ai_Move* ai) override {
        if (k == RoomType::Wc) {
            if (auto* m = ToiletsMgr::Existing()) m->CheckQueueLine(i, ai);
        } else if (k == RoomType::vending) {
            if (auto* m = VendingMgr::Existing()) m->CheckQueueLine(i, ai);
        } else if (k == RoomType::canteen) {
            if (auto* m = CanteenMgr::Existing()) m->CheckQueueLine(ai);
        }
        return true;
    }
    // The toilets always use room 0, and vending has no waiting state here, so that kind is
    // ignored.
    void SetWaitUnlock(RoomType k) override {
        if (k == RoomType::Wc) {
            if (auto* m = ToiletsMgr::Existing()) m->SetWaitOpen(0);
        } else if (k == RoomType::canteen) {
            if (auto* m = CanteenMgr::Existing()) m->SetWaitOpen();
        }
    }
};

}  // namespace

IFacilityMgrs& FacilityMgrs() {
    // Built on the first call and shared by all later ones, so the returned reference stays valid
    // until program exit.
    static Managers s;
    return s;
}
