/*
 * Fills new player records with their starting values and describes their fields to the
 * serializer. The larger constructors read the tables, and some the clock, so both must be ready
 * before a record is made. A WorkerSave begins at level 1 and stage 1; PlayerDataMgr then raises
 * it in place, and its methods rely on the starting values set here. Each Describe builds its
 * descriptor on the first call and returns that same object afterwards.
 */
#include "player/PlayerRecords.h"

#include <cfenv>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveMath.h"
#include "tables/AllTables.h"

namespace Vantor {

using engine::serial::ArrayField;
using engine::serial::Field;

// ---- WorkerSave ----------------------------------------------------------------------------

static int FirstSkillLevel(const std::vector<float>& effect) {
    // A level is taken only from a list of two or more entries, and its fraction is dropped: {1,
    // 0.2} gives 1, while {1} and an empty list give 0.
    return effect.size() >= 2 ? static_cast<int>(effect[0]) : 0;
}

// _count is the number of spare clips, not of workers; AddWorker has already taken off the one
// that became this record.
WorkerSave::WorkerSave(int _id, int _count, int _grade) {
    const auto& row = Worker_DataGetter::GetDataByID(_id);
    const auto& first = WorkerLevel_DataGetter::GetDataBySameID(_id, 0);
    id = _id;
    lv = 1;
    maxLv = row.advNeedLv;
    stageLv = 1;
    clipCount = _count;
    _classRoomId = Dict<int32_t, int32_t>{};
    // The first entry equals the stage, a rule AdvanceWorker keeps by copying stageLv into it.
    skillLv = {1, FirstSkillLevel(first.Skill2Effect), FirstSkillLevel(first.Skill3Effect), FirstSkillLevel(first.Skill4Effect)};
    // The first stage's addition is included from level 1; UpWorker adds a further one for each
    // level gained.
    _Skill1Effect = row.Skill1Effect + first.Skill1UpAdd;
    gradeIndex = _grade;
    const auto& up = WorkerUpLv_DataGetter::GetDataByIndex(lv - 1);
    // Ids count from 1 and columns from 0. An id without a column is logged and needs 0 books,
    // instead of reading past the row.
    if (id >= 1 && static_cast<size_t>(id - 1) < up.upBaseCount.size()) {
        upNeedBook = up.upBaseCount[static_cast<size_t>(id - 1)];
    } else {
        engine::Log::Error("WorkerUpLv 中没有员工 " + std::to_string(id) + " 的升级手册数");
        upNeedBook = 0;
    }
    SalesTime = first.SalesTime;
    SalesCD = first.SalesCD;
    SalesCob = first.SalesCob;
    cashierTime = first.cashierAllTime;
    cashierTimeCd = first.cashierTimeCd;
    workCD = first.workCD;
    isNew = true;
    // There are four attributes whatever the table holds: with three base values the last stays 0.
    // GetWorkerAllValue sums these four places.
    valueNum.assign(4, 0);
    for (size_t i = 0; i < 4 && i < row.valueBase.size(); ++i) valueNum[i] = row.valueBase[i];
    valueFac = first.valueFac;
}

// Applies the current stage's factor to the stored sum at each call. The sum itself stays
// unrounded, so rounding errors do not build up from level to level.
float WorkerSave::Skill1Effect() const {
    const float pro = WorkerLevel_DataGetter::GetDataBySameID(id, stageLv - 1).Skill1Pro;
    const float product = _Skill1Effect * pro;
    // Two decimals, ties to even (the default rounding mode of nearbyint).
    const double scaled = static_cast<double>(product) * 100.0;
    // With a product of 0.125, 12.5 goes to the even 12 and gives 0.12, while 0.375 gives 37.5,
    // then 38 and 0.38.
    return static_cast<float>(std::nearbyint(scaled) / 100.0);
}

// Gives the worker's room in the current mall, or in mall 1 while no player data is loaded; 0
// means no room. It is more than a getter: a missing map or entry is created, so the record can
// change on reading.
int WorkerSave::classRoomId() {
    if (!_classRoomId) _classRoomId = Dict<int32_t, int32_t>{};
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    const int chapter = mgr->data ? mgr->data->curChapter : 1;
    if (int* room = DictFind(*_classRoomId, chapter)) return *room;
    DictSet(*_classRoomId, chapter, 0);
    return 0;
}

const engine::serial::ClassDesc<WorkerSave>& WorkerSave::Describe() {
    using C = WorkerSave;
    // The strings are given apart from the member names, so a member can be renamed in C++ while
    // its string stays. A new member is unknown to the serializer until it is listed here.
    static const engine::serial::ClassDesc<C> d("Vantor.WorkerSave", {
        Field("id", &C::id),
        Field("lv", &C::lv),
        Field("maxLv", &C::maxLv),
        Field("stageLv", &C::stageLv),
        Field("clipCount", &C::clipCount),
        Field("_classRoomId", &C::_classRoomId),
        ArrayField("skillLv", &C::skillLv),
        Field("_Skill1Effect", &C::_Skill1Effect),
        Field("gradeIndex", &C::gradeIndex),
        Field("upNeedBook", &C::upNeedBook),
        Field("SalesTime", &C::SalesTime),
        Field("SalesCD", &C::SalesCD),
        Field("SalesCob", &C::SalesCob),
        Field("cashierTime", &C::cashierTime),
        Field("cashierTimeCd", &C::cashierTimeCd),
        Field("workCD", &C::workCD),
        Field("isNew", &C::isNew),
        ArrayField("valueNum", &C::valueNum),
        ArrayField("valueFac", &C::valueFac),
    });
    return d;
}

// ---- small player records --------------------------------------------------------------------

const engine::serial::ClassDesc<FountainSave>& FountainSave::Describe() {
    using C = FountainSave;
    static const engine::serial::ClassDesc<C> d("Vantor.FountainSave", {
        Field("roomState", &C::roomState),
        Field("level", &C::level),
        Field("LastFountainTime", &C::LastFountainTime),
        Field("capaityJewel", &C::capaityJewel),
    });
    return d;
}

const engine::serial::ClassDesc<TechSkillSave>& TechSkillSave::Describe() {
    using C = TechSkillSave;
    static const engine::serial::ClassDesc<C> d("Vantor.TechSkillSave", {Field("skillList", &C::skillList)});
    return d;
}

// Belongs to the program as a whole, not to one record, and TechSkillSave describes only
// skillList, so these effects are not part of that record.
std::map<TechType, float> TechSkillEff::skillEffList;

// The argument is not used; GetStoreData passes 0.
StoreDataSave::StoreDataSave(int t) {
    (void)t;
    const engine::DateTime now = SaveMath::Now();
    buyAdsFree_weekTime = now;
    const int packs = GiftPack_DataGetter::GetArrayLenth();
    // One flag per gift pack in the table. A negative count would turn into a huge size when
    // converted, so it is treated as 0.
    gift.assign(static_cast<size_t>(packs > 0 ? packs : 0), false);
    jewel_Frist.assign(5, false);
    // Dated one day back, so a full day already appears to have passed for a new player.
    DoubleIncomeTime = now.AddDays(-1);
    DoubleIncome_Count = 0;
    DoubleIncome_first = true;
    DoubleIncome_DownTime = 0;
    isReceive = false;
    maxTime = 0;
}

const engine::serial::ClassDesc<StoreDataSave>& StoreDataSave::Describe() {
    using C = StoreDataSave;
    static const engine::serial::ClassDesc<C> d("Vantor.StoreDataSave", {
        Field("buyAdsFree", &C::buyAdsFree),
        Field("buyAdsFree_week", &C::buyAdsFree_week),
        Field("buyAdsFree_weekTime", &C::buyAdsFree_weekTime),
        Field("buyAdministrator", &C::buyAdministrator),
        ArrayField("gift", &C::gift),
        ArrayField("jewel_Frist", &C::jewel_Frist),
        Field("DoubleIncomeTime", &C::DoubleIncomeTime),
        Field("DoubleIncome_Count", &C::DoubleIncome_Count),
        Field("DoubleIncome_first", &C::DoubleIncome_first),
        Field("DoubleIncome_DownTime", &C::DoubleIncome_DownTime),
        Field("isReceive", &C::isReceive),
        Field("maxTime", &C::maxTime),
    });
    return d;
}

// The argument is ignored, and the -1 lasts only until Init sets the full number of charges.
LotterySave::LotterySave(int i) {
    (void)i;
    LotteryCount = -1;
    Init();
}

// Puts an existing record back to its starting state as well, including the time stamp.
void LotterySave::Init() {
    LotteryCount = Const_DataGetter::Data().LotteryMaxTimesEvery;
    LotteryTime = SaveMath::Now();
    LotteryHasRewardList.clear();
    isReceive = false;
}

const engine::serial::ClassDesc<LotterySave>& LotterySave::Describe() {
    using C = LotterySave;
    static const engine::serial::ClassDesc<C> d("Vantor.LotterySave", {
        Field("LotteryCount", &C::LotteryCount),
        Field("LotteryTime", &C::LotteryTime),
        Field("isReceive", &C::isReceive),
        Field("LotteryHasRewardList", &C::LotteryHasRewardList),
    });
    return d;
}

const engine::serial::ClassDesc<GameSetting>& GameSetting::Describe() {
    using C = GameSetting;
    static const engine::serial::ClassDesc<C> d("Vantor.GameSetting", {
        Field("isMusicOn", &C::isMusicOn),
        Field("isEffectOn", &C::isEffectOn),
    });
    return d;
}

// ---- RankingRobotData ------------------------------------------------------------------------

RankingRobotData::RankingRobotData(int e) {
    (void)e;
    nameIndex = -1;
    // A negative value means that no number has been drawn yet; the check at the end relies on it.
    floos = -1;
    const auto& row = Tower_RankingList_DataGetter::GetDataByIndex(0);
    std::vector<int64_t> sums;
    int64_t total = 0;
    for (int w : row.RandomByWeight) {
        // Weights become running totals, kept in 64 bits so that large ones cannot overflow: 50,
        // 30 and 20 give 50, 80 and 100.
        total += w;
        sums.push_back(total);
    }
    // The random call takes an int, so a larger total is cut to the greatest int.
    const int bound = total > 2147483647 ? 2147483647 : static_cast<int>(total);
    const int t = engine::Random::Range(0, bound);
    // Finds the first running total not below t. With totals 50, 80 and 100, t = 60 picks the
    // second band, whose limits are entries 1 and 2 of RobotRandFloos. Each band needs two
    // neighbouring limits, so that list must be one longer than the weights.
    for (size_t i = 0; i + 1 < row.RobotRandFloos.size() && i < sums.size(); ++i) {
        if (t <= sums[i]) {
            floos = SaveMath::Range_BigInt(row.RobotRandFloos[i], row.RobotRandFloos[i + 1]);
            break;
        }
    }
    // Reached when no band matched, for example with no weights or too few limits; the robot then
    // gets a number from a fixed range and the draw is logged.
    if (floos.Sign() < 0) {
        floos = engine::Random::Range(0, 50);
        engine::Log::Error("随机" + floos.ToString());
    }
}

const engine::serial::ClassDesc<RankingRobotData>& RankingRobotData::Describe() {
    using C = RankingRobotData;
    static const engine::serial::ClassDesc<C> d("Vantor.RankingRobotData", {
        Field("floos", &C::floos),
        Field("nameIndex", &C::nameIndex),
    });
    return d;
}

}  // namespace Vantor
