#pragma once
// The food court's staff: cashiers stand at the counter (the food court runs the checkout
// itself); table cleaners wait at their posts and, for each table the food court hands them,
// walk the chapter's fixed way to it, clear it for a time given by their level, free it, then
// take the next waiting table or walk back to a post.
#include <vector>

#include "agents/staff/AiCashier.h"
#include "tables/FoodCourtCashierLevel.h"
#include "tables/FoodCourtSalesLevel.h"

class CanteenPath;
class CanteenRoom;
namespace Vantor {
class CanteenSave;
}

class AiCashier_Canteen : public AiCashier {
public:
    int CurClenUpIndex = -1;
    engine::Handle<CanteenRoom> canteen;
    FoodCourtCashierLevel_PropertyBase CanteencashierLevel_Proper;
    FoodCourtSalesLevel_PropertyBase CanteensalesLevel_Proper;
    bool CanCleanup = true;

    CanteenRoom* _canteen() const { return canteen.get(); }
    Vantor::CanteenSave* roomSave_canteen() const;

    using AiCashier::Init;
    void Init(int index, RoomBase* room) override;
    float MoveSpeed() const override;
    bool BeginCd_CheckCash(AiBubble*) override { return false; }
    void RandWalk() override {}
    void UpAiLv() override;
    void UpAiLv2() override;
    RoomType StateRoomType() const override { return RoomType::canteen; }

    // Offer table `table`: refused while the cleaner has a table or is on its way back.
    bool CleanUp(int table);
    bool CheckCleanPos() const override;
    // The way out to the table: the chapter's via points, then the table's cleaning spot.
    void CheckToCashierPath();

    // The via points to `table` and back from it, by chapter; 'E'/'S' with the node number (the
    // seating area's entry points, the point in front of a table). Chapter 1's tables 1, 3, 5
    // and 7 are reached through the nearer corridor, which `fartherFromFirst` tells.
    struct Via {
        char kind;
        int k;
    };
    static std::vector<Via> OutboundVias(int chapter, int table, bool fartherFromFirst);
    static std::vector<Via> ReturnVias(int chapter, int table);
    // How a cleaner faces while clearing `table` (None: unchanged).
    static AiDir CleaningFacing(int chapter, int table);

    void CleanUpGo_Enter(RoomType rt) override;
    void CleanUp_Enter(RoomType rt) override;
    void CleanUp_Execute(RoomType rt) override;
    void CleanUp_Exit(RoomType rt) override;
    void CleanUpOver_Enter(RoomType rt) override;

protected:
    bool RunsState() const override;
    bool Walks() const override;

private:
    CanteenPath* CourtPath() const;
    engine::Transform* ViaNode(Via v) const;
    void WalkLeg();
    void NextJob();
    void GoToPost();
};
