#pragma once
// The part holder of one room model: the objects that change with the room's levels (tier
// stages, fitting rooms, shelves), the staff anchors, and the toilets' prop references. It also
// places the mall's thief in a shop.
#include <array>
#include <memory>
#include <vector>

#include "mall/rooms/toilets/ToiletFittings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/world/Animation.h"

class RoomBase;
namespace Vantor {
class ClassRoomSave;
class ToiletSave;
class CanteenSave;
}

class RoomModelLvCol : public engine::Component, public ToiletFittings {
public:
    RoomModelLvCol() { SetFrameHooks(false, false, false); }

    engine::Handle<RoomBase> room;
    std::vector<engine::Handle<engine::GameObject>> roomLvModel;
    std::vector<engine::Handle<engine::Animator>> clothesLvModel;
    std::vector<engine::Handle<engine::Transform>> Cashier;
    std::vector<engine::Handle<engine::Transform>> Sales;
    std::vector<engine::Handle<engine::Transform>> Cashier_model;
    std::vector<engine::Handle<engine::Transform>> Sales_model;
    engine::Handle<engine::Transform> shopManager_pos;
    engine::Handle<engine::Transform> shopManager;
    std::vector<engine::Handle<engine::Transform>> Customers_Lv;
    float upEffTime = 0;
    std::shared_ptr<Vantor::ToiletSave> toiletSave;
    std::vector<engine::Handle<engine::GameObject>> SitList;
    std::shared_ptr<Vantor::CanteenSave> canteenSave;

    // The thief points of `room`'s path (its "thiefPos" children).
    std::vector<engine::Transform*> aiThief_Pos() const;
    // Places the mall's thief in the shop, unless the shop has no record or a thief is out.
    void CreatThief(RoomBase* _room);

    // Room-upgrade previews (nothing in the game calls these). The staff figures' skins are
    // chosen by the shop's own staff, which come with the shop rooms.
    void ShowWorkerModel(const Vantor::ClassRoomSave& roomSave);
    void ShowWorkerModel_canteen(const Vantor::CanteenSave& roomSave);
    void ShowWorkerModel_WC(const Vantor::ToiletSave& roomSave);
    void ShowRoomUpCamera_Wc();
    void SetProb(int index);
    void SetProb();
    void ShowRoomUpCamera_Canteen();

    static void Register();

    // Shows pose (g, v) of a staff figure (child v of child g) and hides the other three.
    static void SetPose(engine::Transform* figure, int g, int v);

private:
    void ShowSit_Canteen();
    void BindAnchors();
    // Adds figures of `templ` until `placed` has `wanted` of them, each on its anchor.
    void PlaceFigures(std::vector<engine::Handle<engine::Transform>>& placed,
                      const std::vector<engine::Handle<engine::Transform>>& anchors, size_t wanted,
                      const std::string& templ, engine::Vector3 euler, engine::Vector3 scale, int g, int v);
    int Level(int item) const;
};
