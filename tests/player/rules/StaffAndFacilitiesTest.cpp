/*
 * Drives the staff and facility records through the manager's calls and checks the stored fields
 * after each step. Most tests fetch a record once and keep the pointer, since later calls change
 * that same record in place. Calls that reach the scene, menu or guide are read back from
 * StandInCalls by name. Refused calls are recognised by their log line, so a LogCapture has to
 * exist before the call it watches.
 */
#include "mall/events/StandInCalls.h"
// Staff records (owning, links, levels, stages, attributes) and the facility records (food
// court, toilets, vending machine, parking lot).
#include "engine/Log.h"
#include "tests/player/rules/RulesEnv.h"

#include "mall/StandInMall.h"

using namespace Vantor;
using rules_test::RulesTest;

// The first copy becomes the staff member and the rest are spare: 3 gives 2. For an owned id the
// whole count is spare, so 2 more give 4. The link map goes from mall id to room id and holds 0
// while the room is still closed.
TEST_F(RulesTest, AddingStaffLinksRoomsOnce) {
    Served<IMallScene>::Install(&StandInMall::Get());  // records the rooms' calls
    auto arrived = [] { return StandInCalls::Count("ShopRoomMgr.UnlockWorker"); };
    Mgr()->AddWorker(1, 3, -1);
    auto w = Mgr()->GetWorkerSave(1);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->clipCount, 2) << "count - 1 spare copies";
    EXPECT_EQ(Room(0).shopMgrId, 1);
    EXPECT_EQ(*DictFind(*w->_classRoomId, 1), 1);
    EXPECT_EQ(*DictFind(*w->_classRoomId, 2), 2) << "the mall-2 room is known before that mall exists";
    EXPECT_EQ(arrived(), 1u);
    EXPECT_EQ(StandInCalls::Last("ShopRoomMgr.UnlockWorker"), "ShopRoomMgr.UnlockWorker 0");

    // Emptying the room by hand makes a second linking visible: if AddWorker linked again, the
    // manager would be back.
    Room(0).shopMgrId = 0;
    Mgr()->AddWorker(1, 2, -1);
    EXPECT_EQ(w->clipCount, 4);
    EXPECT_EQ(Room(0).shopMgrId, 0) << "an owned id only gains copies";
    EXPECT_EQ(arrived(), 1u);

    Mgr()->AddWorker(2, 1, -1);
    EXPECT_EQ(*DictFind(*Mgr()->GetWorkerSave(2)->_classRoomId, 1), 0) << "its room is not unlocked yet";
    EXPECT_EQ(Mgr()->GetWorkerSave(9), nullptr);
}

// Both conditions must hold when a staff member is added. Three staff with one room ask for no
// check; after the second room opens, each further addition asks once more.
TEST_F(RulesTest, BattleUnlocksWithTheThirdStaffOnceMallOneHasTheRooms) {
    auto checks = [] { return static_cast<int>(StandInCalls::Count("MainMenuPanel.CheckCombatUnlock")); };
    const std::string guide = "GuideMgr.CheckTriggerGuide " + std::to_string(static_cast<int>(GuideStep::unlockCombat));
    for (int id : {3, 4, 5}) Own(id);
    EXPECT_EQ(checks(), 0) << "mall 1 has 1 room, 2 are needed";
    Mgr()->UnlockShopRoomSave(1, -1);
    Own(6);
    EXPECT_EQ(checks(), 1);
    Own(1);
    EXPECT_EQ(checks(), 2) << "again while the tutorial step stays open";
    EXPECT_EQ(StandInCalls::Count("GuideMgr.CheckTriggerGuide"), 2u);
    // The bare name above counts the call with any argument. The same count for this one step
    // shows that no other guide step was triggered.
    EXPECT_EQ(StandInCalls::Count(guide), 2u);
}

TEST_F(RulesTest, StaffLevelsAndStages) {
    Own(1);
    auto w = Mgr()->GetWorkerSave(1);
    EXPECT_FLOAT_EQ(w->_Skill1Effect, 10.0f);
    Mgr()->UpWorker(1, -1);
    EXPECT_EQ(w->lv, 2);
    // The attributes start at 7 each and the stage row adds 1, 2, 3 and 4.
    EXPECT_EQ(w->valueNum, (std::vector<int32_t>{8, 9, 10, 11})) << "+ stage row 0's values";
    EXPECT_FLOAT_EQ(w->_Skill1Effect, 10.5f);
    EXPECT_EQ(w->upNeedBook, engine::BigInteger(20)) << "WorkerUpLv[1].upBaseCount[0]";
    // From level 2, eight of these calls raise the level to 10 and the other twelve must change
    // nothing.
    for (int i = 0; i < 20; ++i) Mgr()->UpWorker(1, -1);
    EXPECT_EQ(w->lv, 10) << "stops at maxLv";

    // A new stage lifts the level cap from 10 to 20, so UpWorker works again below.
    Mgr()->AdvanceWorker(1, -1);
    EXPECT_EQ(w->stageLv, 2);
    EXPECT_EQ(w->maxLv, 20);
    EXPECT_EQ(w->skillLv, (std::vector<int32_t>{2, 1, 0, 0}));
    EXPECT_FLOAT_EQ(w->cashierTime, 29.0f);
    EXPECT_FLOAT_EQ(w->cashierTimeCd, 2.0f);
    EXPECT_FLOAT_EQ(w->SalesTime, 4.0f);
    EXPECT_FLOAT_EQ(w->workCD, 6.0f);
    EXPECT_EQ(w->valueFac, (std::vector<float>{2, 2, 2, 2}));
    // This has to be a copy, because w points to the live record that the next call changes.
    const auto before = w->valueNum;
    Mgr()->UpWorker(1, -1);
    EXPECT_EQ(w->lv, 11);
    EXPECT_EQ(w->valueNum[0], before[0] + 2) << "level 11 takes stage row 1";

    engine::LogCapture log;
    Mgr()->UpWorker(9, -1);
    Mgr()->AdvanceWorker(9, -1);
    EXPECT_EQ(log.Count("没有ID为9的员工"), 2u);
}

// Each attribute is cut to a whole number before the sum, so one staff member has 4 x 10 = 40, not
// 4 x 10.5 = 42, and two have 80.
TEST_F(RulesTest, StaffAttributesTruncate) {
    Own(1);
    Own(2);
    auto w = Mgr()->GetWorkerSave(1);
    EXPECT_EQ(Mgr()->GetWorkerValue(*w, 0), 10) << "1.5 x 7 = 10.5 -> 10";
    EXPECT_EQ(Mgr()->GetWorkerValue(1, 3), 10);
    EXPECT_EQ(Mgr()->GetWorkerValue(1, 4), 0) << "no fifth attribute";
    EXPECT_EQ(Mgr()->GetWorkerAllValue(1), 40);
    EXPECT_EQ(Mgr()->GetAllWorkerValue(), 80);
    EXPECT_EQ(Mgr()->GetWorkerAllValue(9), 0);
}

TEST_F(RulesTest, FoodCourt) {
    engine::LogCapture log;
    Mgr()->UpCanteenLevel(0, -1);
    EXPECT_TRUE(log.Contains("没有这个美食广场"));
    const int stars = Mgr()->GetMallStar(-1);
    Mgr()->UnlockCanteenRoom(-1);
    EXPECT_EQ(Mgr()->GetMallStar(-1), stars + 5);
    auto canteen = Mgr()->GetCanteenRoomData(-1);
    Mgr()->UnlockCanteenRoom(-1);
    EXPECT_EQ(Mgr()->GetCanteenRoomData(-1), canteen) << "built once";
    EXPECT_EQ(canteen->curRoomEarning, engine::BigInteger(10));
    Mgr()->UpCanteenLevel(2, -1);
    EXPECT_EQ(canteen->curRoomEarning, engine::BigInteger(40)) << "+ item 3 at level index 0";
    Mgr()->UpCanteenLevel(0, -1);
    EXPECT_EQ(canteen->curRoomEarning, engine::BigInteger(41));

    // Price step and factor both grow from the base price with the level n, (200 + 50n) x (1 +
    // 0.5n), and not from the price last paid: 375 for n = 1, 600 for n = 2.
    Mgr()->UpCanteenTimeLevel(-1);
    EXPECT_EQ(canteen->UpTimeGold, engine::BigInteger(375)) << "(200 + 50) x 1.5";
    EXPECT_EQ(canteen->storllTime, 10.0f - 0.3f);
    Mgr()->UpCanteenTimeLevel(-1);
    EXPECT_EQ(canteen->UpTimeGold, engine::BigInteger(600)) << "(200 + 100) x 2";
    EXPECT_EQ(canteen->storllTime, (10.0f - 0.3f) - 0.3f) << "repeated single-precision subtraction";

    EXPECT_EQ(canteen->cashierTime[0], 2.0f);
    // One call does both jobs: on an open slot it shortens the time, 2.0 to 1.75, and on the next
    // slot it opens it at 3.0. There is no third slot.
    Mgr()->UpOrUnlockCashier_canteen(*canteen, 0);
    EXPECT_EQ(canteen->cashierTime[0], 1.75f);
    Mgr()->UpOrUnlockCashier_canteen(*canteen, 1);
    EXPECT_EQ(canteen->cashierTime[1], 3.0f);
    log.Clear();
    Mgr()->UpOrUnlockCashier_canteen(*canteen, 2);
    EXPECT_TRUE(log.Contains("收营员升级有误"));
    Mgr()->UpOrUnlockSalesLv_canteen(*canteen, 1);
    EXPECT_EQ(canteen->salesTime[1], 4.0f);
    EXPECT_EQ(canteen->salesLv, (std::vector<int32_t>{1, 1}));
}

TEST_F(RulesTest, Toilets) {
    engine::LogCapture log;
    Mgr()->UpWcLevel(0, -1);
    Mgr()->UpWcTimeLevel(-1);
    EXPECT_EQ(log.Count("没有这个厕所"), 2u);
    const int stars = Mgr()->GetMallStar(-1);
    Mgr()->UnlockWcSave(-1);
    EXPECT_EQ(Mgr()->GetMallStar(-1), stars + 2 * 3 + 4 + 1) << "two seats, the room, the first item";
    Mgr()->UnlockWcSave(-1);
    EXPECT_TRUE(log.Contains("当前下标的厕所已存在"));
    auto wc = Mgr()->GetWcData(-1);
    Mgr()->UpWcLevel(1, -1);
    EXPECT_EQ(wc->curRoomEarning, engine::BigInteger(15));
    // The same scheme as the food court with other numbers, (100 + 20n) x (1 + 0.25n), while the
    // time drops by half a second a level.
    Mgr()->UpWcTimeLevel(-1);
    EXPECT_EQ(wc->curTime, 5.5f);
    EXPECT_EQ(wc->UpTimeGold, engine::BigInteger(150)) << "(100 + 20) x 1.25";
    Mgr()->UpWcTimeLevel(-1);
    EXPECT_EQ(wc->curTime, 5.0f);
    EXPECT_EQ(wc->UpTimeGold, engine::BigInteger(210)) << "(100 + 40) x 1.5";
    EXPECT_EQ(wc->SalesTime[0], 5.0f);
    Mgr()->UpOrUnlockSalesLv_Toilets(*wc, 0);
    EXPECT_EQ(wc->SalesTime[0], 4.5f);
    Mgr()->UpOrUnlockSalesLv_Toilets(*wc, 1);
    EXPECT_EQ(wc->SalesTime[1], 6.0f);
    log.Clear();
    Mgr()->UpOrUnlockSalesLv_Toilets(*wc, 3);
    EXPECT_TRUE(log.Contains("保洁员升级有误"));
    // The refused slot must not lengthen the level lists.
    EXPECT_EQ(wc->cashierLv.size(), 2u);
}

TEST_F(RulesTest, VendingMachine) {
    EXPECT_EQ(Mgr()->GetVendingMachineData(-1), nullptr);
    Mgr()->UnlocVendingMachineSave(-1);
    auto v = Mgr()->GetVendingMachineData(-1);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->ShopIncome, engine::BigInteger(100));
    // The first call on an item buys it, adding 200 here; a repeat on the same item is an upgrade
    // and adds 1.
    Mgr()->VendingPropUpAndUnlock(1, -1);
    EXPECT_EQ(v->ShopIncome, engine::BigInteger(300)) << "buys item 2";
    Mgr()->VendingPropUpAndUnlock(1, -1);
    EXPECT_EQ(v->ShopIncome, engine::BigInteger(301));
    engine::LogCapture log;
    Mgr()->UnlocVendingMachineSave(-1);
    EXPECT_TRUE(log.Contains("当前下标的贩卖机已存在"));
    Mgr()->VendingPropUpAndUnlock(0, 2);  // no such mall: nothing
    EXPECT_EQ(Mgr()->GetVendingMachineData(2), nullptr);
}

TEST_F(RulesTest, ParkingLot) {

    Mall().parkingSave = nullptr;
    // Read before any parking call, because the first such call creates the record and its stars
    // with it.
    const int stars = Mgr()->GetMallStar(-1);
    EXPECT_EQ(Mgr()->GetAllParkingSpaceNum(-1), 10) << "created on first use: 4 + 6";
    EXPECT_EQ(Mgr()->GetMallStar(-1), stars + 2) << "its first levels' stars";
    Mgr()->UpParkingSpace_1F(-1);
    EXPECT_EQ(Mgr()->GetAllParkingSpaceNum_1F(-1), 6);
    EXPECT_EQ(Mgr()->GetAllParkingSpaceNum_2F(-1), 8);
    Mgr()->UpParkingSpace_2F(-1);
    EXPECT_EQ(Mgr()->GetParkingLotSave(-1)->ganZiCD, 4.0f);
    engine::LogCapture log;
    Mgr()->UpParkingSpace_2F(-1);
    EXPECT_EQ(Mgr()->GetParkingLotSave(-1)->adsLv, 2) << "no level past the table";
    Mgr()->UpParkingSpace_1F(-1);
    // The third upgrade of this floor from level 1: the level stays at 3, the last in the table.
    Mgr()->UpParkingSpace_1F(-1);
    EXPECT_EQ(Mgr()->GetParkingLotSave(-1)->Lv1F, 3);
    EXPECT_EQ(Mgr()->GetAllParkingSpaceNum(-1), 18);
}
