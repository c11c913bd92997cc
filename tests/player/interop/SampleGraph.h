/*
 * Builds a complete player save in memory from fixed values, with new objects at each call so that
 * one caller's changes never reach another's graph. SampleGraph makes the root and calls Mall for
 * each chapter, which calls Room and Ad; Worker fills the worker records, and T turns small second
 * counts into dates. The helpers mix their argument into some fields and leave some parts unset
 * for one of the ids, so filled and unfilled records occur in the same save. The interop tests
 * compare serialised bytes, so a value, date kind or dictionary order changed here must change in
 * the C# builder too.
 */
#pragma once
// The sample player graph that the C# peer (fixtures/PlayerGraph.cs, Sample()) builds with the
// same values: every saved record, filled. Shared by the interop tests and the save benchmark.
#include <memory>
#include <string>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/DateTime.h"
#include "player/PlayerData.h"

namespace player_sample {

using namespace Vantor;

// A date is a fixed base plus whole seconds, at 10,000,000 ticks of 100 ns each: T(5000, kLocal)
// has 630000050000000000 ticks. No clock is read, so the bytes are the same on every run. Giving
// fields different second counts makes two swapped dates show up in a comparison.
inline engine::DateTime T(long long seconds, engine::DateTimeKind kind) {
    return engine::DateTime::FromTicks(630000000000000000LL + seconds * 10000000LL, kind);
}
// The kind is saved along with the ticks, so it must match the C# side as well. LastWishTime in
// Mall is the one date in the graph that uses Utc instead.
inline constexpr auto kLocal = engine::DateTimeKind::Local;

// The fractions here and in the other builders are multiples of a quarter, which binary floating
// point holds exactly, so both languages get the same bits from the same literal.
inline std::shared_ptr<ClassRoomSave> Room(int id) {
    auto r = std::make_shared<ClassRoomSave>();
    r->id = id;
    r->roomLevel = 10 + id;
    r->shopMgrId = 3;
    r->cashierLv = {1, 2};
    r->salesLv = {4};
    // Thirty digits, far past 64 bits, so the number has to be parsed from text and saved as a big
    // integer.
    r->upRoomGold = engine::BigInteger::Parse("123456789012345678901234567890");
    r->curRoomEarning = 77;
    r->storllTime = 2.5f;
    r->cashierTime = {1.25f, 0.5f};
    r->salesTime = {3, 0, 0, 0, 0};
    r->salesCD = {0.75f, 0, 0, 0, 0};
    r->salesMul = {1.5f, 0, 0, 0, 0};
    r->UpTime1Gold = 0;
    r->UpTime2Gold = -1;
    r->cahierGold = 450;
    r->customersNum = 6;
    r->customersLv = 2;
    r->CurTimeLv = 3;
    r->upTimeGold = 2853;
    r->CurTime = 7.75f;
    // Room 1 has the list and room 2 leaves it unset; the interop test reads classRoomSave[1] of
    // chapter 1, which is room 2, and expects nullopt there.
    if (id == 1) r->upTimeAddStar = std::vector<bool>{true, false};
    r->successRate = 87.5f;
    r->succNum = 0;
    return r;
}

// The enum's number goes into surplusConsumersCount and StartTime as well as touchAdType, so
// records stored under the wrong key differ in three fields.
inline std::shared_ptr<TouchAdSave> Ad(TouchAdType t) {
    auto a = std::make_shared<TouchAdSave>();
    a->touchTime = 1;
    a->nextTouchTime = 2.5f;
    a->curTime = 3;
    a->overTime = 4;
    a->touchAdType = t;
    a->touchAdState = TouchAdState::inProgress;
    a->surplusConsumersCount = static_cast<int>(t);
    a->upSpeedDownTime = -1;
    a->OverDownTime = 12.25f;
    a->StartTime = T(100 + static_cast<int>(t), kLocal);
    a->OverTime = 0;
    // Nine billion does not fit in 32 bits, so a reader or writer that narrows this field is
    // caught.
    a->RevenuePerMin = 9000000000LL;
    a->RevenuePer = -1;
    a->isPause = true;
    a->AddRevenue_f = 0.5f;
    a->frist = false;
    a->frist_use = true;
    return a;
}

// Worker 1 is new and has no room map assigned; worker 2 is not new and has one. Both have the
// same 8.25 skill effect, which the interop test reads from the first dictionary entry, worker 2.
inline std::shared_ptr<WorkerSave> Worker(int id) {
    auto w = std::make_shared<WorkerSave>();
    w->id = id;
    w->lv = 12;
    w->maxLv = 25;
    w->stageLv = 2;
    w->clipCount = 5;
    if (id == 2) w->_classRoomId = Dict<int32_t, int32_t>{{1, 4}, {2, 0}};
    w->skillLv = {2, 1, 0, 0};
    w->_Skill1Effect = 8.25f;
    w->gradeIndex = 1;
    w->upNeedBook = 3000;
    w->SalesTime = 1;
    w->SalesCD = 2;
    w->SalesCob = 1.5f;
    w->cashierTime = 4;
    w->cashierTimeCd = 0.25f;
    w->workCD = 6;
    w->isNew = id == 1;
    w->valueNum = {10, 20, 30, 40};
    w->valueFac = {1.5f, 2};
    return w;
}

// Everything above the early return goes into both malls; the rest is for mall 1 only. A field
// added above that line therefore appears twice in the save.
inline std::shared_ptr<ChapterData> Mall(int id) {
    auto m = std::make_shared<ChapterData>();
    m->mallStar = 40 + id;
    m->eventRend_Star = 4;
    // The sum keeps the amount negative and beyond 64 bits while making it differ by mall: id 1
    // gives -98765432109876543209, which the interop test expects by value, and id 2 gives ...208.
    m->gold = engine::BigInteger::Parse("-98765432109876543210") + engine::BigInteger(id);
    m->goldKey = 12345;
    m->cardDataMsg = std::make_shared<CardDataMsg>();
    m->cardDataMsg->receiveProg = {true, false, false, true};
    m->classRoomSave = {Room(1)};
    m->OfflineSave = std::make_shared<OfflineRevenueSave>();
    m->OfflineSave->LastOfflineTime = T(5000, kLocal);
    m->LastWishTime = T(6000, engine::DateTimeKind::Utc);
    // Assigning to a shared_ptr yields the pointer itself, so dereferencing the assignment gives a
    // reference to the new record. The reference stays valid because m owns the record; the same
    // form is used for the other records below.
    auto& s = *(m->specialEventSave = std::make_shared<SpecialEventSave>());
    s.specNextTime = 1;
    s.passTime = 2;
    s.nextTime = 3;
    s.waitNextTime = 4;
    s.leftTime = 5.5f;
    s.eventState = EventState::ES_SettlementIng;
    s.eventType = SpecialEventType::ST_Event1;
    s.eventIndex = 1;
    s.DisposeDownTime = 30.5f;
    s.waitDisposeTime = 1;
    s.startDownTime = 2;
    s.RewardRand = -1;
    s.frist = {false, true};
    s.specIndex = 1;
    s.gameTime = 123456789012LL;
    m->CustomerFlowLv = std::make_shared<CustomerFlowSave>();
    m->CustomerFlowLv->lv = 3;
    m->CustomerFlowLv->curAddSpeedId = -1;
    m->CustomerFlowLv->downTime = 0.5f;
    m->taskSave = std::make_shared<TaskDataSave>();
    m->taskSave->id = 7;
    m->taskSave->completionNum = 99;
    m->taskSave->taskTime = 1.5f;
    m->VIP_lv = 1;
    // Mall 2 stops here with one room and with the cards, canteen, toilet, parking and the rest as
    // the constructor left them, which covers saves where those parts are not filled.
    if (id != 1) return m;

    auto card = [](int cid, bool award) {
        auto c = std::make_shared<CardData>(cid);
        c->award = award;
        return c;
    };
    // The map key repeats the card's own id, so the two must be changed together. 1011 comes
    // before 1001 to show that entries are kept in insertion order and not sorted.
    m->CardDataDic = {{1011, card(1011, true)}, {1001, card(1001, false)}};
    m->classRoomSave.push_back(Room(2));
    auto& c = *(m->canteenSave = std::make_shared<CanteenSave>());
    c.Level = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    c.cashierLv = {1};
    c.salesLv = {1, 1};
    c.cashierTime = {1, 0};
    c.salesTime = {2.5f, 0};
    c.curRoomEarning = 30;
    c.CurSitCount = 4;
    c.TimeLevel = 2;
    c.storllTime = 9.5f;
    c.UpTimeGold = 700;
    m->unlockBackup = std::vector<int32_t>{3, 5};
    auto& t = *(m->toiletSave = std::make_shared<ToiletSave>());
    t.id = 1;
    t.Level = {1, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    t.cashierLv = {2};
    t.SalesTime = {4, 0};
    t.TimeLevel = 1;
    t.curTime = 6;
    t.UpTimeGold = 800;
    t.CurSitCount = 2;
    t.curRoomEarning = 25;
    auto& v = *(m->VendingMachineSave = std::make_shared<VendingMachineSave>());
    v.ShopIncome = 15;
    v.Level = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    v.incomeDownTime = 0.25f;
    v.ShopSavedIncome = 0;
    // Order matters here: the interop test looks up the bus record by position, at(2), so T_Bus
    // has to stay third.
    m->touchAdSave = Dict<TouchAdType, std::shared_ptr<TouchAdSave>>{{TouchAdType::T_SpeedUp, Ad(TouchAdType::T_SpeedUp)},
                                                                     {TouchAdType::T_Investor, Ad(TouchAdType::T_Investor)},
                                                                     {TouchAdType::T_Bus, Ad(TouchAdType::T_Bus)}};
    auto& k = *(m->parkingSave = std::make_shared<ParkingSave>());
    k.Lv1F = 2;
    k.parkingSpacNum_1F = 6;
    k.parkingSpacNum_2F = 8;
    k.adsLv = 1;
    k.ganZiCD = 3.5f;
    auto review = std::make_shared<EvaluationSave>();
    review->id = 1;
    review->ContentIndex = 2;
    review->roleId = 3;
    review->goodReview = true;
    review->roomId = 4;
    m->EvaluationSaveList.push_back(review);
    auto monster = std::make_shared<SceneMonsterEvent>();
    monster->eventState = EventState_Monster::ES_Show;
    monster->monsterID = 2;
    monster->RewardType = 1;
    monster->Reward_new = 5000;
    monster->posIndex = 1;
    monster->cambatCapacity = 300;
    monster->isShow = true;
    monster->count = 2;
    monster->isFirst = true;
    monster->startDownTime = 45.5f;
    m->monsterEventList.push_back(monster);
    return m;
}

// The same graph as PlayerGraph.Sample() in the C# peer.
inline std::shared_ptr<PlayerData> SampleGraph() {
    auto p = std::make_shared<PlayerData>();
    auto& mr = *(p->moduleRequest = std::make_shared<ModuleRequest>());
    // The migration test expects this text in the log line about differing versions, and another
    // test compares it by value, so it cannot change here alone.
    mr.gameVersion = "1.1.8";
    mr.forceClearData = false;
    mr.loadFromCloud = true;
    mr.curChapterID = 2;
    mr.isNewUser = false;
    mr.countryState = 1;
    p->playerGameLanguageID = 3;
    p->curChapter = 2;
    // Chapter 2 is inserted first, and the test expects it at position 0. Chapter(1) still finds
    // the other mall, so lookup goes by key and not by position.
    p->chapterData = Dict<int32_t, std::shared_ptr<ChapterData>>{{2, Mall(2)}, {1, Mall(1)}};
    p->Jewel = 1234567890123LL;
    p->jewelKey = 424242;
    // Ten to the thirtieth, computed and not parsed, so the result must serialise to the same
    // bytes as the number the C# side holds.
    p->book = engine::BigInteger::Pow(engine::BigInteger(10), 30);
    p->workerAdvExp = 17;
    p->fountainSave = std::make_shared<FountainSave>();
    p->fountainSave->roomState = RoomState::_waitUnlock;
    p->fountainSave->level = 1;
    auto& lottery = *(p->lotterySave = std::make_shared<LotterySave>());
    lottery.LotteryCount = 3;
    lottery.LotteryTime = T(7000, kLocal);
    lottery.LotteryHasRewardList = {2, 6};
    p->techSkillSave = std::make_shared<TechSkillSave>();
    p->techSkillSave->skillList = {{3, 1}, {0, 2}, {9, 5}};
    p->DialogueDisplay = true;
    p->GoogleEvaluate = true;
    p->PenQuanDataTime = T(1, kLocal);
    p->DailyGiftPack = T(2, kLocal);
    p->DailyGiftPack_adsNum = 1;
    p->gameSettingSave = std::make_shared<GameSetting>();
    p->gameSettingSave->isEffectOn = true;
    auto& store = *(p->storeDataSave = std::make_shared<StoreDataSave>());
    store.buyAdsFree_week = true;
    store.buyAdsFree_weekTime = T(3, kLocal);
    store.buyAdministrator = true;
    store.gift = {false, true, false};
    store.jewel_Frist = {false, false, true, false, false};
    store.DoubleIncomeTime = T(4, kLocal);
    store.DoubleIncome_Count = 2;
    store.DoubleIncome_DownTime = 600.5f;
    store.maxTime = 3600;
    p->workerSaveDic = Dict<int32_t, std::shared_ptr<WorkerSave>>{{2, Worker(2)}, {1, Worker(1)}};
    p->tempWorkerId_OpenBox = {{5, 1}, {0, 30}};
    // The keys 108, 106, 107 are neither ascending nor descending, so sorting them either way
    // would change the bytes.
    p->gameGuideRate = Dict<int32_t, bool>{{108, false}, {106, true}, {107, false}};
    p->CurGameGuide = 5;
    p->playAdsNum = {1, 2, 31, 4};
    p->playGameDay = T(8, kLocal);
    p->playGameTime = 3600;
    auto& review = *(p->playerInappReviewData = std::make_shared<PlayerInappReviewData>());
    review.playerGameTime = 1800.5f;
    review.cancleTime = 1;
    review.isCancle = true;
    p->openBoxNum = {1, 0, 2};
    p->openBox1FeeTime = T(9, kLocal);
    auto& battle = *(p->battleData = std::make_shared<BattleData>());
    battle.battleMap = 1;
    battle.battleLevel = 7;
    // Five slots, of which only the second, index 1, is in use and holds manager 2. The others are
    // still real objects with mgrID 0, not null pointers.
    for (int i = 0; i < 5; ++i) {
        auto slot = std::make_shared<BattleMgrData>();
        slot->mgrID = i == 1 ? 2 : 0;
        slot->used = i == 1;
        battle.mgrList.push_back(slot);
    }
    battle.isTime2 = true;
    battle.battleOfflineDate = T(10, kLocal);
    battle.battleOfflineTime = 120.5f;
    battle.battleSystemOpen = true;
    battle.joinCount = 3;
    battle.battleCountTime = 1500;
    // The amount is passed as text because 5000000000000000000000 is too large for any 64-bit
    // literal.
    auto robot = [](const char* floos, int name) {
        auto r = std::make_shared<RankingRobotData>();
        r->floos = engine::BigInteger::Parse(floos);
        r->nameIndex = name;
        return r;
    };
    p->robotList = {robot("5000000000000000000000", 3), robot("40", -1)};
    auto& ranking = *(p->rankingSave = std::make_shared<RankingSave>());
    ranking.RecRankingTime = T(11, kLocal);
    ranking.isCanReceive = true;
    ranking.getRewardTime = T(12, kLocal);
    ranking.curRanking = 37;
    ranking.boxAward_4 = 1;
    ranking.boxAward_6 = 2;
    // Four characters but twelve bytes in UTF-8, so a string length counted in characters instead
    // of bytes would break the save.
    p->MagicSchoolName = std::string("星光商场");
    p->makeFullTime = T(13, kLocal);
    p->makeFullCount = 2;
    p->latestSeenTime = T(14, kLocal);
    return p;
}

}  // namespace player_sample
