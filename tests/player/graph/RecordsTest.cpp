/*
 * Runs single record operations on a player held by PlayerDataMgr, with the clock and the random
 * seed fixed by the fixture. Expected amounts are mostly read from the same tables the records
 * use, so they follow the data. Tests that need special rows write a small sheet and switch the
 * tables to it with UseData. Outside inputs, such as the mall revenue and the guide switch, are
 * replaced by installing an object through Served. Several getters create their record on first
 * use, so the order of reads is part of what is tested.
 */
#include "debug/IDebugTools.h"
#include "player/IMallRevenue.h"
// The records' own operations, the currencies' masks and the ranking rules.
#include "engine/Log.h"
#include "tables/AllTables.h"
#include "player/GameMgr.h"
#include "tests/player/PlayerTestEnv.h"
#include "tests/tables/TableTestEnv.h"

using namespace Vantor;
using player_test::PlayerTest;

TEST_F(PlayerTest, AddChapterTwiceLogsAndKeepsTheMall) {
    PlayerData& p = NewPlayer();
    auto before = p.Chapter(1);
    before->mallStar = 77;
    engine::LogCapture log;
    p.AddChapter(1);
    EXPECT_TRUE(log.Contains("当前已有第1章,请检查"));
    // Compares pointers: the existing mall must remain the same object, not be replaced by an
    // equal one. The changed star count shows that it was not reset either.
    EXPECT_EQ(p.Chapter(1), before);
    EXPECT_EQ(p.Chapter(1)->mallStar, 77);

    GameMgr::Inst()->AddNewChapter(2);
    GameMgr::Inst()->AddNewChapter(2);  // already there: silently nothing
    EXPECT_EQ(p.chapterData->size(), 2u);
}

TEST_F(PlayerTest, NewMallIsBuiltFromItsOwnDataSet) {
    // The chapter switch adds the mall while the tables still serve the mall being left.
    Mgr()->Init();  // a new player, and the tables follow the save's chapter
    PlayerData& p = *Mgr()->data;
    ASSERT_EQ(p.moduleRequest->curChapterID, 1);
    GameMgr::Inst()->AddNewChapter(2);
    EXPECT_EQ(p.moduleRequest->curChapterID, 1) << "the served chapter is restored";
    auto mall = p.Chapter(2);
    ASSERT_TRUE(mall);
    // The second argument selects chapter 2's data set, which is needed because chapter 1's tables
    // are still the ones being served.
    const auto& basic = StoreAreaBasic_DataGetter::GetDataByID(1, 2);
    EXPECT_EQ(mall->classRoomSave[0]->curRoomEarning, basic.InitialPrice);
    EXPECT_EQ(mall->mallStar,
              ChapterMap_DataGetter::GetDataByID(2).StartingAcademyStar + basic.OpenStoreLevel + basic.UnlockSeatLevel);
    EXPECT_EQ(Mgr()->GetCurGold(2), ChapterMap_DataGetter::GetDataByID(2).InitialFund);
}

TEST_F(PlayerTest, GuideStepZeroReadsAsOneAndTheDebugSwitchEndsIt) {
    NewPlayer();
    EXPECT_EQ(Mgr()->GetCurGuideRate(), GuideStep::FirstSigninGame);
    struct GuideOff : IInputTestMgr {
        bool isCloseGuide() override { return true; }
    } off;
    Served<IInputTestMgr>::Install(&off);
    // The switch overrides the saved step without needing a new player.
    EXPECT_EQ(Mgr()->GetCurGuideRate(), GuideStep::guideOver);
    // No guide check has run yet for this player, so the flags are created here while the switch
    // is on. Had they been created earlier, they would have started open.
    EXPECT_TRUE(Mgr()->CheckGuideRate(GuideStep::lazy));        // created closed
    EXPECT_FALSE(Mgr()->CheckGuideRate(GuideStep::GuideTask));  // a new key starts open
}

TEST_F(PlayerTest, SmallRecordOperations) {
    NewPlayer();
    // The constructor argument does not become the id.
    EXPECT_EQ(ToiletSave(5).id, 1);

    SceneMonsterEvent monster;
    EXPECT_EQ(monster.posIndex, -1);
    EXPECT_EQ(monster.Reward_new, engine::BigInteger(-1));
    // Despite its name this changes the record: each call raises count by one and marks the
    // monster dead, so two calls give 2.
    monster.IsDeath();
    monster.IsDeath();
    EXPECT_EQ(monster.count, 2);
    EXPECT_TRUE(monster.isDeath);
    EXPECT_EQ(monster.RewardType, -1);

    VendingMachineSave vending(0);
    EXPECT_EQ(vending.ShopIncome, VendingPropsLevel_DataGetter::GetDataBySameID(1, 0).GoldIncomeBonus);
    // An item at level 0 adds nothing, so ten such items bring the income down to 0.
    vending.Level.assign(10, 0);
    vending.ComputeShopIncome();
    EXPECT_EQ(vending.ShopIncome, engine::BigInteger(0));
    vending.Level[1] = 9;  // beyond the rows of item 2: the first row's bonus still counts
    vending.ComputeShopIncome();
    EXPECT_EQ(vending.ShopIncome, VendingPropsLevel_DataGetter::GetDataByIndex(0).GoldIncomeBonus);

    TouchAdSave ad(TouchAdType::T_Bus);
    EXPECT_EQ(ad.touchAdState, TouchAdState::Over);
    EXPECT_EQ(ad.RevenuePer, engine::BigInteger(-1));
    EXPECT_EQ(ad.frist_use, AdsEventRight_DataGetter::GetDataByIndex(2).FirstFree == 1);
    ad.Init();
    EXPECT_EQ(ad.surplusConsumersCount, -1);

    auto worker = std::make_shared<WorkerSave>(1, 3, 2);
    EXPECT_EQ(worker->maxLv, Worker_DataGetter::GetDataByID(1).advNeedLv);
    EXPECT_EQ(worker->skillLv, (std::vector<int32_t>{1, 0, 0, 0}));
    EXPECT_EQ(worker->valueNum.size(), 4u);
    EXPECT_FLOAT_EQ(worker->_Skill1Effect, 4.25f + 4.0f);
    // The read creates the entry for chapter 1 as well as returning 0, so it has to come before
    // the dictionary is inspected.
    EXPECT_EQ(worker->classRoomId(), 0);
    EXPECT_TRUE(DictContains(*worker->_classRoomId, 1));
}

TEST_F(PlayerTest, ParkingRecordGrantsItsStarsOnceOnFirstRead) {
    NewPlayer();
    // Must be read before GetParkingSave, whose first call changes the star total.
    const int before = Mgr()->GetMallStar(-1);
    auto lot = Mgr()->GetParkingSave(-1);
    ASSERT_TRUE(lot);
    // One record covers both floors, so the first read adds the first row's stars of each floor
    // table. The second read below returns the same record and adds nothing.
    const int granted = ParkingLot1F_DataGetter::GetDataByIndex(0).star + ParkingLot2F_DataGetter::GetDataByIndex(0).star;
    EXPECT_EQ(Mgr()->GetMallStar(-1), before + granted);
    EXPECT_EQ(lot->parkingSpacNum_1F, ParkingLot1F_DataGetter::GetDataByIndex(0).num1);
    EXPECT_EQ(Mgr()->GetParkingSave(-1), lot);
    EXPECT_EQ(Mgr()->GetMallStar(-1), before + granted);
}

TEST_F(PlayerTest, CurrenciesAreMaskedAndClamped) {
    PlayerData& p = NewPlayer();
    engine::LogCapture log;
    const int32_t key0 = p.jewelKey;
    Mgr()->SetJewel(50, false);
    EXPECT_EQ(Mgr()->GetJewel(), 50);
    EXPECT_NE(p.jewelKey, key0) << "a fresh mask per change";
    EXPECT_NE(p.Jewel, 50) << "the raw field never holds the plain amount";
    // SetJewel takes a change, not a new balance: 50 - 80 = -30, which is raised to 0 and logged.
    Mgr()->SetJewel(-80, false);
    EXPECT_EQ(Mgr()->GetJewel(), 0);
    EXPECT_TRUE(log.Contains("钻石少于0"));

    const engine::BigInteger gold0 = Mgr()->GetCurGold(-1);
    Mgr()->SetGold(engine::BigInteger(100), false, -1);
    EXPECT_EQ(Mgr()->GetCurGold(-1), gold0 + engine::BigInteger(100));
    // The change is minus the whole balance minus 5, so the result is exactly -5. Gold logs the
    // shortfall but, unlike jewels and books, keeps it.
    Mgr()->SetGold(engine::BigInteger(0) - Mgr()->GetCurGold(-1) - engine::BigInteger(5), false, -1);
    EXPECT_EQ(Mgr()->GetCurGold(-1), engine::BigInteger(-5)) << "gold may stay negative";
    EXPECT_TRUE(log.Contains("金币少于0"));

    // The book count starts at 0, so the sum is -3 and is raised to 0.
    Mgr()->SetBook(engine::BigInteger(-3), false);
    EXPECT_EQ(Mgr()->GetBook(), engine::BigInteger(0));
    EXPECT_TRUE(log.Contains("手册为负"));
}

// ---- ranking ---------------------------------------------------------------------------------

namespace {
// Gives the rivals fixed scores instead of random draws and keeps the order given; the ranking
// tests list them from highest to lowest.
std::vector<std::shared_ptr<RankingRobotData>> Robots(std::initializer_list<long> scores) {
    std::vector<std::shared_ptr<RankingRobotData>> out;
    for (long s : scores) {
        auto r = std::make_shared<RankingRobotData>();
        r->floos = engine::BigInteger(s);
        out.push_back(r);
    }
    return out;
}
}  // namespace

TEST_F(PlayerTest, PlayerRankAmongTheTableAndTheRivals) {
    // PlayerRanking fixture rows: playerLevel 0, 10, 20 -> ranking 1, 11, 21.
    struct Case {
        long F, R;
        std::vector<long> robots;
        int rank;
        const char* why;
    } cases[] = {
        {10, 0, {100}, 11, "a score equal to a table row takes that row's rank"},
        {15, 0, {100, 12}, 2, "between rows: falls through to the rivals"},
        {500, 0, {}, 500, "no rivals: 500"},
        {50, 0, {100, 80}, 500, "below every rival: 500, not rivals + 1"},
        {50, 60, {100, 50}, 2, "tied, revenue at least the score: the player ranks first of the tie"},
        {50, 10, {100, 50, 20}, 3, "tied, revenue below: the rival stays above"},
        {300, 0, {400, 250}, 2, "greater than the second rival"},
    };
    // The table is tried before the rivals. A score of 10 matches a row and yields rank 11,
    // although the single rival at 100 would have made it 2. A score of 15 matches no row, so the
    // rivals decide: it is below 100 and above 12, giving 2.
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<RankingRobotData>> robots;
        for (long s : c.robots) robots.push_back(Robots({s})[0]);
        EXPECT_EQ(RankingSave::RankAmong(engine::BigInteger(c.F), engine::BigInteger(c.R), robots), c.rank) << c.why;
    }
}

// A mall revenue the test fixes while it lives.
struct FixedRevenue : IMallRevenue {
    engine::BigInteger value;
    explicit FixedRevenue(long v) : value(v) { Served<IMallRevenue>::Install(this); }
    // Removes itself before its memory goes away, so that no later lookup reaches a destroyed
    // object.
    ~FixedRevenue() { Served<IMallRevenue>::Uninstall(this); }
    // The chapter is ignored and every mall earns the same, so the player's score depends on how
    // many malls there are.
    engine::BigInteger GetShoppingMallRevenue(int) override { return value; }
};

TEST_F(PlayerTest, RankingRecordIsCreatedOnFirstUseAndRanksThePlayer) {
    PlayerData& p = NewPlayer();
    FixedRevenue revenue(250);
    // The new record builds the rivals (the ranking robots).
    auto ranking = Mgr()->GetRankingSave();
    ASSERT_TRUE(ranking);
    ASSERT_FALSE(p.robotList.empty());
    const auto rivals = p.robotList;
    // Rank it again among three rivals of known scores.
    p.robotList = Robots({900, 400, 100});
    // Two rivals, 900 and 400, lie above 250 and one lies below, which gives rank 3.
    EXPECT_EQ(ranking->GetPlayerRanking(), 3);  // score 250 (one mall)
    EXPECT_EQ(ranking->RecRankingTime, player_test::FixedNow());
    EXPECT_EQ(Mgr()->GetRankingSave(), ranking);
    EXPECT_EQ(p.robotList.size(), 3u) << "an existing record builds no new rivals";
    EXPECT_EQ(p.rankingSave, ranking);
}

TEST_F(PlayerTest, RankingRewardPaysByKind) {
    NewPlayer();
    FixedRevenue revenue(1000);
    RankingSave ranking(0);
    ranking.isCanReceive = true;
    // Moves the clock so that the time of the reward differs from the time the record was made.
    engine::Clock::Advance(60.0);
    const engine::BigInteger gold0 = Mgr()->GetCurGold(-1);

    Tower_RankingAward_PropertyBase boxes;
    boxes.AwardType = {4, 5, 6};
    // Amounts pair with kinds by position: kind 4 gets 1, kind 5 gets 2 and kind 6 gets 3. These
    // kinds only raise the box counters and leave jewels and gold alone.
    boxes.AwardNumber = {1, 2, 3};
    ranking.ReceiveReward(boxes);
    EXPECT_EQ(ranking.boxAward_4, 1);
    EXPECT_EQ(ranking.boxAward_5, 2);
    EXPECT_EQ(ranking.boxAward_6, 3);
    EXPECT_FALSE(ranking.isCanReceive);
    EXPECT_EQ(ranking.getRewardTime, player_test::FixedNow().AddSeconds(60));
    EXPECT_EQ(Mgr()->GetJewel(), 0);
    EXPECT_EQ(Mgr()->GetCurGold(-1), gold0);

    Tower_RankingAward_PropertyBase currencies;
    // Kind 1 pays jewels, kind 2 books, and kind 3 a multiple of the mall revenue: 2 x 1000 = 2000
    // gold. Kind 9 matches none of them and its 5 shows up in no balance.
    currencies.AwardType = {1, 2, 3, 9};
    currencies.AwardNumber = {7, 8, 2, 5};
    // isCanReceive is already false here and the award is still paid, so ReceiveReward does not
    // test that flag itself.
    ranking.ReceiveReward(currencies);
    EXPECT_EQ(Mgr()->GetJewel(), 7);
    EXPECT_EQ(Mgr()->GetBook(), engine::BigInteger(8));
    EXPECT_EQ(Mgr()->GetCurGold(-1), gold0 + engine::BigInteger(2000));
}

TEST_F(PlayerTest, NewRivalDrawsFromTheWeightedBrackets) {
    // Fixture row 0: weights [0, 18, 0], scores [0, 10^25]: bracket 0 only (t <= 0 is rare),
    // otherwise no bracket -> 0..49 with the log "随机".
    engine::LogCapture log;
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::Seed(seed);
        RankingRobotData robot(0);
        EXPECT_EQ(robot.nameIndex, -1);
        EXPECT_GE(robot.floos.Sign(), 0);
        EXPECT_LE(robot.floos, engine::BigInteger::Parse("10000000000000000000000000"));
    }

    tables_test::ScratchData scratch("robots");
    // A bracket lies between two neighbouring scores. With a single score there is none to draw
    // from, so the result has to come from the fallback of 0 to 49.
    scratch.WriteSheet("Tower_RankingList", R"([{"RandomByWeight": [5, 5], "RobotRandFloos": ["100"]}])");
    tables_test::UseData(scratch.Path());
    // The seeded draws above may have logged the same word, which would let the check below pass
    // without the fallback running.
    log.Clear();
    RankingRobotData lonely(0);
    EXPECT_GE(lonely.floos, engine::BigInteger(0));
    EXPECT_LT(lonely.floos, engine::BigInteger(50));
    EXPECT_TRUE(log.Contains("随机"));
    bool asError = false;
    for (const auto& e : log.Entries())
        if (e.text.rfind("随机", 0) == 0) asError = e.level == engine::LogLevel::Error;
    EXPECT_TRUE(asError);

    // Three scores form two brackets, 100 to 200 and 200 to 300, with equal weights; each draw
    // must therefore stay within 100 and 300, both ends included.
    scratch.WriteSheet("Tower_RankingList", R"([{"RandomByWeight": [5, 5], "RobotRandFloos": ["100", "200", "300"]}])");
    // The sheet was rewritten in place, so the tables have to be pointed at the folder again to
    // pick up the new rows.
    tables_test::UseData(scratch.Path());
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::Seed(seed);
        RankingRobotData robot(0);
        EXPECT_GE(robot.floos, engine::BigInteger(100));
        EXPECT_LE(robot.floos, engine::BigInteger(300));
    }
}

TEST_F(PlayerTest, InitWorkerKeepsTheLastManagerOfTheRoom) {
    tables_test::ScratchData scratch("workers");
    scratch.WriteSheet("Worker", R"([{"ID": 4, "roomId1": 1, "roomId2": 3}, {"ID": 6, "roomId1": 1, "roomId2": 2}])");
    tables_test::UseData(scratch.Path());
    // Init is skipped because it fills a player from tables that this test does not write; only
    // the worker list is needed.
    Mgr()->data = std::make_shared<PlayerData>();
    auto& workers = Mgr()->GetAllWorkerSave(-1);
    // Worker 6 goes in before worker 4, so insertion order and id order disagree. Both have room 1
    // in chapter 1, and the later match overwrites the earlier one, leaving 4.
    for (int id : {6, 4}) {
        auto w = std::make_shared<WorkerSave>();
        w->id = id;
        DictSet(workers, id, w);
    }
    ClassRoomSave room;
    room.id = 1;
    room.InitWorker(1);
    EXPECT_EQ(room.shopMgrId, 4) << "enumerated last";
    // A value that no worker has, so any write by the next call would show.
    room.shopMgrId = 99;
    room.InitWorker(3);
    EXPECT_EQ(room.shopMgrId, 99) << "another chapter changes nothing";
    room.id = 2;
    // Chapter 2 is matched against roomId2: worker 6 has room 2 there and worker 4 has room 3, so
    // only 6 fits.
    room.InitWorker(2);
    EXPECT_EQ(room.shopMgrId, 6);
}
