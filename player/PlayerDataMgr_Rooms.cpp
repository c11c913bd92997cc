// Shop rooms: derived values from their levels and the tables, unlocking, levels, browse-time
// levels, capacity, cashiers and clerks; and the derived times of food courts.
#include <algorithm>

#include "engine/Log.h"
#include "mall/IMallScene.h"
#include "ui/IScreens.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveMath.h"
#include "tables/AllTables.h"

namespace Vantor {

// Refreshes cashier times from the saved levels, up to the shorter of the two lists. Each room
// owns two consecutive row groups in the table: room 3 uses group 5 for slot 0 and group 6 for
// slot 1. Levels count from 1 and rows from 0, hence the minus 1.
void PlayerDataMgr::CheckCurTime1(ClassRoomSave& shopSave) {
    for (size_t s = 0; s < shopSave.cashierLv.size() && s < shopSave.cashierTime.size(); ++s) {
        const int rowId = 2 * shopSave.id - 1 + static_cast<int>(s);
        shopSave.cashierTime[s] = CashierLevel_DataGetter::GetDataBySameID(rowId, shopSave.cashierLv[s] - 1).Skill1Effect;
    }
}

// Clerks have no computed group number: their table ids come from the room's ClerkID list, in slot
// order.
void PlayerDataMgr::CheckCurTime2(ClassRoomSave& shopSave) {
    const auto& clerks = StoreAreaBasic_DataGetter::GetDataByID(shopSave.id).ClerkID;
    for (size_t s = 0; s < shopSave.salesLv.size(); ++s) {
        // Five lists run in parallel here, so the loop ends at the first slot that one of them
        // lacks.
        if (s >= clerks.size() || s >= shopSave.salesTime.size() || s >= shopSave.salesCD.size() ||
            s >= shopSave.salesMul.size())
            break;
        const auto& row = SalesLevel_DataGetter::GetDataBySameID(clerks[s], shopSave.salesLv[s] - 1);
        shopSave.salesTime[s] = row.SalesTime;
        shopSave.salesCD[s] = row.SalesCD;
        shopSave.salesMul[s] = row.SalesCob.empty() ? 0.0f : row.SalesCob[0];
    }
}

// Earnings, deal rate and next price are rebuilt from roomLevel and the tables, not added to the
// stored values, so a repeated call gives the same result. It must run after a level change, as in
// UpShopRoomLevel.
void PlayerDataMgr::ComputUpRoomGold(ClassRoomSave& shopSave) {
    const int id = shopSave.id;
    const int L = shopSave.roomLevel;
    const auto& basic = StoreAreaBasic_DataGetter::GetDataByID(id);
    auto tier = [id](int t) -> const StoreAreaStage_PropertyBase& {
        // The clamp keeps a level below 0 or above 100 on one of the ten stage rows.
        return StoreAreaStage_DataGetter::GetDataBySameID(id, std::clamp(t, 0, 9));
    };
    engine::BigInteger earning = basic.InitialPrice;
    // Each level above 1 adds the LevelPrice of its own tier, where levels 1 to 10 form tier 0 and
    // 11 to 20 tier 1. Level 12 therefore adds nine tier 0 prices and two of tier 1. Nothing is
    // added past level 100.
    for (int k = 2; k <= std::min(L, 100); ++k) earning += tier((k - 1) / 10).LevelPrice;
    // Each full ten adds a one-time AdvancePrice: level 25 has passed 10 and 20, so it gets those
    // of tiers 0 and 1.
    for (int k = 10; k <= 100 && k <= L; k += 10) earning += tier(k / 10 - 1).AdvancePrice;
    shopSave.curRoomEarning = earning;

    // This tier changes on the ten itself: level 10 already counts as tier 1 here, though its
    // LevelPrice above came from tier 0.
    const int T = L < 100 ? std::max(L, 0) / 10 : 9;
    shopSave.successRate = static_cast<float>(tier(T).DealRate);

    // When the next level is a multiple of ten, the step is priced as an advance: level 19 costs
    // tier 1's AdvanceCostB. storllTime is not touched in this case; 18 and 19 share tier 1, so
    // the value set at 18 still fits.
    if (L >= 2 && L <= 99 && (L + 1) % 10 == 0) {
        shopSave.upRoomGold = tier((L + 1) / 10 - 1).AdvanceCostB;
    } else {
        engine::BigInteger cost = basic.UpgradeFee;
        // An ordinary step costs the base fee plus one LevelUpCost for each level from 2 up to the
        // present one. At level 10 that is eight of tier 0 and one of tier 1; at level 1 it is the
        // fee alone.
        for (int j = 2; j <= std::min(L, 100); ++j) cost += tier(j == 100 ? 9 : j / 10).LevelUpCost;
        shopSave.upRoomGold = cost;
        shopSave.storllTime = tier(T).LeisureTime;
    }
}

// The row group depends on the slot alone, so slot 0 reads group 1 whichever food court is passed.
void PlayerDataMgr::CheckCanteenTime1(CanteenSave& shopSave) {
    for (size_t s = 0; s < shopSave.cashierLv.size() && s < shopSave.cashierTime.size(); ++s)
        shopSave.cashierTime[s] =
            FoodCourtCashierLevel_DataGetter::GetDataBySameID(static_cast<int>(s) + 1, shopSave.cashierLv[s] - 1).Skill1Effect;
}

void PlayerDataMgr::CheckCanteenTime2(CanteenSave& shopSave) {
    for (size_t s = 0; s < shopSave.salesLv.size() && s < shopSave.salesTime.size(); ++s)
        shopSave.salesTime[s] =
            FoodCourtSalesLevel_DataGetter::GetDataBySameID(static_cast<int>(s) + 1, shopSave.salesLv[s] - 1).SalesTime;
}

void PlayerDataMgr::CheckCanteenTime3(CanteenSave& shopSave) {
    const auto& row = FoodCourtTime_DataGetter::GetDataByIndex(0);
    constexpr int kMaxLevels = 10000;  // the level comes from the save: keep the loop bounded
    int levels = shopSave.TimeLevel - 1;
    if (levels > kMaxLevels) {
        engine::Log::Error("美食广场时间等级超出上限:" + std::to_string(shopSave.TimeLevel));
        levels = kMaxLevels;
    }
    float time = row.Time;
    // Level 1 keeps the full time and level 4 takes three reductions off. The repeated float
    // subtraction rounds at each step, so a single multiplication could give a slightly different
    // result.
    for (int i = 0; i < levels; ++i) time -= row.ReduceTime;
    shopSave.storllTime = time;
}

}  // namespace Vantor

// ---- shop room operations ----------------------------------------------------------------------

namespace Vantor {

// Returns the chapter's own list, so changes through the reference reach the player's data.
std::vector<std::shared_ptr<ClassRoomSave>>& PlayerDataMgr::GetAllShopRoomData(int chapter) {
    static std::vector<std::shared_ptr<ClassRoomSave>> none;
    auto mall = GetChapterData(chapter);
    if (!mall) {
        // The stand-by list is shared by all calls without a chapter; clearing it drops whatever
        // an earlier caller put in.
        none.clear();
        return none;
    }
    return mall->classRoomSave;
}

// Only the index equal to the present room count passes: with 3 rooms, index 3. The checks log
// their reason and change nothing.
bool PlayerDataMgr::CanUnlockShopRoomSave(int index, int chapter) {
    auto mall = GetChapterData(chapter);
    if (!mall) {
        engine::Log::Error("找不到章节数据:" + std::to_string(chapter));
        return false;
    }
    const int allRoom = Served<IMallScene>::Get().AllRoomCount();
    if (index < 0 || index >= allRoom) {
        engine::Log::Error("当前解锁的建筑越界，下标为" + std::to_string(index));
        return false;
    }
    const int count = static_cast<int>(mall->classRoomSave.size());
    if (index < count) {
        engine::Log::Error("当前下标的商店已存在");
        return false;
    }
    // Rooms open in index order: a record at any other place would shift every later lookup.
    if (index > count) {
        engine::Log::Error("商店需按顺序解锁，下标为" + std::to_string(index) + "，当前数量" + std::to_string(count));
        return false;
    }
    return true;
}

void PlayerDataMgr::UnlockShopRoomSave(int index, int chapter) {
    if (!CanUnlockShopRoomSave(index, chapter)) return;
    auto mall = GetChapterData(chapter);
    // Room ids count from 1 and list places from 0; the lookups by id minus 1 depend on this.
    const int id = index + 1;
    auto room = std::make_shared<ClassRoomSave>(id);
    mall->classRoomSave.push_back(room);
    const auto& basic = StoreAreaBasic_DataGetter::GetDataByID(id);
    SetMallStar(basic.OpenStoreLevel, -1);
    SetMallStar(basic.UnlockSeatLevel, -1);

    const int mallId = ResolveChapter(chapter);
    if (mallId != 1 && mallId != 2) return;
    // Links a manager hired before the room opened, on both sides: the worker learns the room and
    // the room its manager. AddWorker covers the opposite order. The first worker whose table row
    // names this room wins.
    for (auto& [workerId, worker] : GetAllWorkerSave(mallId)) {
        if (!worker) continue;
        const auto& row = Worker_DataGetter::GetDataByID(worker->id);
        if ((mallId == 1 ? row.roomId1 : row.roomId2) != id) continue;
        if (!worker->_classRoomId) worker->_classRoomId = Dict<int32_t, int32_t>{};
        DictSet(*worker->_classRoomId, mallId, id);
        room->shopMgrId = worker->id;
        break;
    }
}

// Takes no payment and tests no top level; it raises the level and then derives the values that
// follow from it.
void PlayerDataMgr::UpShopRoomLevel(int index, int chapter) {
    auto room = GetShopRoomData_toIndex(index, chapter);
    if (!room) {
        engine::Log::Error("当前升级的商店不存在" + std::to_string(index));
        return;
    }
    SaveMath::AddSaturated(room->roomLevel, 1);
    ComputUpRoomGold(*room);
}

void PlayerDataMgr::UpShopRoomTime(int index, int chapter) {
    // The record is looked for first: a missing one cannot be compared with the top level.
    auto room = GetShopRoomData_toIndex(index, chapter);
    if (!room) {
        engine::Log::Error("当前升级的商店不存在" + std::to_string(index));
        return;
    }
    const auto& row = ShoppingTime_DataGetter::GetDataByIndex(index);
    if (room->CurTimeLv >= row.MaxLevel) return;
    SaveMath::AddSaturated(room->CurTimeLv, 1);
    // The level was raised just above, so level 3 takes off two reductions and level 1 none.
    room->CurTime = row.ShoppingTime - row.LevelTimeReduction * static_cast<float>(room->CurTimeLv - 1);
    // The price also uses the new level: with base 100, growth 10 and factor 0.5, level 3 gives
    // 100 + 30 * 1.5 = 145.
    room->upTimeGold = row.BaseCost +
                       SaveMath::Multiplication(engine::BigInteger(room->CurTimeLv) * row.Growth, row.GrowthFactor + 1.0f);
}

void PlayerDataMgr::UpShopRoomTime2(int index, int chapter) {
    (void)index;
    (void)chapter;
}

// Capacity is replaced by the new level's row, while the star bonus is granted once per step, so a
// repeated call is not harmless.
void PlayerDataMgr::UpCustomersNum(ClassRoomSave& roomSave) {
    SaveMath::AddSaturated(roomSave.customersLv, 1);
    const auto& row = ShelfUnlock_DataGetter::GetDataBySameID(roomSave.id, roomSave.customersLv - 1);
    roomSave.customersNum = row.VisitorCapacity;
    SetMallStar(row.StarBonus, -1);
}

// An index below the present count raises that cashier, and one equal to it hires a new one at
// level 1. With one cashier, 0 raises, 1 hires and 2 is refused.
void PlayerDataMgr::UpOrUnlockCashier(ClassRoomSave& roomSave, int index) {
    const int count = static_cast<int>(roomSave.cashierLv.size());
    // A slot needs its place in the time array (two cashiers at most).
    if (index < 0 || index > count || static_cast<size_t>(index) >= roomSave.cashierTime.size()) {
        engine::Log::Error("收营员升级有误");
        return;
    }
    if (index < count)
        SaveMath::AddSaturated(roomSave.cashierLv[static_cast<size_t>(index)], 1);
    else
        roomSave.cashierLv.push_back(1);
    // This group formula must stay equal to the one in CheckCurTime1, or a refresh would change
    // the time.
    const int rowId = 2 * roomSave.id - 1 + index;
    roomSave.cashierTime[static_cast<size_t>(index)] =
        CashierLevel_DataGetter::GetDataBySameID(rowId, roomSave.cashierLv[static_cast<size_t>(index)] - 1).Skill1Effect;
}

void PlayerDataMgr::UpOrUnlockSalesLv(ClassRoomSave& roomSave, int index) {
    const int count = static_cast<int>(roomSave.salesLv.size());
    const size_t i = static_cast<size_t>(index);
    // The sign is tested first, so a negative index is refused before its converted value i
    // matters. All refusals come before the level changes, leaving the record as it was.
    if (index < 0 || index > count || i >= roomSave.salesTime.size() || i >= roomSave.salesCD.size() ||
        i >= roomSave.salesMul.size()) {
        engine::Log::Error("店员升级有误");
        return;
    }
    const auto& clerks = StoreAreaBasic_DataGetter::GetDataByID(roomSave.id).ClerkID;
    if (i >= clerks.size()) {
        engine::Log::Error("店员升级有误");
        return;
    }
    if (index < count)
        SaveMath::AddSaturated(roomSave.salesLv[i], 1);
    else
        roomSave.salesLv.push_back(1);
    const auto& row = SalesLevel_DataGetter::GetDataBySameID(clerks[i], roomSave.salesLv[i] - 1);
    roomSave.salesTime[i] = row.SalesTime;
    roomSave.salesCD[i] = row.SalesCD;
    roomSave.salesMul[i] = row.SalesCob.empty() ? 0.0f : row.SalesCob[0];
}

void PlayerDataMgr::AddBackupUnlockID(int id) { GetBackupUnlockID().push_back(id); }

bool PlayerDataMgr::CheckBackupUnlockID(int id) {
    const auto& list = GetBackupUnlockID();
    if (list.empty()) return false;
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace Vantor
