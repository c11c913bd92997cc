#pragma once
// The waypoints of one toilets side: its places (stalls 0-3 with doors; on the men's side of the
// second mall also urinals 4-7), the hand basins, the cleaners' anchors and the wet-floor and
// tap-water effects. It admits customers by the number of stalls built, leaves one stall in five
// wet for a cleaner, and lets customers wash at a free basin once the basins are bought.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "mall/rooms/RoomPathBase.h"

class Toilets;

// The cleaner's current side.
enum class WcPos : int { wc_men = 0, wc_women = 1, wc_out = 2 };

class ToiletsPath : public RoomPathBase {
public:
    std::vector<bool> washbasin;
    std::vector<Ai_Move*> washbasin_ai;
    engine::Handle<Toilets> room;
    std::vector<engine::Transform*> washbasinPos;
    engine::Handle<engine::Transform> workerPos;
    std::vector<engine::Handle<engine::Transform>> WaterGround_Eff;
    std::vector<engine::Transform*> WaterGround_EffPos;
    std::vector<engine::Handle<engine::Transform>> washbasin_Eff;
    std::vector<engine::Transform*> washbasin_EffPos;
    // The basin points' and tap anchors' authored local positions (basin style 1).
    std::vector<engine::Vector3> basinBase, tapBase;
    // Stalls left wet so far (the console's map).
    int wetStalls = 0;

    void Init(int index) override;
    void EnterDoorEvent(Ai_Move* ai) override;
    void GoToSit(int sitIndex, Ai_Move* aiLogic, AiAction action) override;
    using RoomPathBase::GoToSit;
    void ArrivedTarget_Sit(Ai_Move* aiLogic) override;
    void ExitDoor(Ai_Move* ai) override;
    using RoomPathBase::ExitDoor;
    void SetCurMaxSitCount() override;
    void UnlockSit() override {}

    void SetMaxSit();
    void UpHandBasin();
    // The cleaner finished stall `index` of this side.
    void CleanUpOver(WcPos pos, int index);
    // The cleaners' anchor group ("WorkerPos"), found by name while the path is not set up yet.
    engine::Transform* WorkerPosNode();

    // The admitted customers for `n` stalls built: men (doubled in the second mall for the
    // urinals) and women.
    static int Capacity(int chapter, bool men, int n);
    // The most places a side holds: four stalls, and on the second mall's men's side four urinals.
    static int MaxPlaces(int chapter, bool men);

    static void Register();

private:
    void AtStallExit(Ai_Move* ai);
    void ToExit(Ai_Move* ai);
    void Wash(Ai_Move* ai, int basin);
    bool Men() const { return roomIndex == 0; }
};
