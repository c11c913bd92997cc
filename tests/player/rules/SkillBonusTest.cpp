// The skill-bonus rules: sale revenue, browse, selling and cashier times, repeat and purchase
// chances, and the facility earnings, with and without each bonus.
#include "engine/Log.h"
#include "tests/player/rules/RulesEnv.h"

using namespace Vantor;
using rules_test::RulesTest;

namespace {
// Puts the T_SpeedUp record in progress, which halves the times that take the speed-up. Nothing
// here switches it off again, so the tests call it after their checks at normal speed.
void StartSpeedUp() {
    auto* ads = PlayerDataMgr::Inst()->GetAllTouchAdSaveList(-1);
    // A fatal assertion returns from this helper alone; the calling test then runs on without the
    // speed-up.
    ASSERT_NE(ads, nullptr);
    (*DictFind(*ads, TouchAdType::T_SpeedUp))->touchAdState = TouchAdState::inProgress;
}
void DoubleIncome() { PlayerDataMgr::Inst()->GetStoreData()->DoubleIncome_DownTime = 10; }
void Administrator() { PlayerDataMgr::Inst()->BuyAdministrator(); }
}  // namespace

TEST_F(RulesTest, ShopRevenueWithEachBonus) {
    // The index counts from 0, so this opens room 2. It has to come before the loop below, which
    // writes to Room(1).
    Mgr()->UnlockShopRoomSave(1, -1);
    for (int i = 0; i < 2; ++i) Room(i).curRoomEarning = 1000;
    // Managers must be owned, since a room whose manager is not owned gets no bonus and the
    // manager rows would all read 1000.
    for (int id = 1; id <= 2; ++id) Own(id);
    struct Case {
        int manager;  // staff managing the room (0: none)
        int room;     // room id
        int techLv;   // level of the skill1 technology (row 0)
        long expected;
        const char* why;
    } cases[] = {
        {0, 1, 0, 1000, "no manager, no technology: the base earning"},
        {0, 1, 1, 1100, "technology 10: + E x 10 / 100"},
        {1, 1, 0, 1210, "two own-room percents of 10 compound: 1000 -> 1100 -> 1210"},
        {1, 2, 0, 1000, "own-room skills add nothing in another room"},
        {2, 1, 0, 1750, "multiples: + E x 0.5 (skill 1) + E x 0.25 (skill 3)"},
        {1, 1, 1, 1310, "technology adds on the base earning after the manager"},
    };
    for (const auto& c : cases) {
        // Technology lives in two places, the static effect map and the levels in the save. Both
        // are emptied so that a row neither sees the effect of an earlier row nor starts from its
        // level.
        TechSkillEff::skillEffList.clear();
        P().techSkillSave->skillList.clear();
        if (c.techLv > 0) Mgr()->UnlockTechSkill(0);
        Room(c.room - 1).shopMgrId = c.manager;
        EXPECT_EQ(Rules()->GetShopRoomRevenue_chapter(c.room, -1), engine::BigInteger(c.expected)) << c.why;
        EXPECT_EQ(Rules()->GetShopRoomRevenue(c.room, false), engine::BigInteger(c.expected)) << c.why;
        // The rows switch between rooms, so the manager is taken out again and does not stay
        // behind in a room that the next row leaves alone.
        Room(c.room - 1).shopMgrId = 0;
    }
}

// Boosts add up before they multiply: 1 + 1.0 + 0.5 gives 2500, where 2 x 1.5 would give 3000.
// They are switched on one after another and stay on, so the order of the checks is part of the
// test.
TEST_F(RulesTest, ShopRevenueBoostCoefficient) {
    Room(0).curRoomEarning = 1000;
    EXPECT_EQ(Rules()->GetShopRoomRevenue(1, true), engine::BigInteger(1000)) << "no boost: factor 1";
    DoubleIncome();
    EXPECT_EQ(Rules()->GetShopRoomRevenue(1, true), engine::BigInteger(2000)) << "double income of 100 %";
    EXPECT_EQ(Rules()->GetShopRoomRevenue(1, false), engine::BigInteger(1000)) << "before boosts";
    Administrator();
    EXPECT_EQ(Rules()->GetShopRoomRevenue(1, true), engine::BigInteger(2500)) << "+ administrator 50 %";
    EXPECT_EQ(Rules()->GetShopRoomRevenue_chapter(1, -1), engine::BigInteger(1000)) << "the mall form has no boost";
}

// Percents of one manager are summed here, 10 + 5 = 15. The 10 s row cannot tell this from
// compounding, because 8.55 is also cut to 8.5; the 20 s row can, with 17.0 against 17.1.
TEST_F(RulesTest, BrowseAndSellingTimesAreCutToATenth) {
    Own(3);
    ClassRoomSave& room = Room(0);
    struct Case {
        int manager;
        float time;
        float expected;
        const char* why;
    } cases[] = {
        {0, 7.99f, 7.9f, "no manager: cut toward zero"},
        {0, 8.0f, 8.0f, "whole tenths stay"},
        {3, 10.0f, 8.5f, "skill 1 id 8 (10) + open skill 2 id 8 (5); closed skill 3 ignored"},
        {3, 20.0f, 17.0f, "15 % off 20 s"},
    };
    for (const auto& c : cases) {
        room.shopMgrId = c.manager;
        room.CurTime = c.time;
        EXPECT_FLOAT_EQ(Rules()->GetShopRoomTime(room), c.expected) << c.why;
        EXPECT_FLOAT_EQ(Rules()->GetShopRoomTime(c.time, room), c.expected) << c.why;
        EXPECT_FLOAT_EQ(Rules()->GetShopRoomTime3(room, c.time), c.expected) << c.why;
    }
    room.shopMgrId = 3;
    room.salesTime[0] = 20.0f;
    // The integer 0 picks the overload that takes a clerk slot; the float passed in the loop is
    // the time itself.
    EXPECT_FLOAT_EQ(Rules()->GetShopRoomTime3(room, 0), 17.0f) << "selling time from the clerk slot";
    StartSpeedUp();
    // CurTime still holds the 20 s of the last row, and 15 % off that is 17.
    EXPECT_FLOAT_EQ(Rules()->GetShopRoomTime(room), 17.0f) << "no speed-up term in the simulation time";
}

// Unlike the simulation time, this one compounds the manager's percents and is not cut to tenths.
// The steps run in a fixed order: 10 x 0.9 x 0.95 = 8.55, less 1.0 s of technology = 7.55, halved
// by the speed-up = 3.775. Taking the second off first would give 7.695 before the speed-up.
TEST_F(RulesTest, DisplayBrowseTime) {
    Own(3);
    ClassRoomSave& room = Room(0);
    room.CurTime = 10.0f;
    EXPECT_FLOAT_EQ(Rules()->GetShopRoomTime1(room), 10.0f);
    Mgr()->UnlockTechSkill(2);
    Mgr()->UpTechSkill(2);  // skill3 at level 2: 1.0 s
    EXPECT_FLOAT_EQ(Rules()->GetShopRoomTime1(room), 9.0f) << "technology subtracts seconds";
    room.shopMgrId = 3;
    engine::LogCapture log;
    EXPECT_NEAR(Rules()->GetShopRoomTime1(room), 10.0f * 0.9f * 0.95f - 1.0f, 1e-5) << "x (1 - 10 %) x (1 - 5 %), then - 1";
    EXPECT_TRUE(log.Contains("技能1 id为3  须额外处理"));
    StartSpeedUp();
    EXPECT_NEAR(Rules()->GetShopRoomTime1(room), (10.0f * 0.9f * 0.95f - 1.0f) * 0.5f, 1e-5) << "speed-up 50 %";
}

// A manager's percent lengthens the cashier time while technology shortens it, and the two
// multiply: 4.0 x 1.1 x 0.9 = 3.96.
TEST_F(RulesTest, CashierTime) {
    for (int id : {3, 6}) Own(id);
    ClassRoomSave& room = Room(0);
    ASSERT_FLOAT_EQ(room.cashierTime[0], 4.0f);
    struct Case {
        int manager;
        bool tech;
        float expected;
        const char* why;
    } cases[] = {
        {0, false, 4.0f, "the slot's time"},
        {0, true, 3.6f, "technology 10 %: x 0.9"},
        {3, false, 4.8f, "skill 4 id 4 at 20: + 20 %"},
        {6, false, 4.4f, "skill 1 id 4 (10): + 10 %; a one-element effect is ignored"},
        {6, true, 3.96f, "both"},
    };
    for (const auto& c : cases) {
        // Just the effect map is emptied; the level saved by the second row stays. The last row
        // therefore unlocks the same technology again and must still get 10 %.
        TechSkillEff::skillEffList.clear();
        if (c.tech) Mgr()->UnlockTechSkill(3);
        room.shopMgrId = c.manager;
        EXPECT_FLOAT_EQ(Rules()->GetShopRoomTime2(room, 0), c.expected) << c.why;
    }
    // Manager 6 and the technology are still set from the last row, hence the 3.96 below.
    StartSpeedUp();
    EXPECT_FLOAT_EQ(Rules()->GetShopRoomTime2(room, 0), 3.96f * 0.5f) << "speed-up 50 %";
    engine::LogCapture log;
    // A slot index past the room's cashiers gives 0 and a log line instead of a read outside the
    // list.
    EXPECT_EQ(Rules()->GetShopRoomTime2(room, 5), 0.0f);
    EXPECT_TRUE(log.Contains("收银员下标越界"));
}

// The tier is the room level divided by 10 without remainder, held at 9, so 55 reads tier 5 and
// 100 does not run past the table. Each manager bonus loses its fraction before the sum: 3.7 and
// 4.9 give 3 + 4 = 7, where cutting the sum of 8.6 would give 8. The manager rows use level 1,
// whose tier adds nothing.
TEST_F(RulesTest, RepeatPurchaseChance) {
    for (int id : {4, 5}) Own(id);
    ClassRoomSave& room = Room(0);
    struct Case {
        int level, manager, expected;
        const char* why;
    } cases[] = {
        {1, 0, 0, "tier 0"},
        {10, 0, 2, "level 10 reads tier 1"},
        {55, 0, 10, "tier 5"},
        {99, 0, 18, "tier 9"},
        {100, 0, 18, "level 100 stays on tier 9"},
        {1, 4, 12, "skill 4 id 6 at 12.9, open: + 12"},
        {1, 5, 7, "skill 1 id 6 (3.7 -> 3) + skill 3 id 6 (4.9 -> 4); closed skill 2 ignored"},
    };
    for (const auto& c : cases) {
        room.roomLevel = c.level;
        room.shopMgrId = c.manager;
        EXPECT_EQ(Rules()->GetRepeatPurchases(room), c.expected) << c.why;
    }
}

// Bonuses are points added to the rate, not percents of it: 50 + 10 + 15 = 75. The clamp works on
// the finished sum, so 95 + 25 + 15 = 135 ends at 100.
TEST_F(RulesTest, PurchaseChanceIsClamped) {
    Own(4);
    ClassRoomSave& room = Room(0);
    struct Case {
        float rate;
        int manager, techLv;
        float expected;
        const char* why;
    } cases[] = {
        {50, 0, 0, 50, "the deal rate"},
        {50, 4, 0, 75, "skill 1 id 5 (10) + open skill 2 id 5 (15); closed skill 3 ignored"},
        {50, 0, 3, 65, "technology + 15 points"},
        {95, 4, 3, 100, "never above 100"},
        {-30, 0, 0, 0, "never below 0"},
    };
    for (const auto& c : cases) {
        TechSkillEff::skillEffList.clear();
        // UpTechSkill counts up from the saved level, so a level left from an earlier row would
        // make the next one start too high.
        P().techSkillSave->skillList.clear();
        for (int i = 0; i < c.techLv; ++i) Mgr()->UpTechSkill(1);
        room.successRate = c.rate;
        room.shopMgrId = c.manager;
        EXPECT_FLOAT_EQ(Rules()->GetShoppingProb(1, -1), c.expected) << c.why;
        EXPECT_FLOAT_EQ(Rules()->GetShoppingProb(1, 0), c.expected) << "0 is the current mall too";
    }
    EXPECT_EQ(Rules()->GetShoppingProb(7, -1), 0.0f) << "no such room";
}

TEST_F(RulesTest, AManagerThePlayerDoesNotOwnGivesNoBonus) {
    Room(0).curRoomEarning = 1000;
    Room(0).shopMgrId = 5;  // not owned
    EXPECT_EQ(Rules()->GetShopRoomRevenue(1, false), engine::BigInteger(1000));
    // The same manager, once owned, gives 7 in RepeatPurchaseChance.
    EXPECT_EQ(Rules()->GetRepeatPurchases(Room(0)), 0);
}

TEST_F(RulesTest, FacilityEarnings) {
    EXPECT_EQ(Rules()->GetToiletsRevenue(-1), engine::BigInteger(0)) << "no toilets yet";
    Mgr()->UnlockWcSave(-1);
    Mgr()->UnlockCanteenRoom(-1);
    Mgr()->UnlocVendingMachineSave(-1);
    EXPECT_EQ(Rules()->GetToiletsRevenue(-1), engine::BigInteger(5)) << "factor 1: unchanged";
    EXPECT_EQ(Rules()->GetCanteenRevenue(), engine::BigInteger(10));
    EXPECT_EQ(Rules()->GetVendingRevenue(), engine::BigInteger(100));
    DoubleIncome();
    EXPECT_EQ(Rules()->GetToiletsRevenue(-1), engine::BigInteger(10)) << "double income: twice";
    // The argument's type picks the overload: an int is a mall index, a bool says whether the
    // boosts count.
    EXPECT_EQ(Rules()->GetToiletsRevenue(true), engine::BigInteger(10));
    EXPECT_EQ(Rules()->GetToiletsRevenue(false), engine::BigInteger(5)) << "display: unchanged";
    EXPECT_EQ(Rules()->GetCanteenRevenue_chapter(1), engine::BigInteger(20));
    EXPECT_EQ(Rules()->GetVendingRevenue(), engine::BigInteger(100)) << "vending takes no boost";
    EXPECT_FLOAT_EQ(Rules()->GetCanteenTime1(-1), 10.0f);
    EXPECT_FLOAT_EQ(Rules()->GetCanteenTime2(nullptr, 1, -1), 2.0f);
    StartSpeedUp();
    EXPECT_FLOAT_EQ(Rules()->GetCanteenTime2(Mgr()->GetCanteenRoomData(-1).get(), 0, -1), 1.0f);
}

// Levels are kept in the save and effects in a static map that InitSkillBonus fills from those
// levels. The early checks depend on their order: reading the level of row 0 adds it at level 0,
// and that entry is what InitSkillBonus then stores as an effect of 0.
TEST_F(RulesTest, TechnologyStore) {
    EXPECT_EQ(Mgr()->GetSkillBonusCount(TechType::skill1), 0.0f) << "not unlocked";
    EXPECT_EQ(Mgr()->GetTechSkillLv(0), 0) << "added at level 0";
    Mgr()->InitSkillBonus();
    EXPECT_TRUE(TechSkillEff::skillEffList.count(TechType::skill1)) << "a level-0 row is stored as 0";
    EXPECT_EQ(Mgr()->GetSkillBonusCount(TechType::skill1), 0.0f);
    Mgr()->UnlockTechSkill(0);
    EXPECT_EQ(Mgr()->GetSkillBonusCount(TechType::skill1), 10.0f);
    Mgr()->UpTechSkill(0);
    // Row 3 was never unlocked, so this takes it from level 0 to 1. It feeds skill9: a row's index
    // does not give its TechType.
    Mgr()->UpTechSkill(3);
    EXPECT_EQ(Mgr()->GetTechSkillLv(0), 2);
    EXPECT_EQ(Mgr()->GetSkillBonusCount(TechType::skill1), 20.0f);
    EXPECT_EQ(Mgr()->GetSkillBonusCount(TechType::skill9), 10.0f);
    TechSkillEff::skillEffList.clear();
    Mgr()->InitSkillBonus();
    EXPECT_EQ(Mgr()->GetSkillBonusCount(TechType::skill1), 20.0f) << "rebuilt from the save";
    EXPECT_EQ(Mgr()->GetSkillBonusCount(TechType::skill9), 10.0f);

    engine::LogCapture log;
    Mgr()->UpTechSkill(4);
    // Planted straight in the save, because UpTechSkill refuses such a row. InitSkillBonus has to
    // skip it by its own check, which makes the second of the two log lines.
    DictSet(P().techSkillSave->skillList, 9, 3);
    Mgr()->InitSkillBonus();
    EXPECT_EQ(log.Count("科技下标越界"), 2u) << "rows past the table are refused";
    EXPECT_EQ(Mgr()->GetSkillBonusCount(TechType::skill1), 20.0f) << "the first row's effect is untouched";
    EXPECT_FALSE(DictContains(P().techSkillSave->skillList, 4));
}
