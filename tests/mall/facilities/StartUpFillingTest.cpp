// The start-up population is shared out in passes: one customer per shop with room, then one per
// toilets side, then one for the food court; whoever is left when a pass places nobody walks in.
#include "FacilityEnv.h"

#include "mall/parking/ParkingLotMgr.h"

namespace facility_test {
namespace {

using StartUpFilling = FacilityTest;

std::vector<int> RoomsOf(const std::vector<Ai_Move*>& ais) {
    std::vector<int> out;
    for (Ai_Move* ai : ais) out.push_back(ai->classRoomIndex);
    return out;
}

TEST_F(StartUpFilling, EachPassFillsTheShopsThenTheToiletsSidesThenTheFoodCourt) {
    struct Case {
        int chapter;
        bool toilets, canteen;
        std::vector<int> rooms;  // class-room index per start-up customer, in order
    };
    // In this order: a facility built in one case stays built in the save for the next.
    const std::vector<Case> cases = {
        {1, false, true, {0, 7, 0}},
        {1, true, true, {0, 3, 3, 7, 0}},
        {2, true, false, {0, 5, 5, 0}},
        {2, true, true, {0, 5, 5, 7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + (c.toilets ? " toilets" : "") + (c.canteen ? " food court" : ""));
        ASSERT_TRUE(EnterWith(c.chapter, 1, c.toilets, c.canteen, false));
        ParkingLotMgr* lot = ParkingLotMgr::Existing();
        ASSERT_NE(lot, nullptr);
        lot->fakeAi.clear();
        for (size_t i = 0; i < c.rooms.size(); ++i) lot->fakeAi.push_back(NewCustomer(i % 2 == 1));
        lot->AllotFakeData();
        EXPECT_EQ(RoomsOf(lot->fakeAi), c.rooms);
        // The facilities' customers stand on their first line's check spot.
        for (Ai_Move* ai : lot->fakeAi)
            if (ai->classRoomIndex != 0) { EXPECT_FALSE(Walk().LastOrder(ai).form.empty()) << ai->gameObject()->name(); }
        lot->fakeAi.clear();
    }
}

}  // namespace
}  // namespace facility_test
