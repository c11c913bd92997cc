// The toilets: capacity by stalls built, a visit on each side through the line, a stall, a basin
// and out, the stall left wet one time in five, the cleaners' dispatch, and the turned-away.
#include "FacilityEnv.h"

using namespace facility_test;

namespace {

using Toilets_ = FacilityTest;

// `stalls` counts the whole block, both sides together, while `admitted` is how many customers the
// one side takes at a time.
struct CapacityCase {
    int chapter;
    bool men;
    int stalls;
    int admitted;
};

TEST(ToiletsCapacity, FollowsTheStallsBuiltPerSideAndMall) {
    // The rows fit half of the block's count, rounded up for the men and down for the women, but
    // at least one. So 7 stalls give the men 4 and the women 3, and a single stall still gives
    // each side 1. In chapter 2 the men's half is doubled: 3 stalls make 2, which admits 4.
    const CapacityCase cases[] = {
        {2, true, 1, 2},  {2, true, 2, 2},  {2, true, 3, 4},  {2, true, 8, 8},   // urinals double the men's side
        {1, true, 1, 1},  {1, true, 3, 2},  {1, true, 7, 4},  {1, true, 8, 4},
        {1, false, 1, 1}, {1, false, 3, 1}, {2, false, 4, 2}, {2, false, 7, 3}, {1, false, 8, 4},
        {1, true, 0, 0},  {1, false, 9, 0},  // nothing built, or more than the block holds
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToiletsPath::Capacity(c.chapter, c.men, c.stalls), c.admitted)
            << "chapter " << c.chapter << (c.men ? " men " : " women ") << c.stalls << " stalls";
}

TEST_F(Toilets_, ANewBlockHasOneStallPerSideAndOneCleanerAndAddingStallsRaisesTheSides) {
    ASSERT_TRUE(EnterWith(1, 5, true, false, false));
    EXPECT_EQ(Side(0)->roomPath()->maxAiCount, 1);
    EXPECT_EQ(Side(1)->roomPath()->maxAiCount, 1);
    EXPECT_EQ(staff.placed, (std::vector<std::string>{"cleaner 0"}));
    EXPECT_EQ(Side(1)->aiSales.size(), 0u) << "the men's side owns the cleaners";
    ToiletsLevelCol* lv = ToiletsLevelMgr::Existing()->allRoom.get();
    ASSERT_EQ(lv->SitList.size(), 8u);
    // The list holds the stalls of both sides, so two active entries mean one stall for each side.
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(lv->SitList[i]->activeSelf(), i < 2) << i;
    // Changing the saved count alone does not reach the loaded rooms; UnlockRoomSit makes them
    // take it up. Four stalls in the block are two a side, and entry 3, the fourth stall, now
    // shows.
    Mgr()->GetWcData(-1)->CurSitCount = 4;
    Hub()->UnlockRoomSit(RoomType::Wc, 0);
    EXPECT_EQ(Side(0)->roomPath()->maxAiCount, 2);
    EXPECT_EQ(Side(1)->roomPath()->maxAiCount, 2);
    EXPECT_TRUE(lv->SitList[3]->activeSelf());
}

TEST_F(Toilets_, ACustomerOnEachSideQueuesUsesAStallPaysWashesAndGoesOn) {
    for (bool man : {true, false}) {
        // Each pass needs a fresh mall, since gold, uses and a stall left wet would carry over
        // from the men's pass. The framework has already run SetUp once, hence TearDown first.
        TearDown();
        SetUp();
        ASSERT_TRUE(EnterWith(1, 6, true, false, false));
        Mgr()->GetWcData(-1)->Level[1] = 1;  // the basins are bought
        // The basins are bought in the save after the scene was loaded, so the path has to be told
        // to take them up.
        Side(man ? 0 : 1)->roomPath()->UpHandBasin();
        const int side = man ? 0 : 1;
        ToiletsPath* path = Side(side)->roomPath();
        Ai_Move* ai = NewCustomer(man);
        // The customer counts as coming from shop 4, so its next stop is shop 5. That is why six
        // shops, 0 to 5, are opened.
        St(ai).classRoomIndex = 4;
        // The index is 0 for the woman as well, yet she is counted on side 1: the side follows
        // from the customer's sex, not from this argument.
        Hub()->CheckQueueLine(RoomType::Wc, 0, ai);
        Walk().Arrive(ai);  // at the side's check spot: joins and walks in
        EXPECT_EQ(St(ai).inRoomType, RoomType::Wc);
        EXPECT_EQ(path->CurAiCount, 1);
        ArriveAll(ai);
        ASSERT_TRUE(Cust().At(ai).countdownDone) << "the use runs at the stall";
        EXPECT_EQ(Cust().At(ai).fill, CdFillType::wc);
        EXPECT_FLOAT_EQ(Cust().At(ai).countdown, Mgr()->GetWcData(-1)->curTime);
        EXPECT_TRUE(St(ai).toWc);
        // Read before the countdown ends, because the payment is made when it does.
        const engine::BigInteger before = Mgr()->GetGold(-1);
        const engine::BigInteger income = Vantor::SkillBonusMgr::Inst()->GetToiletsRevenue(-1);
        Cust().EndCountdown(ai);
        EXPECT_EQ(Mgr()->GetGold(-1) - before, income) << "one use pays the gateway's toilets revenue";
        EXPECT_EQ(Side(side)->uses, 1);
        EXPECT_EQ(StandInCalls::Last("AiBase_Col.ShowBubble"), "AiBase_Col.ShowBubble 29 0");
        // Whether the stall is left wet is drawn at random, so the test reads the outcome and
        // checks the count that goes with it instead of assuming one.
        const bool wet = path->wetStalls == 1;
        EXPECT_EQ(path->CurAiCount, wet ? 1 : 0) << "a wet stall keeps its place until cleaned";
        Walk().Arrive(ai);  // at the stall's exit: to the free basin
        Walk().Arrive(ai);  // at its approach point
        Walk().Arrive(ai);  // at the basin
        ASSERT_TRUE(Cust().At(ai).plain) << "washes for the use time";
        EXPECT_EQ(Cust().At(ai).pose, AiState::wash);
        // True means taken: the basin is held while the customer washes and is given back when the
        // countdown ends.
        EXPECT_TRUE(path->washbasin[0]);
        Cust().EndCountdown(ai);
        EXPECT_FALSE(path->washbasin[0]);
        StandInCalls::Reset();
        Walk().Arrive(ai);  // out of the door: the hub sends it to the next shop
        EXPECT_EQ(Walk().LastOrder(ai).form, "position") << "walks to shop 5's check spot";
    }
}

TEST_F(Toilets_, OneStallInFiveIsLeftWetAndWaitsForItsCleaner) {
    ASSERT_TRUE(EnterWith(1, 5, true, false, false));
    ToiletsPath* path = Side(0)->roomPath();
    staff.workers[0].accepts = true;
    int wet = 0;
    const int n = 2000;
    for (int k = 0; k < n; ++k) {
        Ai_Move* ai = NewCustomer(true);
        // Sets up by hand the state of a customer who has just used stall 0: the stall is closed
        // to others and one person is counted inside. ExitDoor can then be tried alone, without
        // 2000 full visits.
        Cust().Shop(ai).sitIndex = 0;
        St(ai).queueIndex = 0;
        path->isCanComeIn[0] = false;
        path->CurAiCount = 1;
        const int before = path->wetStalls;
        path->ExitDoor(ai);
        if (path->wetStalls > before) {
            ++wet;
            EXPECT_EQ(path->CurAiCount, 1);
            EXPECT_FALSE(path->isCanComeIn[0]);
            // Stands in for the cleaner's finished work. It reopens the stall and takes the place
            // off the count, so the two checks below hold for wet and dry exits alike and the next
            // round starts from an empty side.
            path->CleanUpOver(WcPos::wc_men, 0);
        }
        EXPECT_EQ(path->CurAiCount, 0);
        EXPECT_TRUE(path->isCanComeIn[0]);
    }
    // 2000 / 5 is 400 and 15% of that is 60, so 340 to 460 wet exits pass. The spread of such a
    // draw is about 18, which leaves more than three times that on each side.
    EXPECT_NEAR(wet, n / 5, n / 5 * 0.15) << "about 20% of the exits leave the stall wet";
    // The only cleaner is idle and accepts, so each wet exit makes exactly one request.
    EXPECT_EQ(static_cast<int>(staff.requests.size()), wet);
}

TEST_F(Toilets_, AWetStallGoesToAnIdleCleanerOrWaitsInTheListByItsCode) {
    // `asked` is the order in which the cleaners are tried, and `waiting` is the list of stall
    // codes left when none takes the job. Men's stalls keep their number and women's add 4, so
    // with four places a side the codes 0 to 3 and 4 to 7 never meet.
    struct Case {
        bool idle0, idle1, accepts0, accepts1;
        bool man;
        int sit;
        std::vector<int> asked;
        std::vector<int> waiting;
    };
    const Case cases[] = {
        {true, true, true, true, true, 2, {1}, {}},         // both idle: cleaner 1 for stalls below 5
        {true, false, true, true, true, 2, {0}, {}},        // only 0 idle
        {false, true, true, true, false, 1, {1}, {}},       // only 1 idle
        {false, false, false, false, true, 2, {1, 0}, {2}},  // both busy: nearer (tie: 1) then the other, then listed
        {false, false, false, false, false, 2, {1, 0}, {6}}, // a women's stall waits as stall + 4
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        ASSERT_TRUE(EnterWith(1, 5, true, false, false));
        // Two entries here and then UnlockWorker give the block its second cleaner; a new block
        // has only cleaner 0.
        Mgr()->GetWcData(-1)->cashierLv = {1, 1};
        Side(0)->UnlockWorker();
        ASSERT_EQ(Side(0)->aiSales.size(), 2u);
        // Both cleaners get the same default position, so their distances tie and the busy cases
        // show which one is tried first.
        staff.workers[0] = {{}, c.idle0, c.accepts0};
        staff.workers[1] = {{}, c.idle1, c.accepts1};
        Ai_Move* ai = NewCustomer(c.man);
        Cust().Shop(ai).sitIndex = c.sit;
        // Called on the men's side for women too, since that side owns the cleaners.
        Side(0)->CleanUp(ai);
        EXPECT_EQ(staff.asked, c.asked) << c.idle0 << c.idle1 << c.man;
        EXPECT_EQ(Side(0)->CleanUpList, c.waiting);
    }
}

TEST_F(Toilets_, InTheSecondMallTwoMenTakeAStallAndAUrinalAndTheThirdWaits) {
    ASSERT_TRUE(EnterWith(2, 7, true, false, false));
    ToiletsPath* path = Side(0)->roomPath();
    // A new block has two stalls, one of them the men's, and the urinals double that to 2.
    ASSERT_EQ(path->maxAiCount, 2);
    std::vector<Ai_Move*> men;
    for (int i = 0; i < 3; ++i) {
        men.push_back(NewCustomer(true));
        Hub()->CheckQueueLine(RoomType::Wc, 0, men.back());
        Walk().Arrive(men.back());
    }
    // Only the first two were let in, so only they have a walk in to finish; the third stays in
    // the line until a place is free.
    for (int i = 0; i < 2; ++i) Walk().Arrive(men[static_cast<size_t>(i)]);  // end of the walk in
    EXPECT_EQ(St(men[0]).queueIndex, 0);
    // Stalls take the indexes 0 to 3, so 4 is the first place after them.
    EXPECT_EQ(St(men[1]).queueIndex, 4) << "the first urinal";
    QueueLineBase* line = Side(0)->queueLineArr[0].get();
    ASSERT_EQ(line->GetQueueCount(), 1);
    EXPECT_EQ(line->GetInQueueLineAiList()[0], men[2]);
}

TEST_F(Toilets_, ASideWithMorePlacesThanTheCleanersCodeHoldsIsCutAtLoad) {
    ASSERT_TRUE(EnterWith(1, 5, true, false, false));
    ToiletsPath* women = Side(1)->roomPath();
    engine::Transform* sit = nullptr;
    for (size_t i = 0; i < women->transform()->childCount(); ++i)
        if (women->transform()->GetChild(i)->gameObject()->name() == "SitPoints") sit = women->transform()->GetChild(i);
    ASSERT_NE(sit, nullptr);
    engine::GameObject* extra = engine::GameObject::Create("p4");
    extra->transform()->SetParent(sit);
    // Messages from loading the scene must not count; the check below expects exactly one, from
    // Init.
    errors.clear();
    women->Init(1);
    // A fifth place would break the cleaners' code: index 4 on the men's side would read as
    // women's stall 0, which is 0 + 4. The free flags are cut as well, because both lists are
    // indexed by the same place number.
    EXPECT_EQ(women->sitPosArr.size(), 4u);
    EXPECT_EQ(women->isCanComeIn.size(), 4u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("SitPoints has 5 places, the side holds at most 4"), std::string::npos) << errors[0];
}

TEST_F(Toilets_, ClosedToiletsSendEveryoneOnWithTheUnlockBubble) {
    ASSERT_TRUE(EnterWith(1, 5, false, false, false));
    Ai_Move* ai = NewCustomer(true);
    St(ai).classRoomIndex = 2;
    Hub()->CheckQueueLine(RoomType::Wc, 0, ai);
    StandInCalls::Reset();
    // The customer is still sent to the check spot; that the toilets are closed only shows when it
    // arrives there, and it never joins the line.
    Walk().Arrive(ai);
    EXPECT_EQ(StandInCalls::Last("AiBase_Col.ShowBubble"), "AiBase_Col.ShowBubble 32 0");
    EXPECT_EQ(Side(0)->queueLineArr[0]->GetQueueCount(), 0);
    EXPECT_EQ(Walk().LastOrder(ai).form, "position") << "on to shop 3's check spot";
}

TEST_F(Toilets_, StartUpFillingSendsACustomerToTheSideOfItsSexAsWritten) {
    ASSERT_TRUE(EnterWith(1, 5, true, false, false));
    // The filling looks at a side's vacancy, but the customer goes to the side of its sex.
    Ai_Move* woman = NewCustomer(false);
    // The woman is put straight on the check spot instead of walking to it, and the arrival played
    // below lets her in.
    ToiletsMgr::Existing()->FakeData(woman);
    QueueLineBase* check = Side(1)->queueLineArr[0].get();
    EXPECT_EQ(Walk().Position(woman), check->lineCheckTrans->position());
    Walk().Arrive(woman);
    EXPECT_EQ(Side(1)->roomPath()->CurAiCount, 1);
    EXPECT_EQ(Side(0)->roomPath()->CurAiCount, 0);
}

TEST_F(Toilets_, SuperTouristsPayDoubleAndMonstersAtLeastOnce) {
    ASSERT_TRUE(EnterWith(1, 5, true, false, false));
    const engine::BigInteger income = Vantor::SkillBonusMgr::Inst()->GetToiletsRevenue(-1);
    struct Case {
        bool super, monster;
        float addRevenue;
        long long times;
    };
    // The expected factors are 2 for a super tourist, 1 for a monster whose addRevenue of 0 is
    // raised to 1, and 3 for one that already has 3.
    for (const Case& c : {Case{true, false, 1, 2}, Case{false, true, 0, 1}, Case{false, true, 3, 3}}) {
        Ai_Move* ai = NewCustomer(true);
        Cust().Shop(ai).superTourist = c.super;
        Cust().Shop(ai).isMonster = c.monster;
        Cust().Shop(ai).addRevenue = c.addRevenue;
        const engine::BigInteger before = Mgr()->GetGold(-1);
        // Ends a use directly, with no line, stall or countdown before it, so only the payment is
        // tested.
        Side(0)->EndofCD_shop(ai);
        EXPECT_EQ(Mgr()->GetGold(-1) - before, income * engine::BigInteger(c.times)) << c.super << c.monster << c.addRevenue;
        // The raise is written back to the customer and not just used in the sum.
        if (c.monster) { EXPECT_GE(Cust().Shop(ai).addRevenue, 1.0f); }
        // No customer was counted in before the use was ended, so the count is put back to 0 for
        // the next case.
        Side(0)->roomPath()->CurAiCount = 0;
    }
}

}  // namespace
