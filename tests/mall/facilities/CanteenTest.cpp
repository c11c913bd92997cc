// The food court: a visit through the decision point, the cashier queue, the counter, a seat, the
// meal, the litter and the cleaning request; the cashier queue's limit and the turned-away
// customers' exit, which returns their place; the seat tables and the cleaners' dispatch.
#include "FacilityEnv.h"

using namespace facility_test;

namespace {

using Canteen = FacilityTest;

// Borrowed pointer into the current court, fetched anew on each call; don't keep it across a
// teardown.
CheckoutQueue* CashQueue() { return FacilityTest::Court()->checkoutQueue[0].get(); }

// Drives one customer by hand: Arrive completes the walk it is on, EndCountdown ends a timed stop.
// Each step relies on the one before, so the calls can't be reordered. The place count rises to 1
// at the decision point and falls to 0 only in CleanUpOver.
TEST_F(Canteen, ACustomerPaysAtTheCounterEatsLeavesLitterAndItsTableIsCleanedBeforeTheSeatFrees) {
    ASSERT_TRUE(EnterWith(1, 9, false, true, false));
    CanteenRoom* room = Court();
    CanteenPath* path = room->roomPath();
    ASSERT_EQ(path->maxAiCount, Mgr()->GetCanteenRoomData(-1)->CurSitCount);
    EXPECT_EQ(staff.placed, (std::vector<std::string>{"cashier 0", "sales 0"}));
    Ai_Move* ai = NewCustomer();
    St(ai).classRoomIndex = 7;
    Hub()->CheckQueueLine(RoomType::canteen, 0, ai);
    Walk().Arrive(ai);  // decision point: let in
    EXPECT_EQ(path->CurAiCount, 1);
    EXPECT_EQ(St(ai).inRoomType, RoomType::canteen);
    Walk().Arrive(ai);  // through the door: to the cashier queue's join point
    Walk().Arrive(ai);  // joins at the head and goes to the counter
    EXPECT_EQ(path->GetCheckCashList(0), ai);
    Walk().Arrive(ai);  // at the counter
    ASSERT_EQ(Cust().At(ai).fill, CdFillType::Cashier);
    EXPECT_FLOAT_EQ(Cust().At(ai).countdown, Vantor::SkillBonusMgr::Inst()->GetCanteenTime2(room->roomSave.get(), 0, -1));
    // Payment happens when the cashier countdown ends, so the balance is read just before it;
    // comparing the difference makes the starting gold irrelevant.
    const engine::BigInteger before = Mgr()->GetGold(-1);
    Cust().EndCountdown(ai);
    EXPECT_EQ(Mgr()->GetGold(-1) - before, Vantor::SkillBonusMgr::Inst()->GetCanteenRevenue()) << "pays the gateway's meal price";
    EXPECT_EQ(room->uses, 1);
    EXPECT_EQ(path->GetCheckCashList(0), nullptr);
    // True means the seat is free. It is claimed at payment, before the customer has walked to it.
    EXPECT_FALSE(path->isCanComeIn[0]) << "the lowest free seat is taken";
    ArriveAll(ai);
    ASSERT_EQ(Cust().At(ai).fill, CdFillType::canteen_eat);
    EXPECT_EQ(Cust().At(ai).pose, AiState::coffee);
    EXPECT_FLOAT_EQ(Cust().At(ai).countdown, Mgr()->GetCanteenRoomData(-1)->storllTime);
    CanteenLvCol* lv = room->shopLevelCol();
    ASSERT_TRUE(lv->coffee[0]);
    EXPECT_TRUE(lv->coffee[0]->activeSelf()) << "the food stands at the seat";
    Cust().EndCountdown(ai);
    EXPECT_FALSE(lv->coffee[0]->activeSelf());
    EXPECT_TRUE(lv->rubbish[0]->activeSelf()) << "litter is left";
    EXPECT_EQ(staff.requests, (std::vector<std::string>{"seat 0"}));
    EXPECT_EQ(StandInCalls::Last("AiBase_Col.ShowBubble"), "AiBase_Col.ShowBubble 30 1");
    EXPECT_EQ(path->CurAiCount, 1) << "the place returns only when the table is clean";
    EXPECT_FALSE(Walk().LastOrder(ai).form.empty()) << "walks out";
    // Called by hand because the test's staff only records the request. This one call gives back
    // the place, frees the seat and hides the litter.
    path->CleanUpOver(0);
    EXPECT_EQ(path->CurAiCount, 0);
    EXPECT_TRUE(path->isCanComeIn[0]);
    EXPECT_FALSE(lv->rubbish[0]->activeSelf());
}

TEST_F(Canteen, TheCashierQueueHoldsTenAndTurnedAwayCustomersGiveTheirPlaceBack) {
    ASSERT_TRUE(EnterWith(1, 9, false, true, false));
    CanteenPath* path = Court()->roomPath();
    // A new court has four seats, too few for the eleven customers below. With 16 set before
    // UnlockSit, five stay spare, so the queue is what runs full, not the seats.
    Mgr()->GetCanteenRoomData(-1)->CurSitCount = 16;
    path->UnlockSit();
    CheckoutQueue* q = CashQueue();
    EXPECT_EQ(q->QueueCount_max, 10);
    // One at the counter, ten waiting.
    std::vector<Ai_Move*> inside;
    // Nobody's countdown is ended, so the first customer keeps the counter and the rest pile up
    // behind. GetQueueCount leaves out the one being served: 11 inside gives 10.
    for (int i = 0; i < 11; ++i) {
        Ai_Move* ai = NewCustomer();
        path->EnterDoor(ai);
        Walk().Arrive(ai);
        Walk().Arrive(ai);
        inside.push_back(ai);
    }
    ASSERT_EQ(q->GetQueueCount(), 10);
    ASSERT_EQ(path->GetCheckCashList(0), inside[0]);
    // Taken before the refusal and the turn-aways, so a place lost or gained by either shows up in
    // the checks below.
    const int count = path->CurAiCount;
    const int vacancy = path->GetVacancyCount();
    // The router lets nobody in while the queue is full.
    Ai_Move* refused = NewCustomer();
    EXPECT_FALSE(CanteenMgr::Existing()->GoIntoRoom(refused));
    // Customers who got in anyway and found the queue full leave by a door route, many times over.
    for (int k = 0; k < 1000; ++k) {
        // EnterDoor is called directly because GoIntoRoom would refuse at this point.
        Ai_Move* ai = NewCustomer();
        path->EnterDoor(ai);
        Walk().Arrive(ai);
        Walk().Arrive(ai);  // at the join point: no vacancy
        ArriveAll(ai);      // back and out of a door
        ASSERT_EQ(path->CurAiCount, count) << "turn-away " << k;
    }
    EXPECT_EQ(path->GetVacancyCount(), vacancy);
    EXPECT_EQ(path->turnedAway, 1000);
    // Only the one at the counter and the ten waiting remain listed; a turned-away customer must
    // leave no entry behind.
    EXPECT_EQ(path->StudyingList.size(), 11u);
}

TEST_F(Canteen, SeatsAndLitterFollowTheChaptersTablesAndANewCourtShowsFourSeats) {
    for (int ch : {1, 2}) {
        // The framework has already run SetUp once, so each pass closes that fixture and opens a
        // fresh one; the last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        ASSERT_TRUE(EnterWith(ch, 9, false, true, false));
        CanteenLvCol* lv = Court()->shopLevelCol();
        const size_t seats = ch == 1 ? 16 : 18;
        ASSERT_EQ(lv->SitList.size(), seats);
        ASSERT_EQ(lv->rubbish.size(), seats);
        for (size_t k = 0; k < seats; ++k) {
            ASSERT_TRUE(lv->rubbish[k]) << ch << " seat " << k;
            EXPECT_EQ(lv->rubbish[k]->transform()->parent()->gameObject(), lv->SitList[k].get()) << "its litter lies on its table";
            EXPECT_FALSE(lv->rubbish[k]->activeSelf());
        }
        // Four seats: chapter 1 seat objects 0..3, chapter 2 tables 0 and 1.
        for (size_t k = 0; k < seats; ++k) EXPECT_EQ(lv->SitList[k]->activeSelf(), k < 4) << ch << " seat " << k;
        // List position and object name differ here, so a seat can't be found by building its name
        // from the index.
        if (ch == 1) { EXPECT_EQ(lv->SitList[8]->name(), "seat5"); }
        // Two indices can hold the same object, so switching one of them off hides the other as
        // well.
        if (ch == 2) { EXPECT_EQ(lv->SitList[5].get(), lv->SitList[4].get()) << "seats 4 and 5 share table 2"; }
        EXPECT_EQ(lv->rubbish[ch == 1 ? 13 : 9]->name(), ch == 1 ? "litter4" : "litter8");
    }
}

TEST_F(Canteen, TheNearerOfTwoFreeCleanersGetsTheTableAndOtherwiseItWaits) {
    ASSERT_TRUE(EnterWith(1, 9, false, true, false));
    CanteenRoom* room = Court();
    // One level entry per cleaner, set before UnlockWorker, which then yields two. aiSales holds
    // indices into staff.workers, not the workers themselves.
    room->roomSave->salesLv = {1, 1};
    room->UnlockWorker();
    ASSERT_EQ(room->aiSales.size(), 2u);
    const int a = room->aiSales[0], b = room->aiSales[1];
    Ai_Move* ai = NewCustomer();
    Cust().Shop(ai).sitIndex = 3;
    staff.workers[static_cast<size_t>(a)].at = {0, 0, 0};
    staff.workers[static_cast<size_t>(b)].at = {0, 0, 0};
    room->CleanUp(ai);
    EXPECT_EQ(staff.asked, (std::vector<int>{a})) << "a tie goes to the first hired";
    // Cleared between calls so that each comparison sees the requests of a single CleanUp.
    staff.asked.clear();
    staff.workers[static_cast<size_t>(a)].at = {10, 0, 0};
    room->CleanUp(ai);
    EXPECT_EQ(staff.asked, (std::vector<int>{b}));
    staff.asked.clear();
    staff.workers[static_cast<size_t>(a)].accepts = false;
    staff.workers[static_cast<size_t>(b)].accepts = false;
    room->CleanUp(ai);
    // The nearer one, b, is asked first and refuses; then a and b are asked in hiring order, so b
    // appears twice.
    EXPECT_EQ(staff.asked, (std::vector<int>{b, a, b}));
    // With everyone refusing, the customer's seat index waits in the list, once, although CleanUp
    // ran three times for it.
    EXPECT_EQ(room->CleanUpList, (std::vector<int>{3}));
}

TEST_F(Canteen, AMonsterWithoutAMultiplierPaysThePlainPriceAndKeepsOne) {
    ASSERT_TRUE(EnterWith(1, 9, false, true, false));
    Ai_Move* ai = NewCustomer();
    Cust().Shop(ai).isMonster = true;
    // Zero stands for no multiplier. Used as a factor it would make the meal free, so the plain
    // price is charged and 1 is written back to the customer.
    Cust().Shop(ai).addRevenue = 0;
    const engine::BigInteger before = Mgr()->GetGold(-1);
    Court()->EndCD_CheckCash(ai);
    EXPECT_EQ(Mgr()->GetGold(-1) - before, Vantor::SkillBonusMgr::Inst()->GetCanteenRevenue());
    EXPECT_FLOAT_EQ(Cust().Shop(ai).addRevenue, 1.0f);
}

}  // namespace
