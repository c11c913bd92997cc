#pragma once
// What a shop room and its path give a customer strolling inside (the stroll paths and their
// display spots, the fitting rooms, the yoga places, the sale booking). The shop rooms implement
// it; the customer's stroll state machine (AiStorll) uses it.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class Ai_Move;

struct IShopRoomVisit {
    virtual ~IShopRoomVisit() = default;
    virtual int RoomId() const = 0;     // index + 1
    virtual int RoomIndex() const = 0;
    // allStorllPathArr: each path an ordered list of stroll points; a point's children are spots.
    virtual const std::vector<std::vector<engine::Transform*>>& StrollPaths() = 0;
    // IsCustomer: who holds a spot (null: free).
    virtual Ai_Move* SpotHolder(engine::Transform* spot) = 0;
    virtual void SetCustomerIndex(engine::Transform* spot, Ai_Move* ai) = 0;
    // Frees the spot `ai` holds; nothing when `spot` is null.
    virtual void ResetCustomerIndex(engine::Transform* spot, Ai_Move* ai) = 0;
    // clothesRoomPath: the approach paths to the fitting rooms.
    virtual const std::vector<std::vector<engine::Transform*>>& ClothesRoomPaths() = 0;
    // tryClothesPath: point k (0 inside, 1 door, 2 outside) of fitting room `room`, or null.
    virtual engine::Transform* TryClothesPoint(int room, int k) = 0;
    virtual bool CheckClothe(Ai_Move* ai) = 0;
    // Leads a customer holding a fitting room in (ending in AiStorll::BeginTryClothes); false
    // when it holds none.
    virtual bool CheckClothesing(Ai_Move* ai) = 0;
    virtual void TryClothesOver(Ai_Move* ai) = 0;
    // The fitting room's animator on the level display, or null.
    virtual engine::Animator* TryClothesAnimator(int i) = 0;
    // Books the sale (or raises the not-bought bubble).
    virtual void EndCashier_new(Ai_Move* ai) = 0;
    // The shop's browsing time (seconds).
    virtual float BrowsingTime() = 0;
    // The yoga room: node `item` (1 mat, 2 way point, 3 way in) of place `place`, entry point
    // `k`, and freeing a place; null when absent.
    virtual engine::Transform* YogaPlace(int place, int item) { return nullptr; }
    virtual std::optional<engine::Vector3> YogaEntry(int k) { return std::nullopt; }
    virtual void FreeYogaPlace(int place) {}
};
