// Revenue per minute of a mall, customers per minute on foot and by car, the good-review share.
#include "tests/player/rules/RulesEnv.h"

using namespace Vantor;
using rules_test::RulesTest;

namespace {
// One shop of earning E, deal rate 50, browse time 8 s and 2 customers.
void PlainShop(ClassRoomSave& room, int level = 1) {
    room.curRoomEarning = 100;
    room.successRate = 50;
    room.CurTime = 8.0f;
    room.customersNum = 2;
    room.roomLevel = level;
    room.shopMgrId = 0;
}
std::shared_ptr<EvaluationSave> Review(bool good) {
    auto e = std::make_shared<EvaluationSave>();
    e->goodReview = good;
    return e;
}
}  // namespace

// Starts from 100 x 5 = 500, where the 12 s cycle is the 8 s browse time of PlainShop plus 4 s
// more. After the level 10 case the shop is reset, and the later blocks each build on the state
// left by the one before.
TEST_F(RulesTest, RevenuePerMinuteWorkedValues) {
    PlainShop(Room(0));
    EXPECT_EQ(Mgr()->GetShoppingMallRevenue(-1), engine::BigInteger(500))
        << "0.5 x (60 / 12 x 2) x 1 = 5 per gold of E";
    // Level 10 falls in tier 1, whose RepeatRate is 2. PlainShop writes the earning and deal rate
    // again, so the repeat share is what changes: 100 x 5075 / 1000 = 507.5, cut to 507.
    PlainShop(Room(0), 10);
    EXPECT_EQ(Mgr()->GetShoppingMallRevenue(-1), engine::BigInteger(507))
        << "repeat 2 %: e = 1.015, factor 5.075 in single precision -> 5075 thousandths";
    PlainShop(Room(0));
    Mgr()->UnlockCanteenRoom(-1);
    EXPECT_EQ(Mgr()->GetShoppingMallRevenue(-1), engine::BigInteger(700))
        << "food court: 10 x 60 / (10 + 2) x 4 seats x 1.0 = 200";
    Mgr()->UnlockWcSave(-1);
    EXPECT_EQ(Mgr()->GetShoppingMallRevenue(-1), engine::BigInteger(750))
        << "toilets: 5 x 60 / 6 x 2 seats x 0.5 = 50";
    // A countdown above 0 switches double income on: 500 + 2 x 200 + 2 x 50 = 1000.
    Mgr()->GetStoreData()->DoubleIncome_DownTime = 5;
    EXPECT_EQ(Mgr()->GetShoppingMallRevenue(-1), engine::BigInteger(1000))
        << "double income reaches the food court (400) and toilets (100), not the shops (500)";
    // Despite its name, this variant includes double income and returns the same 1000.
    EXPECT_EQ(Mgr()->GetShoppingMallRevenue_NotBuff(-1), Mgr()->GetShoppingMallRevenue(-1));
    EXPECT_EQ(Mgr()->CalculatingTuitionBenefits(-1), Mgr()->GetShoppingMallRevenue(-1));
    EXPECT_EQ(Mgr()->RenderUIRevenue(2), Mgr()->GetShoppingMallRevenue(-1)) << "always the current mall";
    EXPECT_EQ(Mgr()->_GetShoppingMallRevenue(false, -1), engine::BigInteger(750))
        << "without bonuses: stored earnings and times";
}

// The lowest revenue returned is 1, even when nothing earns, as each step here shows.
TEST_F(RulesTest, RevenuePerMinuteEdges) {
    Mall().classRoomSave.clear();
    EXPECT_EQ(Mgr()->GetShoppingMallRevenue(-1), engine::BigInteger(1)) << "no rooms: 1";
    Mgr()->UnlockCanteenRoom(-1);
    Mgr()->GetCanteenRoomData(-1)->CurSitCount = 0;
    EXPECT_EQ(Mgr()->GetShoppingMallRevenue(-1), engine::BigInteger(1)) << "a food court with no seats adds nothing";
    Mgr()->UnlockWcSave(-1);
    // The toilet formula divides by this time, so 0 must be caught before the division.
    Mgr()->GetWcData(-1)->curTime = 0;
    EXPECT_EQ(Mgr()->GetShoppingMallRevenue(-1), engine::BigInteger(1)) << "a toilet time of 0 adds nothing";
    EXPECT_EQ(Mgr()->GetShoppingMallRevenue(5), engine::BigInteger(1)) << "no such mall";
}

// Mall 2 has three times the earning of mall 1 and the same times, so it makes 3 x 500 = 1500 and
// the score is 2000. Malls are priced by their own number, so changing curChapter must not move
// the sum.
TEST_F(RulesTest, RankingScoreSumsEveryMall) {
    PlainShop(Room(0));
    P().AddChapter(2);
    PlainShop(*Mall(2).classRoomSave[0]);
    Mall(2).classRoomSave[0]->curRoomEarning = 300;
    const engine::BigInteger one = Mgr()->GetShoppingMallRevenue(1);
    const engine::BigInteger two = Mgr()->GetShoppingMallRevenue(2);
    EXPECT_EQ(one, engine::BigInteger(500));
    EXPECT_EQ(two, engine::BigInteger(1500));
    EXPECT_EQ(Mgr()->GetPlayerFloos(), one + two);
    P().curChapter = 2;
    EXPECT_EQ(Mgr()->GetPlayerFloos(), one + two) << "whichever mall is played";
}

// The share of good reviews picks one of five 20-point bands, whose percentage is added to 100 and
// applied to the Attribute of the level. The product is rounded up: 5.25 gives 6, where rounding
// to the nearest would give 5. A share on a lower edge, such as 20 % or 40 %, already belongs to
// the band above it.
TEST_F(RulesTest, CustomersPerMinuteByReviewBand) {
    // PassengerflowRatio [-50, -25, 0, 25, 50]; CustomerFlow level 1: 7; ParkingLot1F level 1: 7.
    struct Case {
        int good, total;
        int onFoot;
        const char* why;
    } cases[] = {
        {0, 0, 4, "no reviews: band 0, 7 x 50 % = 3.5 -> 4"},
        {1, 5, 6, "20 %: band 1, 7 x 75 % = 5.25 -> 6"},
        {2, 5, 7, "40 %: band 2, exactly 7"},
        {15, 19, 9, "78 %: band 3, 8.75 -> 9"},
        {4, 5, 11, "80 %: band 4, 10.5 -> 11"},
        {5, 5, 11, "100 %: band 4"},
    };
    for (const auto& c : cases) {
        Mall().EvaluationSaveList.clear();
        for (int i = 0; i < c.total; ++i) Mgr()->AddEvaluation(Review(i < c.good), -1);
        EXPECT_EQ(Mgr()->CalculateStudentsPerMinute(-1), c.onFoot) << c.why;
        EXPECT_EQ(Mgr()->CalculateStudentsPerMinute_parkingLot(-1), c.onFoot) << c.why << " (by car)";
    }
    Mall().EvaluationSaveList.clear();
    Mgr()->GetCustomerFlowSave(-1)->lv = 2;
    Mgr()->GetParkingLotSave(-1)->Lv1F = 3;
    EXPECT_EQ(Mgr()->CalculateStudentsPerMinute(-1), 5) << "level 2: 10 x 50 %";
    EXPECT_EQ(Mgr()->CalculateStudentsPerMinute_parkingLot(-1), 6) << "parking level 3: 12 x 50 %";
}

// The by-car figure creates both records, the flow record included. With no reviews it is 7 x 50 %
// = 3.5, rounded up to 4.
TEST_F(RulesTest, CustomerRecordsAreCreatedOnFirstUse) {
    Mall().CustomerFlowLv = nullptr;
    Mall().parkingSave = nullptr;
    EXPECT_EQ(Mgr()->CalculateStudentsPerMinute_parkingLot(-1), 4) << "no crash without a parking record";
    ASSERT_TRUE(Mall().CustomerFlowLv);
    EXPECT_EQ(Mall().CustomerFlowLv->lv, 1);
    ASSERT_TRUE(Mall().parkingSave);
    EXPECT_EQ(Mgr()->GetCustomerFlowSave(-1), Mall().CustomerFlowLv);
}

// The one good review goes in first. The 52nd entry pushes it out, so the size stays at 51 and the
// share falls from 1/51 to 0.
TEST_F(RulesTest, ReviewListKeepsTheLatest51) {
    EXPECT_EQ(Mgr()->CheckGoodReviewsProp(), 0.0f) << "an empty list counts as 0";
    for (int i = 0; i < 51; ++i) Mgr()->AddEvaluation(Review(i == 0), -1);
    EXPECT_FLOAT_EQ(Mgr()->CheckGoodReviewsProp(), 1.0f / 51.0f);
    Mgr()->AddEvaluation(Review(false), -1);
    EXPECT_EQ(Mgr()->GetEvaluationSaveList(-1).size(), 51u);
    EXPECT_EQ(Mgr()->CheckGoodReviewsProp(), 0.0f) << "the oldest (the one good review) went first";
    EXPECT_TRUE(Mgr()->GetEvaluationSaveList(9).empty()) << "no such mall";
}
