// Kept as the rooms' rules give them: a shop's entrance line and its checkout lines update the
// shown "customers lost per minute" with two different rules (the entrance line copies the count
// while the shown figure is 0; a checkout line while the window's start is 0).
#include "FacilityEnv.h"

#include "engine/core/Time.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"

using namespace facility_test;

namespace {

using LostCustomers = FacilityTest;

TEST_F(LostCustomers, TheEntranceAndTheCheckoutLinesKeepTheirOwnRuleForTheShownFigure) {
    ASSERT_TRUE(EnterWith(1, 2, false, false, false));
    ShopRoom* shop = ShopRoomMgr::Existing()->At(0);
    ASSERT_NE(shop, nullptr);
    const float now = engine::Time::time();
    ASSERT_LT(now, 60.0f);
    struct Case {
        const char* what;
        bool checkout;
        float windowStart;
        int shown;
        int expectShown;
    };
    const Case cases[] = {
        {"entrance, shown figure 0: copies", false, now - 1, 0, 1},
        {"entrance, shown figure set: keeps it", false, now - 1, 5, 5},
        {"checkout, window begun: keeps 0", true, now - 1, 0, 0},
        {"checkout, window start 0: copies", true, 0.0f, 5, 1},
    };
    for (const Case& c : cases) {
        shop->wastersTime = c.windowStart;
        shop->wastersNum = 0;
        shop->wastersNum2 = c.shown;
        shop->CountWaster(c.checkout);
        EXPECT_EQ(shop->wastersNum, 1) << c.what;
        EXPECT_EQ(shop->wastersNum2, c.expectShown) << c.what;
    }
}

}  // namespace
