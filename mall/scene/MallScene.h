#pragma once
// The mall scene as the gateway and the timed systems reach it, answered from the chapter's
// rooms, routes and effect anchors (whichever are loaded). Outside a mall it answers as an empty
// scene: no anchors, no routes, the shop rooms of the current mall's table.
#include <optional>
#include <string>
#include <vector>

#include "mall/IMallScene.h"

class MallScene : public IMallScene {
public:
    // The process's one instance, installed at registration.
    static MallScene& Get();

    std::vector<int>& unlockCardId() override { return unlockCardIds; }
    int AllRoomCount() override;
    void UnlockWorker(int roomIndex) override;
    engine::Transform* ShopRoomWaitOpen(int index) override;
    engine::Transform* ToiletsWaitOpen() override;
    engine::Transform* CanteenWaitOpen() override;
    engine::Transform* CamTo_Office() override;
    engine::Transform* CamTo_parking(int i) override;
    std::optional<engine::Vector3> RoadPathPoint(const std::string& path, int index) override;
    void Door_To_ShopRoom1(Ai_Move* ai) override;

    // Card ids unlocked since the game started (kept across chapter switches).
    std::vector<int> unlockCardIds;
};
