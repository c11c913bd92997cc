// Where the routing hub sends a customer next, on the shipped malls.
#include "ShopEnv.h"

#include "debug/InputTestMgr.h"

using namespace shop_test;

namespace {

// Each row plants a route state in a fresh customer, plays one exit from a room and names the
// place Follow must report. Shop numbers count from zero here and in the expected text, so with 5
// shops open the valid ones are 0 to 4.
struct ExitCase {
    const char* what;
    int chapter;
    int open;           // shops with a record (N)
    RoomType from;
    int i;              // classRoomIndex
    bool succ;
    bool upstairs;
    // With 1 here the walk starts at shop 1 and then makes up for shop 0: the rows expect 1 to
    // lead to 0, and 0 to lead to 2, so that shop 1 isn't visited twice.
    int first;          // firstToRoomIndex
    // Rows use just 0 and 100 for the two chances, the ends at which the outcome is the same on
    // each run.
    int vendingRito;    // GoToVendingRito
    int wcRito;         // liveGoToWcRito
    bool vending;       // the mall has a vending machine
    const char* expected;
};

class ExitRules : public ShopTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitRules, SendTheCustomerOn) {
    const ExitCase& c = GetParam();
    ASSERT_TRUE(EnterWith(c.chapter, c.open));
    if (c.vending) Mgr()->UnlocVendingMachineSave(-1);
    // The constants are one shared table that outlives the test, so the old values are kept and
    // put back. The only ASSERT that can return early stands before this point; the EXPECT further
    // down goes on after a failure and still reaches the restore.
    const int keepV = Consts().GoToVendingRito, keepW = Consts().liveGoToWcRito;
    Consts().GoToVendingRito = c.vendingRito;
    Consts().liveGoToWcRito = c.wcRito;
    Ai_Move* ai = NewCustomer();
    AiRouteState& s = St(ai);
    s.inRoomType = c.from;
    s.classRoomIndex = c.i;
    s.upstairs = c.upstairs;
    s.firstToRoomIndex = c.first;
    // Follow looks through all calls recorded since the last reset, so a facility call left from
    // entering the mall would be taken for this customer's destination.
    StandInCalls::Reset();
    Hub()->ExitDoorOverEvent(ai, c.succ);
    EXPECT_EQ(Follow(ai), c.expected) << c.what;
    Consts().GoToVendingRito = keepV;
    Consts().liveGoToWcRito = keepW;
}

constexpr RoomType S = RoomType::ShopRoom;

// Several rows differ from a neighbour in one value, which pins the rule to that value: shop 5 of
// 8 gives "vending" at 100 with a machine, but "shop 6" at 0 or without a machine. The last row
// expects "escalator 1" although it is about leaving, because Follow stops at a ride order and
// doesn't play what comes after the ride.
INSTANTIATE_TEST_SUITE_P(
    Malls, ExitRules,
    ::testing::Values(
        ExitCase{"failed shopping leaves", 1, 5, S, 2, false, false, 0, 0, 0, false, "out"},
        ExitCase{"next shop", 1, 4, S, 1, true, false, 0, 0, 0, false, "shop 2"},
        ExitCase{"5 shops: shop 4 sends to the toilets", 1, 5, S, 4, true, true, 0, 0, 0, false, "wc"},
        ExitCase{"6 shops: shop 5 sends to the toilets", 1, 6, S, 5, true, true, 0, 0, 0, false, "wc"},
        ExitCase{"7 shops: shop 4 goes on", 1, 7, S, 4, true, true, 0, 0, 0, false, "shop 5"},
        ExitCase{"shop 3 takes the up escalator", 1, 6, S, 3, true, false, 0, 0, 0, false, "escalator 0"},
        ExitCase{"8 shops: vending detour at 100", 1, 8, S, 5, true, true, 0, 100, 0, true, "vending"},
        ExitCase{"8 shops: no detour at 0", 1, 8, S, 5, true, true, 0, 0, 0, true, "shop 6"},
        ExitCase{"no detour without a machine", 1, 8, S, 5, true, true, 0, 100, 0, false, "shop 6"},
        ExitCase{"started at shop 1: 1 then 0", 1, 4, S, 1, true, false, 1, 0, 0, false, "shop 0"},
        ExitCase{"started at shop 1: 0 then 2", 1, 4, S, 0, true, false, 1, 0, 0, false, "shop 2"},
        ExitCase{"last open shop leaves", 1, 3, S, 2, true, false, 0, 0, 0, false, "out"},
        ExitCase{"chapter 2: shop 5 to the toilets at 100", 2, 7, S, 5, true, true, 0, 0, 100, false, "wc"},
        ExitCase{"chapter 2: shop 5 goes on at 0", 2, 7, S, 5, true, true, 0, 0, 0, false, "shop 6"},
        ExitCase{"after the toilets the next shop", 1, 7, RoomType::Wc, 4, true, true, 0, 0, 0, false, "shop 5"},
        ExitCase{"food court with 9 shops: shop 8", 1, 9, RoomType::canteen, 7, true, true, 0, 0, 0, false, "shop 8"},
        ExitCase{"food court with 7 shops: out", 1, 7, RoomType::canteen, 7, true, true, 0, 0, 0, false,
                 "escalator 1"}));

using RoutingRules = ShopTest;

// Two shops are open, so index 2 is the first one past the end. True means that the hub has dealt
// with the customer, not that a shop took it; callers can't read a visit from it.
TEST_F(RoutingRules, ASentCustomerPastTheLastOpenShopLeavesAndTheAnswerIsStillTrue) {
    ASSERT_TRUE(EnterWith(1, 2));
    Ai_Move* ai = NewCustomer();
    St(ai).classRoomIndex = 1;
    EXPECT_TRUE(Hub()->CheckQueueLine(RoomType::ShopRoom, 2, ai));
    EXPECT_NE(Walk().LastOrder(ai).form, "");
    EXPECT_EQ(Follow(ai), "out");
}

TEST_F(RoutingRules, AFullShopQueueSendsTheCustomerOutAndTheDebugSwitchSendsItOn) {
    ASSERT_TRUE(EnterWith(1, 4));
    Ai_Move* ai = NewCustomer();
    // Needed before each Follow: the first customer's way out is recorded as a spawner call, and
    // without the second reset Follow would answer "out" for the next customer as well.
    StandInCalls::Reset();
    Hub()->QuqueIsFull(RoomType::ShopRoom, 1, ai);
    EXPECT_EQ(St(ai).classRoomIndex, 1);
    EXPECT_EQ(St(ai).inRoomType, RoomType::ShopRoom);
    EXPECT_EQ(Follow(ai), "out");
    InputTestMgr::Inst()->toNextShopping = true;
    Ai_Move* b = NewCustomer();
    StandInCalls::Reset();
    Hub()->QuqueIsFull(RoomType::ShopRoom, 1, b);
    EXPECT_EQ(Follow(b), "shop 2");
}

// The second mall's vending detour leads back to its fifth shop (index 4): a customer turned
// away upstairs by a full line (shop 7 here) has shopped there already and comes in again, so
// that shop's dressing meets a slot it wore there (kept, with a warning: the body's tests).
TEST_F(RoutingRules, InTheSecondMallAFullLineUpstairsSendsTheCustomerBackToTheFifthShopByTheVendingMachine) {
    ASSERT_TRUE(EnterWith(2, 8));
    Mgr()->UnlocVendingMachineSave(-1);
    const int keep = Consts().GoToVendingRito;
    Consts().GoToVendingRito = 100;
    Ai_Move* ai = NewCustomer();
    St(ai).upstairs = true;
    St(ai).classRoomIndex = 5;  // has left shop 6, after shops 5 and 6
    StandInCalls::Reset();
    Hub()->QuqueIsFull(RoomType::ShopRoom, 6, ai);
    // The index is set back from 5 to 3 so that the ordinary step to the next shop, taken on
    // leaving the vending machine, gives 3 + 1 = 4.
    EXPECT_EQ(St(ai).classRoomIndex, 3);
    EXPECT_EQ(Follow(ai), "vending");
    // The facility double records the hand-over and plays nothing, so the test itself puts the
    // customer in the vending room before its exit.
    St(ai).inRoomType = RoomType::vending;
    StandInCalls::Reset();
    Hub()->ExitDoorOverEvent(ai, true);
    EXPECT_EQ(Follow(ai), "shop 4");
    Consts().GoToVendingRito = keep;
}

// Checks the refusing side: rooms without cashier points, and a room type that is no destination,
// answer false instead of giving an order.
TEST_F(RoutingRules, CashierPointsExistOnlyInShopsAndTheFoodCourt) {
    ASSERT_TRUE(EnterWith(1, 2));
    Ai_Move* ai = NewCustomer();
    EXPECT_FALSE(Hub()->MoveTo_CheckCash(RoomType::Wc, 0, 0, ai));
    EXPECT_FALSE(Hub()->MoveTo_CheckCash(RoomType::vending, 0, 0, ai));
    EXPECT_FALSE(Hub()->MoveTo_Room(RoomType::path, 0, ai));
}

TEST_F(RoutingRules, ARecordPastTheScenesShopsEndsTheDecisionWithOneLog) {
    ASSERT_TRUE(EnterWith(1, 12));  // the scene has 10 shops
    Ai_Move* ai = NewCustomer();
    // Messages logged while the mall loads would break the comparison below, which takes the whole
    // list and so also proves that there is just one message.
    errors.clear();
    EXPECT_TRUE(Hub()->CheckQueueLine(RoomType::ShopRoom, 11, ai));
    EXPECT_EQ(errors, (std::vector<std::string>{"商店不存在 11"}));
    // Index 11 has a record but no shop in the scene. Unlike an index past the last record, which
    // sends the customer out, this one leaves it without a walk order, though the answer is true
    // in both cases.
    EXPECT_EQ(Walk().LastOrder(ai).form, "");
}

TEST_F(RoutingRules, OffTheUpEscalatorAChapter1CustomerGoesToShop4OrOut) {
    ASSERT_TRUE(EnterWith(1, 6));
    const int keep = Consts().liveGoToWcRito;
    Consts().liveGoToWcRito = 0;
    Ai_Move* ai = NewCustomer();
    // Escalator 0 is the one shop 3 sends its customers to. With six shops open, shop 4 exists
    // upstairs, and the toilet chance alone decides between it and the toilets.
    Hub()->TakeElevatorOver(0, ai);
    EXPECT_EQ(Follow(ai), "shop 4");
    Consts().liveGoToWcRito = 100;
    Ai_Move* b = NewCustomer();
    StandInCalls::Reset();
    Hub()->TakeElevatorOver(0, b);
    EXPECT_EQ(Follow(b), "wc");
    Consts().liveGoToWcRito = keep;
}

}  // namespace
