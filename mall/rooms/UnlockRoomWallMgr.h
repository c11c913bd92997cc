#pragma once
// Per room place of the mall's room model: the closed wall, the build site that can be built now,
// or the open room. Puts the whole mall into the state of the save at set-up and switches one
// place at a time when a room is built or the next build site opens. Places 0-9 are the shops,
// 10 the toilets, 11 the food court (children of "daditu/neibuqiang").
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/startup/Singleton.h"

class RoomModelLvCol;

class UnlockRoomWallMgr : public Vantor::Singleton<UnlockRoomWallMgr> {
public:
    using ObjectPair = std::pair<engine::Handle<engine::GameObject>, engine::Handle<engine::GameObject>>;
    static constexpr int kToiletsPlace = 10;
    static constexpr int kCanteenPlace = 11;

    UnlockRoomWallMgr() { SetFrameHooks(false, false, false); }

    std::vector<engine::Handle<RoomModelLvCol>> calssRoom;
    engine::Handle<engine::GameObject> canteenRoom;
    engine::Handle<engine::GameObject> toilet;
    engine::Handle<engine::GameObject> Vending;
    std::vector<ObjectPair> lockPlane;
    std::vector<ObjectPair> waitOpenPlane;
    std::vector<engine::Handle<engine::GameObject>> roomLv_eff_chapter2;
    // One customer counter per shop place (their own start, OnBegin, comes with the counters).
    std::vector<engine::Handle<engine::GameObject>> CustomersNumUI;
    // The food court's cook (an AiChef), set up when the food court opens; may be absent.
    engine::Handle<engine::GameObject> chefModel;

    void OnInit();
    void SetShopRoomScript();
    void UnlockClassRoom(int roomIndex);
    void UnlockWc();
    void UnlockCanteenRoom();
    void WaitOpenWC();
    void WaitOpenCanteenRoom();

    // What a place shows now: "open", "buildable" or "locked" (for the console's map).
    const char* PlaceLook(int place) const;

    static void Register();

private:
    void ShowClosed(int place, bool closed, bool open);
    void ShowBuildSite(int place);
};

// No fields and no operations: callers only reach it.
class UnlockPathMgr : public Vantor::Singleton<UnlockPathMgr> {
public:
    UnlockPathMgr() { SetFrameHooks(false, false, false); }
};
