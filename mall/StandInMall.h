#pragma once
// What answers IMallScene when nothing is installed (the tests that boot no game): the game
// installs MallScene at registration.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "mall/IMallScene.h"

class Ai_Move;

// No anchors and no routes (callers leave things where they are), the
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
