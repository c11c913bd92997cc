/*
 * Drives the gateway's upgrade, hiring and unlock calls on the rooms of a new player and compares
 * the stored fields with figures worked out by hand from the small sheets of RulesTest. An
 * accepted call raises a level and then refreshes what depends on it, such as earning, next price
 * or service time; a refused one leaves the record as it was. Unlocking extends the room list in
 * index order and also touches stars and staff links. The closing tests check that counters and
 * float conversions stop at the limits of their integer type.
 */
#include <limits>
#include "player/SaveMath.h"
#include "mall/StandInMall.h"
// Shop room state: level economy, browse-time levels, capacity, cashiers and clerks, unlocking.
#include "engine/Log.h"
#include "tests/player/rules/RulesEnv.h"

using namespace Vantor;
using rules_test::RulesTest;

// Shop 1: InitialPrice 10, UpgradeFee 20; tier t: LevelUpCost t+1, AdvanceCostB 1000(t+1),
// LevelPrice t+1, AdvancePrice 100(t+1), LeisureTime 5+t, DealRate 50+t.
TEST_F(RulesTest, RoomLevelEconomy) {
    // A stroll of -1 means that the time keeps the marker set before the call; a negative rate
    // would skip the deal rate check.
    struct Case {
        int level;
        long earning, cost;
        float rate, stroll;
        const char* why;
    } cases[] = {
        {1, 10, 20, 50, 5, "new room: initial price, upgrade fee, tier 0"},
        {2, 11, 21, 50, 5, "one tier-0 level"},
        {9, 18, 1000, 50, -1, "level 9: the next level is an advancement; stroll time kept"},
        {10, 119, 30, 51, 6, "level 10: + tier 0 advance price; cost 20 + 8 x 1 + tier 1's 2"},
        {19, 137, 2000, 51, -1, "level 19: advancement price of tier 1"},
        {99, 5049, 10000, 59, -1, "level 99: advancement price of tier 9"},
        {100, 6059, 578, 59, 14, "level 100: tier 9 deal rate, tier 9 advance price, j = 100 on tier 9"},
    };
    for (const auto& c : cases) {
        ClassRoomSave& room = Room(0);
        room.roomLevel = c.level;
        room.storllTime = -1;
        // Earning by hand: level 9 has 10 + 8 x 1 = 18, level 10 adds a level price of 1 and the
        // advance price of 100 to make 119, and nine tier 1 levels of 2 bring level 19 to 137.
        Mgr()->ComputUpRoomGold(room);
        EXPECT_EQ(room.curRoomEarning, engine::BigInteger(c.earning)) << c.why;
        EXPECT_EQ(room.upRoomGold, engine::BigInteger(c.cost)) << c.why;
        if (c.rate >= 0) { EXPECT_EQ(room.successRate, c.rate) << c.why; }
        EXPECT_EQ(room.storllTime, c.stroll) << c.why;
    }
}

TEST_F(RulesTest, UpShopRoomLevelRecomputes) {
    Mgr()->UpShopRoomLevel(0, -1);
    EXPECT_EQ(Room(0).roomLevel, 2);
    EXPECT_EQ(Room(0).curRoomEarning, engine::BigInteger(11));
    engine::LogCapture log;
    Mgr()->UpShopRoomLevel(4, -1);
    EXPECT_TRUE(log.Contains("当前升级的商店不存在4"));
}

TEST_F(RulesTest, BrowseTimeLevels) {
    ClassRoomSave& room = Room(0);
    EXPECT_EQ(room.CurTime, 8.0f);
    // Growth 10 and GrowthFactor 0.5 make the price rise by 15 a level: 115, 130, 145. The time
    // falls by 0.5 s a level from 8.
    EXPECT_EQ(room.upTimeGold, engine::BigInteger(115)) << "100 + 1 x 10 x 1.5";
    Mgr()->UpShopRoomTime(0, -1);
    EXPECT_EQ(room.CurTimeLv, 2);
    EXPECT_EQ(room.CurTime, 7.5f);
    EXPECT_EQ(room.upTimeGold, engine::BigInteger(130));
    Mgr()->UpShopRoomTime(0, -1);
    EXPECT_EQ(room.CurTime, 7.0f);
    EXPECT_EQ(room.upTimeGold, engine::BigInteger(145));
    Mgr()->UpShopRoomTime(0, -1);
    EXPECT_EQ(room.CurTimeLv, 3) << "MaxLevel 3: no change";
    EXPECT_EQ(room.upTimeGold, engine::BigInteger(145));
    engine::LogCapture log;
    Mgr()->UpShopRoomTime(2, -1);
    EXPECT_TRUE(log.Contains("当前升级的商店不存在2"));
}

// The row of the tier just reached counts: it holds 3 customers and gives 2 stars, while the
// starting tier has 2 and 1.
TEST_F(RulesTest, CapacityStepGrantsStars) {
    ClassRoomSave& room = Room(0);
    EXPECT_EQ(room.customersNum, 2);
    const int stars = Mgr()->GetMallStar(-1);
    Mgr()->UpCustomersNum(room);
    EXPECT_EQ(room.customersLv, 2);
    EXPECT_EQ(room.customersNum, 3);
    EXPECT_EQ(Mgr()->GetMallStar(-1), stars + 2);
}

// A slot already filled is upgraded, and the slot right after the last one is filled at level 1.
// Other slots are refused, a third cashier included. The first cashier takes 4 s at level 1 and
// 3.5 s at level 2.
TEST_F(RulesTest, CashiersAndClerks) {
    ClassRoomSave& room = Room(0);
    EXPECT_EQ(room.cashierTime[0], 4.0f);
    Mgr()->UpOrUnlockCashier(room, 0);
    EXPECT_EQ(room.cashierLv, (std::vector<int32_t>{2}));
    EXPECT_EQ(room.cashierTime[0], 3.5f);
    Mgr()->UpOrUnlockCashier(room, 1);
    EXPECT_EQ(room.cashierLv, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(room.cashierTime[1], 5.0f) << "slot row 2 x 1 - 1 + 1 = 2";
    engine::LogCapture log;
    Mgr()->UpOrUnlockCashier(room, 2);
    EXPECT_TRUE(log.Contains("收营员升级有误")) << "no third cashier slot";
    EXPECT_EQ(room.cashierLv.size(), 2u);

    Mgr()->UpOrUnlockSalesLv(room, 1);
    EXPECT_EQ(room.salesLv, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(room.salesTime[1], 6.0f) << "clerk row ClerkID[1] = 2";
    EXPECT_EQ(room.salesMul[1], 1.5f);
    Mgr()->UpOrUnlockSalesLv(room, 0);
    EXPECT_EQ(room.salesTime[0], 3.5f);
    EXPECT_EQ(room.salesMul[0], 2.5f);
    log.Clear();
    Mgr()->UpOrUnlockSalesLv(room, 3);
    EXPECT_TRUE(log.Contains("店员升级有误")) << "only the next free slot can be hired";
    EXPECT_EQ(room.salesLv.size(), 2u);
}

TEST_F(RulesTest, UnlockingShopRooms) {
    // Owned before room 2 exists, so the link between the two can only be made when the room is
    // unlocked further down.
    Own(2);  // manages room 2 of mall 1
    const int stars = Mgr()->GetMallStar(-1);
    engine::LogCapture log;
    Mgr()->UnlockShopRoomSave(0, -1);
    EXPECT_TRUE(log.Contains("当前下标的商店已存在"));
    EXPECT_EQ(Mgr()->GetMallStar(-1), stars) << "no stars for an existing room";
    Mgr()->UnlockShopRoomSave(2, -1);
    EXPECT_EQ(Mall().classRoomSave.size(), 1u) << "rooms open in index order";
    Mgr()->UnlockShopRoomSave(3, -1);
    EXPECT_TRUE(log.Contains("当前解锁的建筑越界，下标为3"));
    EXPECT_FALSE(Mgr()->CanUnlockShopRoomSave(0, -1)) << "a build action can validate before it spends";
    EXPECT_FALSE(Mgr()->CanUnlockShopRoomSave(2, -1));
    EXPECT_TRUE(Mgr()->CanUnlockShopRoomSave(1, -1));
    EXPECT_EQ(Mall().classRoomSave.size(), 1u) << "the check changes nothing";
    Mgr()->UnlockShopRoomSave(1, -1);
    ASSERT_EQ(Mall().classRoomSave.size(), 2u);
    EXPECT_EQ(Room(1).id, 2);
    EXPECT_EQ(Mgr()->GetMallStar(-1), stars + 4 + 2) << "OpenStoreLevel then UnlockSeatLevel";
    EXPECT_EQ(Room(1).shopMgrId, 2) << "the owned manager of this room is linked";
    EXPECT_EQ(*DictFind(*Mgr()->GetWorkerSave(2)->_classRoomId, 1), 2);
    EXPECT_EQ(Mgr()->GetAllShopRoomData(-1).size(), 2u);
    // A scene with fewer rooms than the sheet sets the limit: index 2 is next in order and has a
    // sheet row, yet two rooms allow only 0 and 1.
    struct TwoRooms : StandInMall {
        int AllRoomCount() override { return 2; }
    } twoRooms;
    Served<IMallScene>::Install(&twoRooms);
    log.Clear();
    Mgr()->UnlockShopRoomSave(2, -1);
    EXPECT_TRUE(log.Contains("当前解锁的建筑越界，下标为2")) << "the scene defines two rooms";
}

TEST_F(RulesTest, BackupUnlockList) {
    EXPECT_FALSE(Mgr()->CheckBackupUnlockID(3)) << "empty list";
    Mgr()->AddBackupUnlockID(3);
    Mgr()->AddBackupUnlockID(3);
    EXPECT_EQ(Mgr()->GetBackupUnlockID().size(), 2u) << "duplicates are kept";
    EXPECT_TRUE(Mgr()->CheckBackupUnlockID(3));
    EXPECT_FALSE(Mgr()->CheckBackupUnlockID(4));
}

// Counters a damaged save can push to the limit stay there instead of wrapping to negative.
TEST_F(RulesTest, CountersAtTheLimitSaturate) {
    // Three below the limit, so a gain of 10 would pass it by 7 and overflow without the clamp.
    Mall().mallStar = INT32_MAX - 3;
    Mgr()->SetMallStar(10, -1);
    EXPECT_EQ(Mall().mallStar, INT32_MAX);
    Room(0).roomLevel = INT32_MAX;
    Mgr()->UpShopRoomLevel(0, -1);
    EXPECT_EQ(Room(0).roomLevel, INT32_MAX);
    int32_t counter = INT32_MIN + 1;
    SaveMath::AddSaturated(counter, -5);
    EXPECT_EQ(counter, INT32_MIN);
}

// The float-to-int conversion of a data value (the monster's gem reward) saturates.
TEST(SaveMathTest, FloatToIntSaturates) {
    // A plain cast drops the fraction towards zero, as the first two cases expect, but is
    // undefined in C++ for values outside the int range and for NaN. Those need their own answers:
    // the nearest limit, or 0 for NaN.
    struct Case {
        float in;
        int32_t out;
    } cases[] = {
        {12.9f, 12}, {-12.9f, -12}, {3e9f, INT32_MAX}, {-3e9f, INT32_MIN},
        {std::numeric_limits<float>::infinity(), INT32_MAX}, {-std::numeric_limits<float>::infinity(), INT32_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(SaveMath::SaturatedInt(c.in), c.out) << c.in;
}
