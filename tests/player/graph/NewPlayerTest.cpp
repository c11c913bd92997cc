// A new player's exact state and the save written from it, read back field by field.
#include "engine/Log.h"
#include "player/DiffGameVersion.h"
#include "tables/AllTables.h"
#include "tests/player/PlayerTestEnv.h"

using namespace Vantor;
using player_test::PlayerTest;

TEST_F(PlayerTest, NewPlayerHasOneMallOneRoomEmptyStaffAndNoRanking) {
    // Must exist before NewPlayer, because the language line checked further down is logged while
    // the player is being initialised.
    engine::LogCapture log;
    PlayerData& p = NewPlayer();
    const engine::DateTime now = player_test::FixedNow();

    ASSERT_TRUE(p.chapterData);
    ASSERT_EQ(p.chapterData->size(), 1u);
    auto mall = p.Chapter(1);
    ASSERT_TRUE(mall);
    ASSERT_EQ(mall->classRoomSave.size(), 1u);
    EXPECT_EQ(mall->classRoomSave[0]->id, 1);
    ASSERT_TRUE(p.workerSaveDic) << "the first room's staff lookup creates the staff list";
    EXPECT_TRUE(p.workerSaveDic->empty());
    // Null here means not created yet, which differs from an empty record: the ranking and the
    // guide flags appear on first use.
    EXPECT_FALSE(p.rankingSave);
    EXPECT_FALSE(p.gameGuideRate);
    EXPECT_EQ(Mgr()->GetJewel(), 0);
    // The balance is stored masked, so a key exists even when the amount is 0. Read the amount
    // through GetJewel, not from the raw field.
    EXPECT_NE(p.jewelKey, 0);

    // Player-wide values.
    ASSERT_TRUE(p.moduleRequest);
    EXPECT_EQ(p.moduleRequest->gameVersion, engine::Application::Version());
    EXPECT_EQ(p.moduleRequest->curChapterID, 1);
    EXPECT_TRUE(p.moduleRequest->isNewUser);
    EXPECT_EQ(p.curChapter, 1);
    EXPECT_EQ(p.playerGameLanguageID, 1);
    EXPECT_TRUE(log.Contains("当前语言:  1  :中国"));
    EXPECT_TRUE(p.DialogueDisplay);
    EXPECT_FALSE(p.GoogleEvaluate);
    EXPECT_EQ(p.book, engine::BigInteger(0));
    EXPECT_EQ(p.CurGameGuide, 0);
    EXPECT_EQ(p.playAdsNum, std::vector<int32_t>(4, 0));
    EXPECT_EQ(p.openBoxNum, std::vector<int32_t>(3, 0));
    EXPECT_EQ(p.playGameDay, now);
    EXPECT_EQ(p.PenQuanDataTime, now);
    // This stamp, openBox1FeeTime and makeFullTime start exactly one day before the clock, whereas
    // openBox1NextTime keeps the default date.
    EXPECT_EQ(p.DailyGiftPack, now.AddDays(-1));
    EXPECT_EQ(p.openBox1FeeTime, now.AddDays(-1));
    EXPECT_EQ(p.openBox1NextTime, engine::DateTime());
    EXPECT_EQ(p.makeFullTime, now.AddDays(-1));
    EXPECT_EQ(p.MagicSchoolName, std::optional<std::string>(""));
    EXPECT_TRUE(p.robotList.empty());
    EXPECT_TRUE(p.tempWorkerId_OpenBox.empty());
    ASSERT_TRUE(p.gameSettingSave);
    EXPECT_TRUE(p.gameSettingSave->isMusicOn && p.gameSettingSave->isEffectOn);
    ASSERT_TRUE(p.lotterySave);
    EXPECT_EQ(p.lotterySave->LotteryCount, Const_DataGetter::Data().LotteryMaxTimesEvery);
    ASSERT_TRUE(p.storeDataSave);
    // The gift list is sized from the gift pack table, so adding a row there changes a new
    // player's save.
    EXPECT_EQ(p.storeDataSave->gift.size(), static_cast<size_t>(GiftPack_DataGetter::GetArrayLenth()));
    EXPECT_EQ(p.storeDataSave->jewel_Frist.size(), 5u);
    EXPECT_TRUE(p.storeDataSave->DoubleIncome_first);
    ASSERT_TRUE(p.fountainSave);
    EXPECT_EQ(p.fountainSave->level, 1);
    ASSERT_TRUE(p.playerInappReviewData);
    ASSERT_TRUE(p.battleData);
    EXPECT_EQ(p.battleData->battleMap, 1);
    EXPECT_EQ(p.battleData->battleLevel, 1);
    EXPECT_EQ(p.battleData->mgrList.size(), 5u);
    EXPECT_EQ(p.battleData->joinCount, 5);
    EXPECT_EQ(p.battleData->battleCountTime, Const_DataGetter::Data().AddBattleCount * 300);

    // The mall: starting fund and stars, first room's values from the tables.
    const auto& map = ChapterMap_DataGetter::GetDataByID(1);
    const auto& basic = StoreAreaBasic_DataGetter::GetDataByID(1);
    EXPECT_EQ(Mgr()->GetCurGold(1), map.InitialFund);
    EXPECT_NE(mall->goldKey, 0);
    // The total has three parts: the chapter's starting stars, the stars for opening the first
    // shop and those for unlocking its first seat. Creating the first room therefore has to add to
    // the mall's stars, not just fill in the room.
    EXPECT_EQ(mall->mallStar, map.StartingAcademyStar + basic.OpenStoreLevel + basic.UnlockSeatLevel);
    EXPECT_EQ(mall->VIP_lv, 1);
    ASSERT_TRUE(mall->taskSave);
    EXPECT_EQ(mall->taskSave->id, 1);
    ASSERT_TRUE(mall->OfflineSave);
    EXPECT_EQ(mall->OfflineSave->LastOfflineTime, now);
    ASSERT_TRUE(mall->specialEventSave);
    EXPECT_EQ(mall->specialEventSave->eventState, EventState::ES_Over);
    EXPECT_EQ(mall->specialEventSave->RewardRand, engine::BigInteger(-1));
    EXPECT_EQ(mall->specialEventSave->frist, (std::vector<bool>{true, true}));
    ASSERT_TRUE(mall->CustomerFlowLv);
    EXPECT_EQ(mall->CustomerFlowLv->lv, 1);
    EXPECT_EQ(mall->CustomerFlowLv->curAddSpeedId, -1);
    // One check covers four pointers, so a failure says that some optional record was created too
    // early but not which one.
    EXPECT_FALSE(mall->canteenSave || mall->toiletSave || mall->VendingMachineSave || mall->parkingSave);
    EXPECT_FALSE(mall->touchAdSave || mall->unlockBackup);

    const ClassRoomSave& room = *mall->classRoomSave[0];
    const auto& shopping = ShoppingTime_DataGetter::GetDataByID(1);
    EXPECT_EQ(room.roomLevel, 1);
    EXPECT_EQ(room.cashierLv, std::vector<int32_t>{1});
    EXPECT_EQ(room.salesLv, std::vector<int32_t>{1});
    EXPECT_EQ(room.cashierTime.size(), 2u);
    EXPECT_EQ(room.salesTime.size(), 5u);
    EXPECT_EQ(room.curRoomEarning, basic.InitialPrice);
    EXPECT_EQ(room.upRoomGold, basic.UpgradeFee);
    // The table value is narrowed to float before the exact comparison, so both sides carry the
    // same rounding.
    EXPECT_EQ(room.successRate, static_cast<float>(StoreAreaStage_DataGetter::GetDataBySameID(1, 0).DealRate));
    EXPECT_EQ(room.customersNum, ShelfUnlock_DataGetter::GetDataBySameID(1, 0).VisitorCapacity);
    EXPECT_EQ(room.CurTime, shopping.ShoppingTime);
    // 101 + (1 x 1001) x trunc(2.75 x 1000) / 1000 = 101 + 2752
    EXPECT_EQ(room.upTimeGold, engine::BigInteger(2853));
    // Stays 0 because the staff list is empty; InitWorker sets it once a worker belongs to this
    // room.
    EXPECT_EQ(room.shopMgrId, 0);
    EXPECT_FALSE(room.upTimeAddStar);
}

// The comparison is strict, so a running version equal to kStep5 fails too. Raising that threshold
// means raising the application version as well.
TEST_F(PlayerTest, RunningVersionLiesAboveEveryRepairThreshold) {
    EXPECT_GT(DiffGameVersion::GetVersionCode(engine::Application::Version()), DiffGameVersion::kStep5);
}

// The check has three stages: the file must equal the live player's serialised bytes, decoding and
// encoding it again must give the same bytes, and selected values are then compared one by one to
// give readable failures.
TEST_F(PlayerTest, SaveWrittenAndReadBackKeepsEveryField) {
    PlayerData& p = NewPlayer();
    auto mall = p.Chapter(1);
    // Fill the optional parts of the graph so that every record kind is in the file.
    Mgr()->SetJewel(1234, false);
    // The amount is added to the balance and lies far outside the 64-bit range, so the save has to
    // carry both the sign and the full length of a BigInteger. The starting fund is still
    // included, which is why the later check compares with GetCurGold rather than with this
    // number.
    Mgr()->SetGold(engine::BigInteger::Parse("-5000000000000000000000"), false, 1);
    // The results of this call and the next are ignored on purpose: the getters create the missing
    // records.
    Mgr()->GetParkingSave(1);
    Mgr()->GetTouchAdSave(1);
    Mgr()->GetBackupUnlockID().push_back(3);
    // Called for its side effect: the first guide check creates the list of guide flags.
    Mgr()->CheckGuideRate(GuideStep::theif);
    mall->canteenSave = std::make_shared<CanteenSave>(1);
    mall->toiletSave = std::make_shared<ToiletSave>(0);
    mall->VendingMachineSave = std::make_shared<VendingMachineSave>(0);
    mall->monsterEventList.push_back(std::make_shared<SceneMonsterEvent>());
    mall->EvaluationSaveList.push_back(std::make_shared<EvaluationSave>(1, 2, 3, 4));
    DictSet(mall->CardDataDic, 9, std::make_shared<CardData>(9));
    mall->classRoomSave[0]->upTimeAddStar = std::vector<bool>{true, false, true};
    auto& workers = Mgr()->GetAllWorkerSave(-1);
    DictSet(workers, 2, std::make_shared<WorkerSave>(2, 4, 1));
    DictSet(workers, 1, std::make_shared<WorkerSave>(1, 0, 3));  // insertion order 2, 1 must survive
    // The call fills _classRoomId of the first entry, worker 2, and the reloaded copy is expected
    // to hold exactly one room entry.
    workers[0].second->classRoomId();
    // The keys are deliberately out of order, 3 before 0, so a reader that sorted them would fail
    // the comparison below.
    p.techSkillSave->skillList = {{3, 1}, {0, 2}};
    p.robotList.push_back(std::make_shared<RankingRobotData>(0));
    p.rankingSave = std::make_shared<RankingSave>(0);
    p.rankingSave->boxAward_5 = 2;
    p.battleData->mgrList[2]->mgrID = 7;
    // A second mall makes sure the chapter dictionary is written with more than one entry.
    p.AddChapter(2);

    Mgr()->SaveData();
    // The save may still be on its way to disk when SaveData returns; reading before this wait
    // could find no file or only part of one.
    BinarySerializHelp::WaitForPendingWrites();
    const auto written = ReadBytes(MainPath());
    ASSERT_FALSE(written.empty());
    // This serialises the live player again, so nothing may change p between SaveData and here.
    EXPECT_EQ(written, engine::serial::Serialize(p));

    auto back = engine::serial::Deserialize<PlayerData>(written);
    ASSERT_TRUE(back.Ok()) << back.error;
    // Every field is written, so identical re-serialisation means identical values.
    EXPECT_EQ(engine::serial::Serialize(*back.value), written);

    const PlayerData& q = *back.value;
    EXPECT_EQ(q.PlainJewel(), 1234);
    // PlainGold unmasks the reloaded amount with the reloaded key, so a match shows that both
    // fields survived together.
    EXPECT_EQ(q.Chapter(1)->PlainGold(), Mgr()->GetCurGold(1));
    ASSERT_TRUE(q.workerSaveDic);
    ASSERT_EQ(q.workerSaveDic->size(), 2u);
    // Position matters here, not just presence: worker 2 was inserted first and has to come back
    // first.
    EXPECT_EQ((*q.workerSaveDic)[0].first, 2);
    EXPECT_EQ((*q.workerSaveDic)[1].first, 1);
    EXPECT_EQ((*q.workerSaveDic)[0].second->clipCount, 4);
    ASSERT_TRUE((*q.workerSaveDic)[0].second->_classRoomId);
    EXPECT_EQ((*q.workerSaveDic)[0].second->_classRoomId->size(), 1u);
    EXPECT_EQ(q.techSkillSave->skillList, (Dict<int32_t, int32_t>{{3, 1}, {0, 2}}));
    ASSERT_TRUE(q.Chapter(1)->touchAdSave);
    EXPECT_EQ(q.Chapter(1)->touchAdSave->size(), 3u);
    EXPECT_EQ(q.Chapter(1)->classRoomSave[0]->upTimeAddStar, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(q.Chapter(1)->unlockBackup, std::optional<std::vector<int32_t>>(std::vector<int32_t>{3}));
    EXPECT_EQ(q.rankingSave->boxAward_5, 2);
    EXPECT_EQ(q.battleData->mgrList[2]->mgrID, 7);
    EXPECT_EQ(q.chapterData->size(), 2u);
    EXPECT_EQ(q.moduleRequest->gameVersion, engine::Application::Version());
}

TEST_F(PlayerTest, FieldsMissingFromAnOlderFileReadAsZeroAndAreCreatedOnUse) {
    // An old graph: only a few records, no staff, no guide flags, no parking.
    PlayerData old;
    old.moduleRequest = std::make_shared<ModuleRequest>(0);
    old.chapterData = Dict<int32_t, std::shared_ptr<ChapterData>>{};
    auto mall = std::make_shared<ChapterData>();
    // A default room holds none of the values that a new player's room takes from the tables, as
    // in a sparse save.
    mall->classRoomSave.push_back(std::make_shared<ClassRoomSave>());
    DictSet(*old.chapterData, 1, mall);
    auto back = engine::serial::Deserialize<PlayerData>(engine::serial::Serialize(old));
    ASSERT_TRUE(back.Ok()) << back.error;
    // Puts the decoded graph straight into the gateway, without Init or the normal load, so that
    // nothing fills the gaps before the getters are tried.
    Mgr()->data = back.value;

    // The order of these three checks matters: the pointer is null, the getter then creates an
    // empty list, and only afterwards is the pointer set. Calling the getter first would hide the
    // missing field.
    EXPECT_FALSE(Mgr()->data->workerSaveDic);
    EXPECT_TRUE(Mgr()->GetAllWorkerSave(-1).empty());
    EXPECT_TRUE(Mgr()->data->workerSaveDic);
    // The stored step is 0; the getter returns the first step and also writes it back, which is
    // why CurGameGuide is 1 afterwards.
    EXPECT_EQ(Mgr()->GetCurGuideRate(), GuideStep::FirstSigninGame);
    EXPECT_EQ(Mgr()->data->CurGameGuide, 1);
    // The save has no flags, so this call creates all nine of them and reports the requested one
    // as still open.
    EXPECT_FALSE(Mgr()->CheckGuideRate(GuideStep::unlockRanking));
    EXPECT_EQ(Mgr()->data->gameGuideRate->size(), 9u);
    EXPECT_FALSE(Mgr()->GetRankingSave() == nullptr);
    EXPECT_EQ(Mgr()->GetTouchAdSave(-1).size(), 3u);
}
