#pragma once
// STAND-IN, to be replaced by the mall's rooms and routes: the mall scene the gateway and the
// events reach (IMallScene).
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "mall/IMallScene.h"

class Ai_Move;

// STAND-IN for IMallScene: no anchors and no routes (callers leave things where they are), the
// shop rooms of the current mall's StoreAreaBasic table, the game not begun; the requests that
// change the scene are recorded in StandInCalls. Tests derive from it for other answers.
class StandInMall : public IMallScene {
public:
    std::vector<int>& unlockCardId() override { return unlockCardIds; }
    int AllRoomCount() override;
    void UnlockWorker(int roomIndex) override;
    engine::Transform* ShopRoomWaitOpen(int) override { return nullptr; }
    engine::Transform* ToiletsWaitOpen() override { return nullptr; }
    engine::Transform* CanteenWaitOpen() override { return nullptr; }
    // The scene effects' anchor set when the chapter has loaded it, else none.
    engine::Transform* CamTo_Office() override;
    engine::Transform* CamTo_parking(int i) override;
    std::optional<engine::Vector3> RoadPathPoint(const std::string&, int) override { return std::nullopt; }
    void Door_To_ShopRoom1(Ai_Move* ai) override;

    static StandInMall& Get();
    std::vector<int> unlockCardIds;
    void Reset() { unlockCardIds.clear(); }
};
