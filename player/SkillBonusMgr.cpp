/*
 * Works out what rooms earn, how long their steps take and how likely a sale is, by laying bonuses
 * over values kept in the save. The shop methods start from the room's base value, find its
 * manager through ManagerOf, and apply skill 1 with m.s1 and skills 2 to 4 with element 1 of their
 * effect arrays; the skill id decides which result a skill feeds. Some then apply a technology
 * bonus or the advert speed-up. The facility methods use no manager. A ManagerMemo held around a
 * run of calls spares repeated lookups.
 */
#include "player/SkillBonusMgr.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveMath.h"
#include "tables/AllTables.h"

namespace Vantor {

namespace {

// Float to int as the rules truncate: toward zero, saturating, NaN as 0.
int Trunc(float f) {
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(f)) return 0;
    if (f >= 2147483647.0f) return INT32_MAX;
    if (f <= -2147483648.0f) return INT32_MIN;
    return static_cast<int>(f);
}

// A missing element counts as 0, so a row with a short effect array adds no bonus instead of
// reading out of bounds.
float At(const std::vector<float>& v, size_t i) { return i < v.size() ? v[i] : 0.0f; }

// Skill k (2..4) of a stage row: its id and effect array.
int SkillId(const WorkerLevel_PropertyBase& row, int k) {
    return k == 2 ? row.Skill2ID : k == 3 ? row.Skill3ID : row.Skill4ID;
}
const std::vector<float>& SkillEffect(const WorkerLevel_PropertyBase& row, int k) {
    return k == 2 ? row.Skill2Effect : k == 3 ? row.Skill3Effect : row.Skill4Effect;
}
// Element k - 1 of the record's skill levels (0 when the array is short).
int SkillLv(const WorkerSave& save, int k) {
    const size_t i = static_cast<size_t>(k - 1);
    return i < save.skillLv.size() ? save.skillLv[i] : 0;
}

float Tech(TechType t) { return PlayerDataMgr::Inst()->GetSkillBonusCount(t); }

// The speed-up factor while the current mall's speed-up advert runs, else 1.
float SpeedUp(int chapter) {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    if (!mgr->CheckUpRevenue(chapter)) return 1.0f;
    // The table value is a percentage of the normal time: 50 gives 0.5, which halves the times
    // multiplied by it.
    return static_cast<float>(Const_DataGetter::Data().acceleration) * 0.01f;
}

// The manager's percentage reduction of browse and selling times (skill id 8).
int TimeReductionPoints(const SkillBonusMgr::Manager& m) {
    // Each effect is cut to whole points before it is added, so 7.9 and 5.5 give 12, not 13. For
    // skills 2 to 4, element 0 must be positive for element 1 to count.
    int p = m.row->Skill1ID == 8 ? Trunc(m.s1) : 0;
    for (int k = 2; k <= 4; ++k) {
        const auto& eff = SkillEffect(*m.row, k);
        if (SkillId(*m.row, k) == 8 && At(eff, 0) > 0) p += Trunc(At(eff, 1));
    }
    return p;
}

}  // namespace

namespace {
struct MemoEntry {
    const ClassRoomSave* room;
    SkillBonusMgr::Manager manager;
};
// Counts the live ManagerMemo guards, so nested guards share one memo and only the outermost
// clears it. Both variables are plain globals without locking, so guards and lookups belong on one
// thread.
int memoDepth = 0;
std::vector<MemoEntry> memo;
}  // namespace

SkillBonusMgr::ManagerMemo::ManagerMemo() {
    if (memoDepth++ == 0) memo.clear();
}
SkillBonusMgr::ManagerMemo::~ManagerMemo() {
    // The entries hold non-owning pointers into the save, so they must not outlive the outermost
    // guard.
    if (--memoDepth == 0) memo.clear();
}

static SkillBonusMgr::Manager LookUpManager(const ClassRoomSave& roomSave);

SkillBonusMgr::Manager SkillBonusMgr::ManagerOf(const ClassRoomSave& roomSave) {
    if (memoDepth == 0) return LookUpManager(roomSave);
    // Entries are matched by the room's address and keep the skill value found at first lookup.
    // While a guard lives, rooms must stay where they are, and a change of manager or stage is not
    // seen.
    for (const MemoEntry& e : memo)
        if (e.room == &roomSave) return e.manager;
    memo.push_back({&roomSave, LookUpManager(roomSave)});
    return memo.back().manager;
}

static SkillBonusMgr::Manager LookUpManager(const ClassRoomSave& roomSave) {
    SkillBonusMgr::Manager m;
    if (roomSave.shopMgrId <= 0) return m;
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    if (!mgr->data || !mgr->data->workerSaveDic) return m;
    const auto* found = DictFind(*mgr->data->workerSaveDic, roomSave.shopMgrId);
    // A room linked to a staff member the player does not own has no manager.
    if (!found || !*found) return m;
    m.save = found->get();
    // The saved stage is lowered by one for the lookup, so stage 1 asks with index 0.
    m.row = &WorkerLevel_DataGetter::GetDataBySameID(m.save->id, m.save->stageLv - 1);
    m.s1 = m.save->Skill1Effect();
    return m;
}

// ---- shop rooms ---------------------------------------------------------------------------------

engine::BigInteger SkillBonusMgr::ShopRevenue(int classRoomID, int chapter) {
    // Room ids count from 1 here, while the lookup takes an index from 0.
    auto room = PlayerDataMgr::Inst()->GetShopRoomData_toIndex(classRoomID - 1, chapter);
    if (!room) {
        engine::Log::Error("商店不存在:" + std::to_string(classRoomID));
        return engine::BigInteger(0);
    }
    const engine::BigInteger& E = room->curRoomEarning;
    engine::BigInteger R = E;
    if (const Manager m = ManagerOf(*room)) {
        // Id 2 effects are multiples of the base E, so their order does not matter. With E 1000,
        // an effect of 0.5 gives 1500; an own-room effect of 20 then adds 300, for 1800.
        if (m.row->Skill1ID == 2) R += SaveMath::Multiplication(E, m.s1);
        for (int k = 2; k <= 4; ++k)
            if (SkillId(*m.row, k) == 2) R += SaveMath::Multiplication(E, At(SkillEffect(*m.row, k), 1));
        // Own-room percentages compound on the running revenue.
        if (classRoomID == m.row->shopRoomId) {
            if (m.row->Skill1ID == 1) R += SaveMath::Multiplication(R, m.s1) / engine::BigInteger(100);
            for (int k = 2; k <= 4; ++k)
                if (SkillId(*m.row, k) == 1)
                    R += SaveMath::Multiplication(R, At(SkillEffect(*m.row, k), 1)) / engine::BigInteger(100);
        }
    }
    // The technology percentage is taken from E, not from the running revenue: 10 on a base of
    // 1000 adds 100 whatever the manager gave.
    R += SaveMath::Multiplication(E, Tech(TechType::skill1)) / engine::BigInteger(100);
    return R;
}

engine::BigInteger SkillBonusMgr::GetShopRoomRevenue_chapter(int classRoomID, int chapter) {
    return ShopRevenue(classRoomID, chapter);
}

engine::BigInteger SkillBonusMgr::GetShopRoomRevenue(int classRoomID, bool doubleB) {
    engine::BigInteger R = ShopRevenue(classRoomID, -1);
    if (!doubleB) return R;
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    return SaveMath::Multiplication(R, mgr->GetDirectorCoe() + mgr->GetOfflineAnimaCoe());
}

float SkillBonusMgr::GetShopRoomTime(const ClassRoomSave& roomSave) { return GetShopRoomTime(roomSave.CurTime, roomSave); }

float SkillBonusMgr::GetShopRoomTime(float time, const ClassRoomSave& roomSave) {
    float t = time;
    if (const Manager m = ManagerOf(roomSave)) {
        const int p = TimeReductionPoints(m);
        t = t + (t * static_cast<float>(p)) * -0.01f;
    }
    // Cuts to one decimal without rounding: 12.37 less 10 percent is 11.133 and returns 11.1.
    return static_cast<float>(Trunc(t * 10.0f)) / 10.0f;
}

float SkillBonusMgr::GetShopRoomTime3(const ClassRoomSave& roomSave, int index) {
    if (index < 0 || static_cast<size_t>(index) >= roomSave.salesTime.size()) {
        engine::Log::Error("店员下标越界:" + std::to_string(index));
        return 0.0f;
    }
    return GetShopRoomTime(roomSave.salesTime[static_cast<size_t>(index)], roomSave);
}

float SkillBonusMgr::GetShopRoomTime3(const ClassRoomSave& roomSave, float time) { return GetShopRoomTime(time, roomSave); }

float SkillBonusMgr::GetShopRoomTime1(const ClassRoomSave& roomSave) {
    float t = roomSave.CurTime;
    if (const Manager m = ManagerOf(roomSave)) {
        if (m.row->Skill1ID == 8) {
            engine::Log::Error("技能1 id为3  须额外处理");
            t *= 1.0f - m.s1 * 0.01f;
        }
        // These reductions compound rather than add up: 10 and 20 percent leave 0.9 x 0.8 = 0.72
        // of the time. A skill counts from level 1, and a level missing from the record reads as
        // 0.
        for (int k = 2; k <= 4; ++k)
            if (SkillId(*m.row, k) == 8 && SkillLv(*m.save, k) >= 1) t *= 1.0f - At(SkillEffect(*m.row, k), 1) * 0.01f;
    }
    // The technology takes off a fixed amount after the percentages and before the speed-up, so
    // the speed-up scales that amount too.
    t -= Tech(TechType::skill3);
    return t * SpeedUp(-1);
}

float SkillBonusMgr::GetShopRoomTime2(const ClassRoomSave& roomSave, int index) {
    if (index < 0 || static_cast<size_t>(index) >= roomSave.cashierTime.size()) {
        engine::Log::Error("收银员下标越界:" + std::to_string(index));
        return 0.0f;
    }
    float t = roomSave.cashierTime[static_cast<size_t>(index)] * (1.0f - Tech(TechType::skill9) * 0.01f);
    if (const Manager m = ManagerOf(roomSave)) {
        // The effect is added with its sign: on a time of 2, an effect of -10 gives 1.8 and one of
        // 10 gives 2.2.
        if (m.row->Skill1ID == 4) t += t * m.s1 * 0.01f;
        for (int k = 2; k <= 4; ++k) {
            const auto& eff = SkillEffect(*m.row, k);
            if (SkillId(*m.row, k) == 4 && eff.size() >= 2) t += t * eff[1] * 0.01f;
        }
    }
    return t * SpeedUp(-1);
}

int SkillBonusMgr::GetRepeatPurchases(const ClassRoomSave& roomSave) {
    // Tier of the level (level 100 closes tier 9); levels beyond the table stay on tier 9.
    const int tier = roomSave.roomLevel == 100 ? 9 : std::clamp(roomSave.roomLevel / 10, 0, 9);
    // Level 57 reads tier 5, and a negative level reads tier 0.
    int r = StoreAreaStage_DataGetter::GetDataBySameID(roomSave.id, tier).RepeatRate;
    if (const Manager m = ManagerOf(roomSave)) {
        if (m.row->Skill1ID == 6) r += Trunc(m.s1);
        for (int k = 2; k <= 4; ++k) {
            const auto& eff = SkillEffect(*m.row, k);
            if (SkillId(*m.row, k) == 6 && At(eff, 0) > 0) r += Trunc(At(eff, 1));
        }
    }
    return r;
}

float SkillBonusMgr::GetShoppingProb(int _roomID, int chapterId) {
    // Zero is taken as -1, the value used for the current mall.
    if (chapterId == 0) chapterId = -1;
    auto room = PlayerDataMgr::Inst()->GetShopRoomData_toIndex(_roomID - 1, chapterId);
    if (!room) return 0.0f;
    float p = room->successRate;
    if (const Manager m = ManagerOf(*room)) {
        if (m.row->Skill1ID == 5) p += m.s1;
        for (int k = 2; k <= 4; ++k)
            if (SkillId(*m.row, k) == 5 && SkillLv(*m.save, k) >= 1) p += At(SkillEffect(*m.row, k), 1);
    }
    p += Tech(TechType::skill6);
    // NaN has to be caught before the clamp, whose comparisons are false for it and would let it
    // through.
    if (std::isnan(p)) return 0.0f;
    return std::clamp(p, 0.0f, 100.0f);
}

// ---- facilities --------------------------------------------------------------------------------

engine::BigInteger SkillBonusMgr::GetVendingRevenue() {
    auto vending = PlayerDataMgr::Inst()->GetVendingMachineData(-1);
    return vending ? vending->ShopIncome : engine::BigInteger(0);
}

static float Boost() {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    // The sum is the whole factor, not a surplus on top of 1: coefficients 1 and 0.5 turn 200 into
    // 300.
    return mgr->GetDirectorCoe() + mgr->GetOfflineAnimaCoe();
}

engine::BigInteger SkillBonusMgr::GetToiletsRevenue(int chapterID) {
    auto wc = PlayerDataMgr::Inst()->GetWcData(chapterID);
    if (!wc) return engine::BigInteger(0);
    return SaveMath::Multiplication(wc->curRoomEarning, Boost());
}

// The argument's type picks the overload: an int names a chapter, while a bool keeps to the
// current mall and chooses whether Boost applies.
engine::BigInteger SkillBonusMgr::GetToiletsRevenue(bool doubleB) {
    auto wc = PlayerDataMgr::Inst()->GetWcData(-1);
    if (!wc) return engine::BigInteger(0);
    return doubleB ? SaveMath::Multiplication(wc->curRoomEarning, Boost()) : wc->curRoomEarning;
}

engine::BigInteger SkillBonusMgr::GetCanteenRevenue() { return GetCanteenRevenue_chapter(-1); }

engine::BigInteger SkillBonusMgr::GetCanteenRevenue_chapter(int chapter) {
    auto canteen = PlayerDataMgr::Inst()->GetCanteenRoomData(chapter);
    if (!canteen) return engine::BigInteger(0);
    return SaveMath::Multiplication(canteen->curRoomEarning, Boost());
}

float SkillBonusMgr::GetCanteenTime1(int chapterId) {
    auto canteen = PlayerDataMgr::Inst()->GetCanteenRoomData(chapterId);
    return canteen ? canteen->storllTime : 0.0f;
}

float SkillBonusMgr::GetCanteenTime2(const CanteenSave* roomSave, int index, int chapterId) {
    (void)roomSave;  // the record and the slot do not change the counter time
    (void)index;
    // The chapter matters only for the speed-up check; the base time is one constant shared by all
    // canteens.
    return Const_DataGetter::Data().CanteenCashierTime * SpeedUp(chapterId);
}

}  // namespace Vantor
