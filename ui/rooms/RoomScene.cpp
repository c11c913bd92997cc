// What the room panels ask of the loaded chapter: the camera framing a room, the upgrade effects,
// a shop's manager figure, hiring and upgrading the facilities' staff and where a staff member
// stands. Each call finds its part of the scene when it is made and does nothing without it (a
// panel tested without a mall, a chapter still loading).
#include "engine/Log.h"
#include "engine/core/Transform.h"
#include "agents/IAgentScene.h"
#include "agents/effects/EffectMgr.h"
#include "mall/rooms/IFacilityStaff.h"
#include "mall/rooms/canteen/CanteenMgr.h"
#include "mall/rooms/canteen/CanteenPath.h"
#include "mall/rooms/canteen/CanteenRoom.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "mall/rooms/toilets/Toilets.h"
#include "mall/rooms/toilets/ToiletsMgr.h"
#include "mall/rooms/toilets/ToiletsPath.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "ui/rooms/IRoomScene.h"

namespace {

// One null result covers both a missing EffectMgr and one without its set of anchors, so callers
// need a single check.
SceneModelEffertPos* Anchors() {
    EffectMgr* fx = EffectMgr::Existing();
    return fx ? fx->ModelEffPos.get() : nullptr;
}

CanteenRoom* Court() {
    CanteenMgr* m = CanteenMgr::Existing();
    return m ? m->room.get() : nullptr;
}

// Hiring, staff numbers and posts of the toilets all go through side 0 in this file.
Toilets* MensRoom() {
    ToiletsMgr* m = ToiletsMgr::Existing();
    return m ? m->Side(0) : nullptr;
}

// The staff number of slot `slot` of the room of `kind` (the food court's cleaners, the toilets'
// cleaners), or -1.
int WorkerOf(RoomType kind, int slot) {
    // The pointer stays null for another kind of room or while the room is absent, and the return
    // line then gives -1, as it does for a slot outside the list. With aiSales {41, 57}, slot 1
    // gives 57 and slot 2 gives -1.
    const std::vector<int>* staff = nullptr;
    if (kind == RoomType::canteen) {
        if (CanteenRoom* c = Court()) staff = &c->aiSales;
    } else if (kind == RoomType::Wc) {
        if (Toilets* t = MensRoom()) staff = &t->aiSales;
    }
    return staff && slot >= 0 && static_cast<size_t>(slot) < staff->size() ? (*staff)[static_cast<size_t>(slot)] : -1;
}

// Has no fields, so one instance can serve across chapter loads with no scene pointer to reset.
class SceneOfRooms : public IRoomScene {
public:
    void MoveCameOnPanel(const std::string& anchor, int index, float size) override {
        SceneModelEffertPos* a = Anchors();
        if (!a) return;
        engine::Transform* target = nullptr;
        if (anchor == "LookShopRoomPos") {
            // The index matters to this anchor alone. Outside the list it leaves target null and
            // the camera stays where it is.
            if (index >= 0 && static_cast<size_t>(index) < a->LookShopRoomPos.size()) target = a->LookShopRoomPos[static_cast<size_t>(index)].get();
        } else if (anchor == "CamTo_Canteen") {
            target = a->CamTo_Canteen.get();
        } else if (anchor == "Lookwc") {
            target = a->Lookwc.get();
        } else if (anchor == "LookVendingPos") {
            target = a->LookVendingPos.get();
        } else {
            // An unknown name is logged and leaves target null, so no camera move follows.
            engine::Log::Error("未知的镜头位置：" + anchor);
        }
        if (target) Vantor::Served<ICameraExcursion>::Get().MoveCameOnPanel(target, size);
    }

    void Effect(const std::string& call, int arg) override {
        EffectMgr* fx = EffectMgr::Existing();
        if (!fx) return;
        Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Inst();
        if (call == "UpShopRoomEff" || call == "UpShopRoomCusoms") {
            // Both shop calls take the save record of shop arg; without that record neither effect
            // runs.
            auto save = mgr->GetShopRoomData_toIndex(arg, -1);
            if (!save) return;
            if (call == "UpShopRoomEff") fx->UpShopRoomEff(arg, *save);
            else fx->UpShopRoomCusoms(arg, *save);
        } else if (call == "UnlockCanteenProb") {
            if (auto save = mgr->GetCanteenRoomData(-1)) fx->UnlockCanteenProb(arg, *save);
        } else if (call == "UnlockCanteenSit") {
            // Unlike the other calls, this one needs no save record.
            fx->UnlockCanteenSit(arg);
        } else if (call == "UnlockWcProb") {
            if (auto save = mgr->GetWcData(-1)) fx->UnlockWcProb(arg, *save);
        } else if (call == "UnlockToiletSitEff") {
            // The effect is worked out from the save record alone; arg is not used here.
            if (auto save = mgr->GetWcData(-1)) fx->UnlockToiletSitEff(*save);
        } else {
            engine::Log::Error("未知的场景特效：" + call);
        }
    }

    void ChangeShopCol(int index) override {
        if (ShopRoomMgr* m = ShopRoomMgr::Existing())
            if (ShopRoom* r = m->At(index, "ChangeShopCol")) r->ChangeShopCol();
    }

    void UnlockWorker(RoomType kind) override {
        if (kind == RoomType::canteen) {
            if (CanteenRoom* c = Court()) c->UnlockWorker();
        } else if (kind == RoomType::Wc) {
            if (Toilets* t = MensRoom()) t->UnlockWorker();
        }
    }

    void UpAiLv2(RoomType kind, int slot) override {
        // The staff gateway is addressed by staff number, not by slot, so the slot is translated
        // first. A slot with nobody in it gives -1 and the call ends there.
        const int worker = WorkerOf(kind, slot);
        if (worker >= 0) Vantor::Served<IFacilityStaff>::Get().UpAiLv2(worker);
    }

    std::optional<engine::Vector3> StaffPosition(RoomType kind, int slot, bool post) override {
        // Without post the answer is where the agent is now, which needs a staff number in the
        // slot. With post it is the fixed spot in the room path, which can be had before anyone is
        // hired.
        if (!post) {
            const int worker = WorkerOf(kind, slot);
            if (worker < 0) return std::nullopt;
            return Vantor::Served<IFacilityStaff>::Get().Position(worker);
        }
        // Stays null for other kinds of room and while the room or its path is absent, which the
        // check below turns into no position.
        engine::Transform* posts = nullptr;
        int child = slot;
        if (kind == RoomType::canteen) {
            CanteenRoom* c = Court();
            CanteenPath* p = c ? c->roomPath() : nullptr;
            posts = p ? p->workerPos.get() : nullptr;
            child = slot + 2;
        } else if (kind == RoomType::Wc) {
            Toilets* t = MensRoom();
            ToiletsPath* p = t ? t->roomPath() : nullptr;
            posts = p ? p->WorkerPosNode() : nullptr;
        }
        if (!posts) return std::nullopt;
        // The toilets' posts as a group (slot -1): their common parent.
        if (kind == RoomType::Wc && slot < 0) return posts->position();
        // A room path with fewer posts than slots gives no position instead of reading past its
        // children. In the food court slot 0 is child 2, so slot 3 needs at least six children.
        if (child < 0 || static_cast<size_t>(child) >= posts->childCount()) return std::nullopt;
        return posts->GetChild(static_cast<size_t>(child))->position();
    }
};

}  // namespace

// The instance is built on the first call and lives until the program ends, so the returned
// reference may be kept.
IRoomScene& RoomScene() {
    static SceneOfRooms s;
    return s;
}
