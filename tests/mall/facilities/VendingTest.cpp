// The vending corner: at most two customers, three check points, the income of a use and the
// stored income that accrues for collection from the scene.
#include "FacilityEnv.h"

#include "framework/taps/TapHandlers.h"

using namespace facility_test;

namespace {

using Vending = FacilityTest;

// The picks count from 0 while the distances are named from 1. In the tied rows the later point
// wins: 1, 1, 2 picks index 1, and 1, 2, 1 picks index 2.
TEST(VendingCheckPoint, TheNearestOfThreeWithTheTiesAsGiven) {
    struct Case {
        float d1, d2, d3;
        int picked;
    };
    for (const Case& c : {Case{1, 2, 3, 0}, Case{2, 1, 3, 1}, Case{1, 1, 2, 1}, Case{1, 2, 1, 2}, Case{3, 3, 3, 2}, Case{5, 4, 1, 2}})
        EXPECT_EQ(VendingQueue::PickCheckPoint(c.d1, c.d2, c.d3), c.picked) << c.d1 << " " << c.d2 << " " << c.d3;
}

TEST_F(Vending, TwoCustomersUseTheMachinesAndPayAndAThirdGoesOnUnpaid) {
    ASSERT_TRUE(EnterWith(1, 6, false, false, true));
    VendingMachine* room = Corner();
    RoomPathBase* path = room->roomPathArr.get();
    ASSERT_EQ(path->maxAiCount, 2);
    std::vector<Ai_Move*> ai;
    for (int i = 0; i < 3; ++i) {
        ai.push_back(NewCustomer());
        St(ai.back()).classRoomIndex = 5;
        Hub()->CheckQueueLine(RoomType::vending, 0, ai.back());
        EXPECT_EQ(Walk().LastOrder(ai.back()).form, "point-spread") << "to a check point";
    }
    // All three are sent before any arrives, so the places are given out on arrival, and the third
    // finds both taken.
    for (Ai_Move* a : ai) Walk().Arrive(a);
    EXPECT_EQ(path->CurAiCount, 2);
    EXPECT_EQ(St(ai[2]).inRoomType, RoomType::vending) << "the third goes on as if served";
    const engine::BigInteger before = Mgr()->GetGold(-1);
    for (int i = 0; i < 2; ++i) {
        ArriveAll(ai[static_cast<size_t>(i)]);
        ASSERT_TRUE(Cust().At(ai[static_cast<size_t>(i)]).plain);
        EXPECT_FLOAT_EQ(Cust().At(ai[static_cast<size_t>(i)]).countdown, static_cast<float>(Consts().vendingTime));
        Cust().EndCountdown(ai[static_cast<size_t>(i)]);
    }
    // The third customer is marked as having been in the room but adds neither gold nor a use, so
    // the total is two payments.
    EXPECT_EQ(Mgr()->GetGold(-1) - before, Vantor::SkillBonusMgr::Inst()->GetVendingRevenue() * engine::BigInteger(2))
        << "each use pays the gateway's vending revenue";
    EXPECT_EQ(room->uses, 2);
    EXPECT_EQ(path->CurAiCount, 0);
    EXPECT_EQ(path->isCanComeIn, (std::vector<bool>{true, true}));
}

TEST_F(Vending, TheCycleClockStoresNothingAndAnOldPileIsCollectedOnce) {
    ASSERT_TRUE(EnterWith(1, 6, false, false, true));
    auto save = Mgr()->GetVendingMachineData(-1);
    // A set income per cycle makes the check meaningful: if the clock still paid, the stored sum
    // would not stay 0.
    save->ShopIncome = engine::BigInteger(7);
    const float cycle = static_cast<float>(Consts().vendingIncomeTime);
    // Half a second before the end of the cycle, a step of one second passes it. The clock then
    // reads exactly 0; the half second left over is not carried on.
    save->incomeDownTime = cycle - 0.5f;
    const engine::BigInteger start = Mgr()->GetGold(-1);
    engine::World::Get().Step(1.0f);
    EXPECT_FLOAT_EQ(save->incomeDownTime, 0.0f) << "the clock starts its next cycle";
    for (int i = 0; i < 5; ++i) {
        save->incomeDownTime = cycle - 0.5f;
        engine::World::Get().Step(1.0f);
    }
    EXPECT_EQ(save->ShopSavedIncome, engine::BigInteger(0)) << "only a use at the machines earns";
    EXPECT_EQ(Mgr()->GetGold(-1), start) << "no gold either without a customer";
    // A pile left by an older save: a tap on the corner's marker collects it, once.
    save->ShopSavedIncome = engine::BigInteger(7);
    const TapHandlers::Entry* tap = TapHandlers::Find("vendingUI");
    ASSERT_NE(tap, nullptr);
    // Goes through the registered tap handler, as a tap in the scene does, and not straight to
    // ReceiveGold.
    tap->handler(VendingMgr::Existing()->goldUI.get());
    EXPECT_EQ(save->ShopSavedIncome, engine::BigInteger(0));
    EXPECT_EQ(Mgr()->GetGold(-1) - start, engine::BigInteger(7));
    // The first collection emptied the pile, so a second one returns 0 and no gold is paid twice.
    EXPECT_EQ(VendingMgr::Existing()->ReceiveGold(), engine::BigInteger(0));
}

TEST_F(Vending, ACustomerInASlotBeyondTheExitsLeavesByExitOne) {
    ASSERT_TRUE(EnterWith(1, 6, false, false, true));
    auto* path = Corner()->roomPath();
    Ai_Move* ai = NewCustomer();
    // The corner has two places, so 7 is far beyond them and there is no exit to match it.
    St(ai).queueIndex = 7;
    path->CurAiCount = 1;
    path->ExitDoor(ai);
    const auto& order = Walk().LastOrder(ai);
    ASSERT_FALSE(order.points.empty());
    // The walk out starts at the fallback exit, entry 1 of the list, and the customer still comes
    // off the count.
    EXPECT_EQ(order.points[0], path->ExitSitPosArr[1]);
    EXPECT_EQ(path->CurAiCount, 0);
}

}  // namespace
