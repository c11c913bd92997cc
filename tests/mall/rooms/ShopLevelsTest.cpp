// The shop's level display as the capacity grows (fitting rooms, shelves and the first shop's
// movable wall), and the shop manager's entries for the rest of the game: the gift-pack check
// on the third shop, the checkout entry and the speed-up of the running countdowns.
#include <cmath>

#include "ShopEnv.h"
#include "support/RecordingHud.h"

#include "engine/world/Animation.h"
#include "mall/rooms/RoomModelLvCol.h"
#include "player/MallRoomRecords.h"

using namespace shop_test;

namespace {

using ShopLevels = ShopTest;

// The index isn't checked, so k must be one of the scene's shops; a shop without a record has a
// display too.
ShopRoomLvCol* Display(int k) { return ShopRoomLvMgr::Existing()->allRoom[static_cast<size_t>(k)].get(); }

// One step of the display: the two levels written to the record and what must then be visible.
// wallX is compared only when wall is true, so the 0 in the other rows is a filler.
struct Capacity {
    int customersLv, roomLevel;
    bool fit1, wall;
    float wallX;
    int shelves;
};

// All rows run on the same shop, one after another, so the display has to take things away as well
// as add them: from the third row to the fourth the level falls from 45 to 30 and the shelves from
// 3 to 2, and the last row hides a wall that was in view.
TEST_F(ShopLevels, TheFittingRoomsShelvesAndTheMovableWallFollowTheCapacityLevel) {
    const Capacity cases[] = {
        {1, 1, false, false, 0, 1},       // the wall stays out of sight at the first level
        {2, 20, true, true, -5.02f, 2},   //
        {3, 45, true, true, -10.3f, 3},   //
        {3, 30, true, true, -10.3f, 2},   // a shelf waits for its zone level
        {4, 70, true, true, -15.48f, 4},  //
        {5, 70, true, false, 0, 4},       // past the last step: no place for the wall
    };
    ASSERT_TRUE(EnterWith(1, 2));
    for (const Capacity& c : cases) {
        SCOPED_TRACE("customersLv " + std::to_string(c.customersLv) + " level " + std::to_string(c.roomLevel));
        // The record is changed in place and nothing is redrawn until UnlockRoom runs, so both
        // levels must be written before that call.
        auto& rec = *Mgr()->GetAllShopRoomData(-1)[0];
        rec.customersLv = c.customersLv;
        rec.roomLevel = c.roomLevel;
        ShopRoomLvCol* lv = Display(0);
        lv->UnlockRoom();
        RoomModelLvCol* m = lv->roomModelLvCol();
        ASSERT_NE(m, nullptr);
        // The size is asserted because element 1 is read below; a plain EXPECT would go on and
        // read past the end.
        ASSERT_EQ(m->clothesLvModel.size(), 2u);
        EXPECT_EQ(lv->tryClothes_animator.size(), 2u);
        EXPECT_EQ(lv->Customers_Proper.size(), 4u) << "the first shop's shelf rows";
        EXPECT_TRUE(m->clothesLvModel[0]->gameObject()->activeSelf());
        EXPECT_EQ(m->clothesLvModel[1]->gameObject()->activeSelf(), c.fit1);
        int shelves = 0;
        // Shelf objects stay in the list when hidden, so the active ones are counted instead of
        // taking the list's size.
        for (auto& s : m->Customers_Lv) shelves += s->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shelves, c.shelves);
        engine::Transform* wall = lv->model_Wall_room1.get();
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->gameObject()->name(), "movableWall");
        EXPECT_EQ(wall->gameObject()->activeSelf(), c.wall);
        if (c.wall) {
            EXPECT_FLOAT_EQ(wall->localPosition().x, c.wallX);
            EXPECT_FLOAT_EQ(wall->localPosition().y, -1.08f);
            EXPECT_FLOAT_EQ(wall->localPosition().z, -0.46f);
        }
    }
    EXPECT_EQ(Display(1)->model_Wall_room1.get(), nullptr) << "only the first shop has one";
}

TEST_F(ShopLevels, AShopWithoutARecordHidesItsModelAndTheSecondMallHasNoMovableWall) {
    ASSERT_TRUE(EnterWith(2, 1));
    EXPECT_EQ(Display(0)->model_Wall_room1.get(), nullptr);
    // Only shop 0 has a record here, so index 3 stands for any shop not yet built: its model is
    // there but switched off.
    ShopRoomLvCol* unbuilt = Display(3);
    ASSERT_NE(unbuilt->model.get(), nullptr);
    EXPECT_FALSE(unbuilt->model->gameObject()->activeSelf());
    EXPECT_TRUE(Display(0)->model->gameObject()->activeSelf());
}

TEST_F(ShopLevels, OpeningTheThirdShopMakesTheMainMenuCheckItsGiftPackButton) {
    ASSERT_TRUE(EnterWith(1, 3));
    test_support::RecordingHud::Install();
    // All three shops are already open on entry; clearing the calls makes sure that only the two
    // explicit unlocks below are counted.
    StandInCalls::calls.clear();
    ShopRoomMgr::Existing()->UnlockRoom(1);
    EXPECT_EQ(StandInCalls::Count("MainMenuPanel.CheckGiftBagBtn"), 0u);
    ShopRoomMgr::Existing()->UnlockRoom(2);
    EXPECT_EQ(StandInCalls::Count("MainMenuPanel.CheckGiftBagBtn"), 1u);
}

// With one place per shop, the first customer fills shop 0. The checkout entry passes over that
// limit, but not over a checkout whose count is above zero.
TEST_F(ShopLevels, TheCheckoutEntryTakesACustomerPastTheCapacityOnlyWhileTheCheckoutServesNobody) {
    ASSERT_TRUE(EnterWith(1, 2, 1));
    ShopRoomMgr* mgr = ShopRoomMgr::Existing();
    RoomPathBase* path = Shop(0)->roomPathArr.get();
    ASSERT_TRUE(mgr->EnterDoor(0, NewCustomer()));
    Ai_Move* past = NewCustomer();
    EXPECT_FALSE(mgr->EnterDoor(0, past)) << "the shop is full";
    ASSERT_FALSE(Shop(0)->checkoutQueue.empty());
    CheckoutQueue* checkout = Shop(0)->checkoutQueue[0].get();
    checkout->curCheckCashCount = 1;
    EXPECT_FALSE(mgr->EnterDoor_ToCheckCash(0, past)) << "the checkout is serving";
    checkout->curCheckCashCount = 0;
    EXPECT_TRUE(mgr->EnterDoor_ToCheckCash(0, past));
    // Two customers are now inside a shop with one place, so code that walks this list can't take
    // the number of places as its upper bound.
    EXPECT_EQ(path->StudyingList.size(), 2u);
    // The customer never came through the hub, so the entry itself has to write the room type and
    // index that its later routing starts from.
    EXPECT_EQ(St(past).classRoomIndex, 0);
    EXPECT_EQ(St(past).inRoomType, RoomType::ShopRoom);
    ASSERT_LT(Shop(1)->checkoutQueue.size(), 9u);
    EXPECT_FALSE(mgr->EnterDoor_ToCheckCash(9, NewCustomer())) << "no shop has nine checkout queues";
}

TEST_F(ShopLevels, TheSpeedUpReachesEveryCustomerInsideAndAtACashierPoint) {
    ASSERT_TRUE(EnterWith(1, 3));
    ShopRoomMgr* mgr = ShopRoomMgr::Existing();
    ASSERT_TRUE(mgr->EnterDoor(0, NewCustomer()));
    ASSERT_TRUE(mgr->EnterDoor(2, NewCustomer()));
    // Put straight into the list, so this customer is at a cashier point without being among those
    // inside, and gets the other speed-up call.
    Shop(1)->roomPathArr->CheckCashList.push_back(NewCustomer());
    StandInCalls::calls.clear();
    mgr->UpSpeedShopRoom();
    EXPECT_EQ(StandInCalls::Count("AiBubble.AddSpeed_check"), 1u);
    // The name without the suffix also takes in the "_check" calls, so they are subtracted: 3 - 1
    // leaves the two customers inside shops 0 and 2.
    EXPECT_EQ(StandInCalls::Count("AiBubble.AddSpeed") - StandInCalls::Count("AiBubble.AddSpeed_check"), 2u);
    Shop(1)->roomPathArr->CheckCashList.clear();
}

// Both conditions are needed for the turn: index 8 at level 29 fails on the level, and indices 0
// and 7 at 30 and 60 fail on the shop. Standing up happens in every row.
TEST_F(ShopLevels, TheEndOfTheShoppingTimeStandsTheFigureUpAndTurnsItBackInTheNinthShopFromItsSeatLevel) {
    struct Case {
        int shop, roomLevel;
        bool turned;
    };
    const Case cases[] = {{8, 30, true}, {8, 29, false}, {8, 100, true}, {0, 30, false}, {7, 60, false}};
    ASSERT_TRUE(EnterWith(1, 10));
    for (const Case& c : cases) {
        SCOPED_TRACE("shop index " + std::to_string(c.shop) + " level " + std::to_string(c.roomLevel));
        ShopRoom* shop = Shop(c.shop);
        shop->shopRoomSave->roomLevel = c.roomLevel;
        Ai_Move* ai = NewCustomer();
        // The flag is planted as true so that false afterwards can only come from EndofCD_shop,
        // not from a fresh customer's default.
        Cust().At(ai).hiddenChildren[0] = true;
        StandInCalls::calls.clear();
        shop->EndofCD_shop(ai);
        EXPECT_FALSE(Cust().At(ai).hiddenChildren[0]);
        EXPECT_EQ(StandInCalls::Count("Ai_Move.ResetRotation"), c.turned ? 1u : 0u);
    }
}

TEST_F(ShopLevels, TheShopKeepsTheStageRowOfItsLevelTier) {
    struct Case {
        int roomLevel, tier;
    };
    // These rows fit one tier per ten levels with a cap at 9: level 25 gives 2, 99 gives 9, and
    // 100, which would give 10, stays at 9.
    const Case cases[] = {{1, 0}, {9, 0}, {10, 1}, {25, 2}, {99, 9}, {100, 9}};
    ASSERT_TRUE(EnterWith(1, 2));
    ShopRoom* shop = Shop(1);
    ASSERT_NE(shop->roomStage_proper, nullptr);
    for (const Case& c : cases) {
        shop->shopRoomSave->roomLevel = c.roomLevel;
        shop->UpdateRoomLevel();
        ASSERT_NE(shop->roomStage_proper, nullptr);
        // Table IDs start at one while shop indices start at zero, so shop index 1 has StoreID 2.
        EXPECT_EQ(shop->roomStage_proper->StoreID, 2) << c.roomLevel;
        EXPECT_EQ(shop->roomStage_proper->Tier, c.tier) << c.roomLevel;
    }
    // The row pointer stays null for a shop without a record, so it has to be tested before use.
    EXPECT_EQ(Shop(5)->roomStage_proper, nullptr) << "no record, no row";
}

}  // namespace
