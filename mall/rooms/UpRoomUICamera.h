/*
 * Accepts calls about room upgrades, worker unlocks and room unlocks as an inert singleton: the
 * method bodies are empty, and the fields start empty and are open to callers.
 */
#pragma once
// The room-upgrade preview camera. Every operation does nothing and no field is ever filled; it
// exists so that shops, panels and staff can reach it.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "framework/startup/Singleton.h"

class RoomModelLvCol;
namespace Vantor {
class ClassRoomSave;
}

class UpRoomUICamera : public Vantor::Singleton<UpRoomUICamera> {
public:
    // Turns the three frame hooks off, as there is no per-frame work here.
    UpRoomUICamera() { SetFrameHooks(false, false, false); }

    std::map<int, engine::Handle<RoomModelLvCol>> shopRoomModelArr;
    engine::Handle<RoomModelLvCol> _CanteenModelArr;
    engine::Handle<RoomModelLvCol> _WcModel;
    std::vector<std::shared_ptr<Vantor::ClassRoomSave>> shopRoomSave;

    // Returns the map itself, not a copy, so an entry added by a caller stays in the singleton;
    // indexing an absent room id with operator[] would insert an empty handle.
    std::map<int, engine::Handle<RoomModelLvCol>>& g_shopRoomModelArr() { return shopRoomModelArr; }
    // The handle starts empty, so the pointer must be tested for null before use; the same goes
    // for WcModel.
    RoomModelLvCol* CanteenModelArr() const { return _CanteenModelArr.get(); }
    RoomModelLvCol* WcModel() const { return _WcModel.get(); }

    void OnInit() {}
    void ShowRoomUpCamera(int roomId, int roomType) {}
    void ShopRoomUpWaiterEff(int roomId, int waiterType, int index) {}
    void HideRoomUpCamera(int roomId, int roomType) {}
    void UpdateRoomLevel(int roomindex, int roomType) {}
    void UpRoomCusomLevel(int roomindex, int roomType) {}
    void UnlockWorker(int roomindex) {}
    void UnlockWorker_canteen() {}
    void UnlockWorker_toilets() {}
    void UnlockRoom(int) {}
    void UnlockRoom_canteen() {}
    void UnlockRoom_Wc() {}
};
