#pragma once
// A toilet cleaner: pushes its trolley along the cleaners' walk points to the side of a wet
// stall, parks it in front of the stall, mops for a time given by its level, frees the stall,
// takes the trolley again and then takes the next waiting stall (one on its own side first) or
// pushes the trolley home to its post. All cleaners work for the men's room, which owns the walk
// points W(0) (the men's end) to W(7) (the women's end).
#include <array>
#include <vector>

#include "agents/staff/AiCashier.h"
#include "mall/rooms/toilets/ToiletsPath.h"
#include "tables/ToiletsSalesLevel.h"

class Toilets;
namespace Vantor {
class ToiletSave;
}

class AiCashier_Toilets : public AiCashier {
public:
    int CurClenUpIndex = -1;
    engine::Handle<Toilets> _toilets;
    ToiletsSalesLevel_PropertyBase ToiletsSalesLevel_Proper;
    WcPos wcPos = WcPos::wc_out;
    // One per facing sub-model, in the order Right, Up, Down, Left.
    std::array<engine::Handle<engine::Transform>, 4> mop;
    std::array<engine::Handle<engine::Transform>, 4> sweepCar;
    bool CanCleanup = true;
    bool pushCart = false;

    Toilets* toilets() const { return _toilets.get(); }
    Vantor::ToiletSave* roomSave_Wc() const;

    using AiCashier::Init;
    void Init(int index, RoomBase* room) override;
    float MoveSpeed() const override;
    void SetAiAnimator(AiState state) override;
    std::vector<engine::Transform*> workerPath() const override;
    bool BeginCd_CheckCash(AiBubble*) override { return false; }
    void RandWalk() override {}
    void UpAiLv() override {}
    void UpAiLv2() override;
    RoomType StateRoomType() const override { return RoomType::Wc; }
    void SetMopsShown(bool shown) override;

    // Offer stall `stall` of a side: refused while the cleaner has a stall or is not back at
    // its trolley.
    bool CleanUp(bool isMan, int stall);
    // The same for a waiting-stall entry (women's stalls + 4).
    bool CleanUp(int entry);
    // Takes a waiting stall, one on the cleaner's side first; false when none was taken.
    bool CleanUpInList();
    bool CheckCleanPos() const override;
    void CheckToCashierPath(bool isMan, int stall);

    void CleanUpGo_Enter(RoomType rt) override;
    void CleanUp_Enter(RoomType rt) override;
    void CleanUp_Execute(RoomType rt) override;
    void CleanUp_Exit(RoomType rt) override;
    void CleanUpOver_Enter(RoomType rt) override;

protected:
    bool RunsState() const override { return aiType == WorkerType::sales; }
    bool Walks() const override { return aiType == WorkerType::sales; }

private:
    // The side's room path (the women's room for the women's side).
    ToiletsPath* SidePath(bool men) const;
    // N(s), A(s), B(s) of stall s on a side: in front of it, where the trolley parks, where the
    // cleaner mops.
    engine::Transform* StallNode(bool men, int stall, int which) const;
    engine::Transform* WalkPoint(int k) const;
    void WalkLeg();
    void ParkTrolley();
    void TakeTrolley();
    void GoHome();
    void AtPost();
};
