/*
 * Finds scene objects for callers that hold no pointer to the managers. The lookups ask a
 * manager's Existing() afresh on every call and turn an absent manager, an index out of range or
 * an empty slot into null, an empty optional or no action, so callers must test what they get.
 * WaitOpenOf and Anchors hold the null checks that several lookups share.
 */
#include "mall/scene/MallScene.h"

#include "agents/effects/EffectMgr.h"
#include "engine/core/Transform.h"
#include "mall/paths/RoadPathMgr.h"
#include "mall/rooms/RoomPathBase.h"
#include "mall/rooms/canteen/CanteenMgr.h"
#include "mall/rooms/canteen/CanteenRoom.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "mall/rooms/toilets/Toilets.h"
#include "mall/rooms/toilets/ToiletsMgr.h"
#include "tables/AllTables.h"

namespace {

engine::Transform* WaitOpenOf(RoomBase* room) {
    RoomPathBase* path = room ? room->_roomPathArr() : nullptr;
    return path ? path->waitopen.get() : nullptr;
}

SceneModelEffertPos* Anchors() {
    EffectMgr* fx = EffectMgr::Existing();
    return fx ? fx->ModelEffPos.get() : nullptr;
}

}  // namespace

// Built on the first call and kept until the process ends, so its card list outlives the scene it
// was filled in.
MallScene& MallScene::Get() {
    static MallScene s;
    return s;
}

// The live list wins once it is filled; before that, or with no manager, the count is the table's
// number of rows, so an empty list is not reported as 0 rooms.
int MallScene::AllRoomCount() {
    if (ShopRoomLvMgr* lv = ShopRoomLvMgr::Existing(); lv && !lv->allRoom.empty()) return static_cast<int>(lv->allRoom.size());
    return StoreAreaBasic_DataGetter::GetArrayLenth();
}

void MallScene::UnlockWorker(int roomIndex) {
    ShopRoomMgr* shops = ShopRoomMgr::Existing();
    if (!shops || roomIndex < 0 || roomIndex >= shops->Count()) return;
    if (ShopRoom* room = shops->At(roomIndex)) room->UnlockWorker();
}

engine::Transform* MallScene::ShopRoomWaitOpen(int index) {
    ShopRoomMgr* shops = ShopRoomMgr::Existing();
    if (!shops || index < 0 || index >= shops->Count()) return nullptr;
    return WaitOpenOf(shops->At(index));
}

// Side 0 answers for the toilets as a whole; the map report and the build command read the same
// side's sign.
engine::Transform* MallScene::ToiletsWaitOpen() {
    ToiletsMgr* toilets = ToiletsMgr::Existing();
    return toilets ? WaitOpenOf(toilets->Side(0)) : nullptr;
}

engine::Transform* MallScene::CanteenWaitOpen() {
    CanteenMgr* court = CanteenMgr::Existing();
    return court ? WaitOpenOf(court->room.get()) : nullptr;
}

engine::Transform* MallScene::CamTo_Office() {
    SceneModelEffertPos* a = Anchors();
    return a ? a->CamTo_Office.get() : nullptr;
}

engine::Transform* MallScene::CamTo_parking(int i) {
    SceneModelEffertPos* a = Anchors();
    if (!a || i < 0 || static_cast<size_t>(i) >= a->CamTo_parking.size()) return nullptr;
    return a->CamTo_parking[static_cast<size_t>(i)].get();
}

// Route names are matched letter for letter against five spellings, and an unknown one gives no
// point. The empty optional keeps "no such point" apart from a point at the origin.
std::optional<engine::Vector3> MallScene::RoadPathPoint(const std::string& path, int index) {
    RoadPathMgr* roads = RoadPathMgr::Existing();
    if (!roads || index < 0) return std::nullopt;
    const RoadPathMgr::Route* route = path == "parking_Remove_Path"   ? &roads->parking_Remove_Path
                                      : path == "in_fountTODoor_Path" ? &roads->in_fountTODoor_Path
                                      : path == "in_parkingTODoor_Path" ? &roads->in_parkingTODoor_Path
                                      : path == "in_otherPosTODoor_Path" ? &roads->in_otherPosTODoor_Path
                                      : path == "in_ShopRoom_Path"     ? &roads->in_ShopRoom_Path
                                                                       : nullptr;
    if (!route || static_cast<size_t>(index) >= route->size() || !(*route)[static_cast<size_t>(index)]) return std::nullopt;
    return (*route)[static_cast<size_t>(index)]->position();
}

void MallScene::Door_To_ShopRoom1(Ai_Move* ai) {
    if (RoadPathMgr* roads = RoadPathMgr::Existing()) roads->Door_To_ShopRoom1(ai);
}
