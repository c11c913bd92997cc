/*
 * Checks timed purchases, counters and event records against a clock that the tests set
 * themselves, so limits can be tested to the second. Time moves just when a test calls Clock::Set
 * or Clock::Advance, and stamps are compared with FixedNow plus that shift. Several tests set a
 * record to nullptr or plant a marker value first, to show that a getter creates the record or
 * that a step resets it. UI and scene calls are read back from StandInCalls and StandInMall.
 */
#include "mall/StandInMall.h"
#include "mall/events/StandInCalls.h"
// Purchases and reward timers; the special-event cycle, tap-advert and monster records, the
// quest chain and the card book.
#include "engine/Clock.h"
#include "engine/Log.h"
#include "tests/player/rules/RulesEnv.h"

using namespace Vantor;
using rules_test::RulesTest;

TEST_F(RulesTest, AdvertFreeWeek) {
    EXPECT_FALSE(Mgr()->GetFreeOfAds());
    Mgr()->BuyFreeOfAds(StoreType::S_gold_1);
    EXPECT_FALSE(Mgr()->GetFreeOfAds()) << "other goods change nothing";
    Mgr()->BuyFreeOfAds(StoreType::S_FreeAds_week);
    struct Case {
        double after;
        bool active;
        const char* why;
    } cases[] = {
        {0, true, "just bought"},
        {604800, true, "exactly seven days: still active"},
        {604801, false, "one second later: over"},
        {-604801, false, "a clock running backwards counts too"},
    };
    for (const auto& c : cases) {
        // Bought anew for each row, because reading an expired week clears the purchase in the
        // save.
        Mgr()->BuyFreeOfAds(StoreType::S_FreeAds_week);
        engine::Clock::Set(player_test::FixedNow().AddSeconds(c.after));
        // The stamp stays at the fixed moment while the clock lies before it. The distance counts
        // in either direction, so 604801 s backwards also ends the week.
        if (c.after < 0) Mgr()->GetStoreData()->buyAdsFree_weekTime = player_test::FixedNow();
        // This read does the clearing, so it has to come before the look at the saved flag.
        EXPECT_EQ(Mgr()->GetFreeOfAds_week(), c.active) << c.why;
        EXPECT_EQ(Mgr()->GetStoreData()->buyAdsFree_week, c.active) << "an expired week is cleared in the save";
        // The next row's purchase must be stamped at the fixed moment again.
        engine::Clock::Set(player_test::FixedNow());
    }
    Mgr()->BuyFreeOfAds(StoreType::S_FreeAds);
    engine::Clock::Set(player_test::FixedNow().AddDays(30));
    EXPECT_TRUE(Mgr()->GetFreeOfAds()) << "the permanent purchase whatever the week";
    EXPECT_TRUE(Mgr()->GetFreeOfAds_perpetual());
    EXPECT_FALSE(Mgr()->GetAdministrator());
    EXPECT_TRUE(Mgr()->BuyAdministrator());
    EXPECT_TRUE(Mgr()->GetAdministrator());
}

TEST_F(RulesTest, LotteryDailyGiftAndWishTimers) {
    // The argument is a change, not a new value, and the result is held between 0 and 5: -100 ends
    // at 0 and +100 at 5.
    Mgr()->SetLotteryTimes(-100);
    EXPECT_EQ(Mgr()->GetLotteryDataSave()->LotteryCount, 0);
    engine::Clock::Advance(30.0);
    Mgr()->SetLotteryTimes(100);
    EXPECT_EQ(Mgr()->GetLotteryDataSave()->LotteryCount, 5) << "LotteryMaxTimesEvery";
    EXPECT_EQ(Mgr()->GetLotteryTime(), player_test::FixedNow().AddSeconds(30)) << "each change restamps";
    // Leaves 3 tries, one reward and the received flag set, so that each thing the reset must undo
    // differs from its reset value.
    Mgr()->SetLotteryTimes(-2);
    Mgr()->GetLotteryHasRewardList().push_back(4);
    Mgr()->GetLotteryDataSave()->isReceive = true;
    Mgr()->ResetLotteryTimes();
    EXPECT_EQ(Mgr()->GetLotteryDataSave()->LotteryCount, 5);
    EXPECT_TRUE(Mgr()->GetLotteryHasRewardList().empty());
    EXPECT_FALSE(Mgr()->GetLotteryDataSave()->isReceive);
    P().lotterySave = nullptr;
    EXPECT_TRUE(Mgr()->GetLotteryHasRewardList().empty()) << "absent record: created, no crash";

    EXPECT_EQ(Mgr()->SetDailyGiftPack(), player_test::FixedNow().AddSeconds(30));
    EXPECT_EQ(Mgr()->GetDailyGiftPack(), player_test::FixedNow().AddSeconds(30));
    EXPECT_EQ(Mgr()->SetDailyGiftPack_adsNum(2), 2);
    // The advert number is added to the stored one, 2 + 1 = 3, and the new total is returned.
    EXPECT_EQ(Mgr()->SetDailyGiftPack_adsNum(1), 3);
    EXPECT_EQ(Mgr()->GetDailyGiftPack_adsNum(), 3);

    Mgr()->SetLastWishTime(-1);
    EXPECT_EQ(Mgr()->GetLastWishTime(1), player_test::FixedNow().AddSeconds(30));
    engine::LogCapture log;
    EXPECT_EQ(Mgr()->GetLastWishTime(2), player_test::FixedNow().AddSeconds(30)) << "missing mall: now";
    Mgr()->SetLastWishTime(2);
    // One line from the getter and one from the setter, neither of which finds mall 2.
    EXPECT_EQ(log.Count("未获取数据"), 2u);
    EXPECT_EQ(Mgr()->GetBuyGift().size(), P().storeDataSave->gift.size());
}

// After the start state the two events alternate, beginning with ST_Event2. Its index is drawn at
// random from three, so a range is checked; ST_Event1 has index 0.
TEST_F(RulesTest, SpecialEventCycle) {

    auto save = Mgr()->GetSpecialEventSave(-1);
    ASSERT_EQ(save->eventType, SpecialEventType::ST_Start);
    const SpecialEventType expected[] = {SpecialEventType::ST_Event2, SpecialEventType::ST_Event1,
                                         SpecialEventType::ST_Event2, SpecialEventType::ST_Event1};
    for (SpecialEventType t : expected) {
        // A marker that shows whether the change really set the record up afresh, which puts -1
        // here.
        save->RewardRand = 77;
        Mgr()->ChangeSpecialEvent(-1);
        EXPECT_EQ(save->eventType, t);
        if (t == SpecialEventType::ST_Event2) {
            EXPECT_GE(save->eventIndex, 0);
            EXPECT_LT(save->eventIndex, 3);
            EXPECT_EQ(save->waitDisposeTime, 300.0f) << "duration row 1";
        } else {
            EXPECT_EQ(save->eventIndex, 0);
            EXPECT_EQ(save->waitDisposeTime, 120.0f) << "duration row 0";
        }
        EXPECT_EQ(save->RewardRand, engine::BigInteger(-1)) << "the record's own Init ran";
    }
    EXPECT_EQ(StandInCalls::Count("MainMenuPanel.BeginSpecialEvent false"), 4u);
    // As many calls under the bare name as with false: each change makes one call, and none passes
    // anything else.
    EXPECT_EQ(StandInCalls::Count("MainMenuPanel.BeginSpecialEvent"), 4u);
    engine::LogCapture log;
    EXPECT_EQ(Mgr()->GetSpecialEventSave(2), nullptr);
    Mgr()->ChangeSpecialEvent(2);
    EXPECT_EQ(log.Count("为获取事件信息"), 2u);
}

TEST_F(RulesTest, TapAdvertRecordsAreCompleted) {
    // Starts from a list that holds just the T_Bus record, so the getter has to add the other two.
    Mall().touchAdSave = Dict<TouchAdType, std::shared_ptr<TouchAdSave>>{};
    Mall().touchAdSave->emplace_back(TouchAdType::T_Bus, std::make_shared<TouchAdSave>(TouchAdType::T_Bus));
    auto* list = Mgr()->GetAllTouchAdSaveList(-1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 3u);
    EXPECT_FALSE(DictContains(*list, TouchAdType::T_Down)) << "never a T_Down record";
    EXPECT_TRUE((*DictFind(*list, TouchAdType::T_SpeedUp))->frist_use) << "FirstFree 1";
    EXPECT_FALSE(Mgr()->CheckUpRevenue(-1));
    (*DictFind(*list, TouchAdType::T_SpeedUp))->touchAdState = TouchAdState::inProgress;
    // The list points into the save, so the state set through it is seen at once. CheckUpRevenue
    // answers to the T_SpeedUp record, CheckAddSpeed does not.
    EXPECT_TRUE(Mgr()->CheckUpRevenue(-1));
    EXPECT_FALSE(Mgr()->CheckAddSpeed(-1));
    engine::LogCapture log;
    EXPECT_EQ(Mgr()->GetAllTouchAdSaveList(2), nullptr);
    EXPECT_TRUE(log.Contains("未找到点触广告:2"));
}

TEST_F(RulesTest, MonsterRecordsAreRebuiltBelowSix) {
    // These four values make the room's revenue per minute 500, from which the second monster's
    // reward follows: 2.5 x 500 = 1250.
    Room(0).curRoomEarning = 100;
    Room(0).successRate = 50;
    Room(0).CurTime = 8.0f;
    Room(0).customersNum = 2;
    auto* list = Mgr()->GetScenEventSave(-1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 6u) << "a new empty list is rebuilt";
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ((*list)[static_cast<size_t>(i)]->monsterID, i + 1);
        EXPECT_TRUE((*list)[static_cast<size_t>(i)]->isShow);
    }
    const SceneMonsterEvent& second = *(*list)[1];
    EXPECT_EQ(second.eventState, EventState_Monster::ES_prepare);
    EXPECT_EQ(second.RewardType, 1);
    EXPECT_EQ(second.Reward_new, engine::BigInteger(1250)) << "2.5 x the revenue per minute (500)";
    EXPECT_GE(second.cambatCapacity, 110) << "100 + [10, 20): FloatUpperBound included, FloatLowerBound excluded";
    EXPECT_LT(second.cambatCapacity, 120);
    EXPECT_EQ((*list)[0]->eventState, EventState_Monster::ES_Start);

    (*list)[0]->count = 9;
    EXPECT_EQ(Mgr()->GetScenEventSave(-1)->at(0)->count, 9) << "six records are returned unchanged";
    list->pop_back();
    EXPECT_EQ(Mgr()->GetScenEventSave(-1)->size(), 6u);
    // The marker 9 is gone, so a short list is replaced as a whole and not just topped up with a
    // sixth record.
    EXPECT_EQ(Mgr()->GetScenEventSave(-1)->at(0)->count, 0) << "five: rebuilt";
}

TEST_F(RulesTest, QuestChainEndsAfterTheLastQuest) {
    auto task = Mgr()->GetTaskData(-1);
    ASSERT_EQ(task->id, 1);
    // Progress is planted so that the reset to 0 on the next quest can be seen.
    task->completionNum = 50;
    Mgr()->GoToNextTask(-1);
    EXPECT_EQ(task->id, 2);
    EXPECT_EQ(task->state, 0);
    EXPECT_EQ(task->completionNum, engine::BigInteger(0));
    Mgr()->GoToNextTask(-1);
    EXPECT_EQ(task->id, 3);
    EXPECT_EQ(task->state, 0) << "the last of three quests is played";
    engine::LogCapture log;
    // With three quests there is no fourth row to look up, so the chain ends by state and not by a
    // new id.
    Mgr()->GoToNextTask(-1);
    EXPECT_EQ(task->state, 3) << "E_Over";
    EXPECT_FALSE(log.Contains("找不到ID")) << "no lookup past the last row";
    Mall().taskSave = nullptr;
    // Fetched again, because task still points to the finished record that was just dropped from
    // the mall.
    EXPECT_EQ(Mgr()->GetTaskData(-1)->id, 1) << "created on first use";
}

// A repeated id must change neither the book, nor the panel count, nor the ids passed to the mall.
// The panel opens for the first card alone, so 1002 adds an id but no second panel.
TEST_F(RulesTest, CardsAreCollectedOnce) {
    Vantor::Served<IMallScene>::Install(&StandInMall::Get());
    auto panels = [] { return static_cast<int>(StandInCalls::Count("UIMgr.ShowUI UnlockCustomerPanel")); };
    Mgr()->AddPictorialBookCar(1001, -1);
    Mgr()->AddPictorialBookCar(1001, -1);
    EXPECT_EQ(Mgr()->GetPictorialBook(-1)->size(), 1u);
    EXPECT_EQ(panels(), 1) << "the list of unlocked ids went from empty to one";
    Mgr()->AddPictorialBookCar(1002, -1);
    EXPECT_EQ(panels(), 1);
    EXPECT_EQ(StandInMall::Get().unlockCardIds, (std::vector<int>{1001, 1002}));
    EXPECT_TRUE(Mgr()->GetPictorialBook_id(1002, -1));
    EXPECT_EQ(Mgr()->GetPictorialBook_id(1003, -1), nullptr);
    EXPECT_EQ(Mgr()->GetCardCollectionMsgState(-1).size(), 4u);
    Mall().cardDataMsg = nullptr;
    engine::LogCapture log;
    // Without a record the caller still gets four entries, all false, and can index them as usual.
    EXPECT_EQ(Mgr()->GetCardCollectionMsgState(-1), std::vector<bool>(4, false));
    EXPECT_TRUE(log.Contains("未找到巫师信息"));
}
