// The facilities of a mall other than shop rooms: food court, toilets, vending machine and the
// two-floor parking lot. Each has one record per mall, absent until it is built.
#include "engine/Log.h"
#include "mall/events/TaskManager.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveMath.h"
#include "tables/AllTables.h"

namespace Vantor {

namespace {

// Guards the direct indexing in the level upgrades below. The sign is tested first because the
// cast would turn a negative index into a huge one.
bool ItemIndexOk(const std::vector<int32_t>& levels, int index) {
    return index >= 0 && static_cast<size_t>(index) < levels.size();
}

// (BasicCost1 + Increase1 x n) x (IncreaseRate1 x n + 1), n = time level - 1.
template <class Row>
engine::BigInteger TimeLevelCost(const Row& row, int timeLevel) {
    // At level 1, n is 0 and the cost is BasicCost1 alone. With a base of 100, an increase of 50
    // and a rate of 0.1, level 3 costs (100 + 2 x 50) x (0.1 x 2 + 1) = 240.
    const int n = timeLevel - 1;
    return SaveMath::Multiplication(row.BasicCost1 + row.Increase1 * engine::BigInteger(n),
                                    row.IncreaseRate1 * static_cast<float>(n) + 1.0f);
}

// Hires (index = count: level 1) or upgrades (index below count) a staff slot whose time lives
// in `times`; false (nothing changed) for any other index.
bool HireOrUpgrade(std::vector<int32_t>& levels, const std::vector<float>& times, int index) {
    // Staff are hired in order without gaps. With two hired, index 1 is raised a level, index 2
    // appends a third at level 1, and index 3 is refused.
    const int count = static_cast<int>(levels.size());
    // The slot must also exist in the times list, because the callers write the new time at this
    // index as soon as true is returned.
    if (index < 0 || index > count || static_cast<size_t>(index) >= times.size()) return false;
    if (index < count)
        SaveMath::AddSaturated(levels[static_cast<size_t>(index)], 1);
    else
        levels.push_back(1);
    return true;
}

}  // namespace

// ---- food court -----------------------------------------------------------------------------------

std::shared_ptr<CanteenSave> PlayerDataMgr::GetCanteenRoomData(int chapter) const {
    auto mall = GetChapterData(chapter);
    return mall ? mall->canteenSave : nullptr;
}

// Builds the food court and awards its stars from two columns of the table, one for the room and
// one for the seats.
void PlayerDataMgr::UnlockCanteenRoom(int chapter) {
    auto mall = GetChapterData(chapter);
    if (!mall) {
        engine::Log::Error("找不到章节数据:" + std::to_string(chapter));
        return;
    }
    // Leaving here for an existing food court keeps its levels and stops the stars from being
    // awarded again.
    if (mall->canteenSave) return;
    mall->canteenSave = std::make_shared<CanteenSave>(1);
    const auto& row = FoodCourt_DataGetter::GetDataByID(1);
    SetMallStar(row.UnlockRoomAddStart, chapter);
    SetMallStar(row.UnlockSitAddStart, chapter);
}

// Raises one item by a level and then works out the room's earning anew. A missing food court or
// an index outside the level list is logged and changes nothing.
void PlayerDataMgr::UpCanteenLevel(int _index, int chapter) {
    auto canteen = GetCanteenRoomData(chapter);
    if (!canteen) {
        engine::Log::Error("没有这个美食广场");
        return;
    }
    if (!ItemIndexOk(canteen->Level, _index)) {
        engine::Log::Error("美食广场物品下标越界:" + std::to_string(_index));
        return;
    }
    SaveMath::AddSaturated(canteen->Level[static_cast<size_t>(_index)], 1);
    // The earning is summed from zero over at most ten items. Item i reads table id i + 1 at row
    // level - 1: levels 2, 0, 1 take the second row of id 1 and the first row of id 3, and the
    // item at level 0 adds nothing.
    engine::BigInteger earning(0);
    for (size_t i = 0; i < 10 && i < canteen->Level.size(); ++i)
        if (canteen->Level[i] > 0)
            earning += FoodCourtProp_DataGetter::GetDataBySameID(static_cast<int>(i) + 1, canteen->Level[i] - 1).price;
    // This is the earning without bonuses, which the mall revenue uses when it is asked to leave
    // them out.
    canteen->curRoomEarning = earning;
}

// Raises the food court's time level and refreshes what depends on it.
void PlayerDataMgr::UpCanteenTimeLevel(int chapter) {
    auto canteen = GetCanteenRoomData(chapter);
    if (!canteen) {
        engine::Log::Error("没有这个美食广场");
        return;
    }
    // The level has to change before the two steps below, since the cost is worked out from the
    // new level.
    SaveMath::AddSaturated(canteen->TimeLevel, 1);
    CheckCanteenTime3(*canteen);
    canteen->UpTimeGold = TimeLevelCost(FoodCourtTime_DataGetter::GetDataByIndex(0), canteen->TimeLevel);
}

// Hires or raises one cashier in the record it is given. The level is settled first, because the
// table row for the time depends on it.
void PlayerDataMgr::UpOrUnlockCashier_canteen(CanteenSave& roomSave, int index) {
    if (!HireOrUpgrade(roomSave.cashierLv, roomSave.cashierTime, index)) {
        engine::Log::Error("收营员升级有误");
        return;
    }
    const size_t i = static_cast<size_t>(index);
    // Table ids start at 1 and rows at 0, hence index + 1 and level - 1. A new hire at level 1
    // reads the first row. HireOrUpgrade has already proved that both lists hold this index.
    roomSave.cashierTime[i] = FoodCourtCashierLevel_DataGetter::GetDataBySameID(index + 1, roomSave.cashierLv[i] - 1).Skill1Effect;
}

// The same steps as for cashiers, but with the sales level list, its own time list and its own
// table.
void PlayerDataMgr::UpOrUnlockSalesLv_canteen(CanteenSave& roomSave, int index) {
    if (!HireOrUpgrade(roomSave.salesLv, roomSave.salesTime, index)) {
        engine::Log::Error("服务员升级有误");
        return;
    }
    const size_t i = static_cast<size_t>(index);
    roomSave.salesTime[i] = FoodCourtSalesLevel_DataGetter::GetDataBySameID(index + 1, roomSave.salesLv[i] - 1).SalesTime;
}

// ---- toilets ----------------------------------------------------------------------------------------

std::shared_ptr<ToiletSave> PlayerDataMgr::GetWcData(int chapter) const {
    auto mall = GetChapterData(chapter);
    return mall ? mall->toiletSave : nullptr;
}

// Builds the toilets once. A second call is logged and returns before the record is replaced,
// which would lose its levels, and before any stars are added.
void PlayerDataMgr::UnlockWcSave(int chapter) {
    auto mall = GetChapterData(chapter);
    if (!mall) {
        engine::Log::Error("找不到章节数据:" + std::to_string(chapter));
        return;
    }
    if (mall->toiletSave) {
        engine::Log::Error("当前下标的厕所已存在");
        return;
    }
    mall->toiletSave = std::make_shared<ToiletSave>(0);
    const auto& basic = ToiletsBasic_DataGetter::GetDataByIndex(0);
    // The seat column counts twice, then the room column and the first upgrade row are added. With
    // 5, 10 and 3 in the table the mall gains 2 x 5 + 10 + 3 = 23 stars.
    SetMallStar(2 * basic.UnlockSitAddStart, chapter);
    SetMallStar(basic.UnlockRoomAddStart, chapter);
    SetMallStar(ToiletsUp_DataGetter::GetDataByIndex(0).UpProbAddStart, chapter);
}

// Raises one item by a level. Both the record and the index are checked before anything is
// written, so a refused call leaves the toilets as they were.
void PlayerDataMgr::UpWcLevel(int _index, int chapter) {
    auto wc = GetWcData(chapter);
    if (!wc) {
        engine::Log::Error("没有这个厕所");
        return;
    }
    if (!ItemIndexOk(wc->Level, _index)) {
        engine::Log::Error("厕所物品下标越界:" + std::to_string(_index));
        return;
    }
    SaveMath::AddSaturated(wc->Level[static_cast<size_t>(_index)], 1);
    // Rebuilt in full from the levels, so it cannot drift from them: each item above level 0 adds
    // the price found at id i + 1, row level - 1, for the first ten items.
    engine::BigInteger earning(0);
    for (size_t i = 0; i < 10 && i < wc->Level.size(); ++i)
        if (wc->Level[i] > 0)
            earning += ToiletsUp_DataGetter::GetDataBySameID(static_cast<int>(i) + 1, wc->Level[i] - 1).price;
    wc->curRoomEarning = earning;
}

// Raises the time level and derives both the use time and the cost from it.
void PlayerDataMgr::UpWcTimeLevel(int chapter) {
    auto wc = GetWcData(chapter);
    if (!wc) {
        engine::Log::Error("没有这个厕所");
        return;
    }
    SaveMath::AddSaturated(wc->TimeLevel, 1);
    const auto& row = ToiletsTime_DataGetter::GetDataByID(1);
    // Counted down from the table's base time, not from the last value, so repeated upgrades
    // gather no rounding error. A base of 10 with a reduction of 0.5 gives 10 - 0.5 x 2 = 9 at
    // level 3.
    wc->curTime = row.Time - row.ReduceTime * static_cast<float>(wc->TimeLevel - 1);
    wc->UpTimeGold = TimeLevelCost(row, wc->TimeLevel);
}

// For the toilets the staff levels are in cashierLv and their times in SalesTime. The two lists
// share one index and must be passed and updated as a pair.
void PlayerDataMgr::UpOrUnlockSalesLv_Toilets(ToiletSave& roomSave, int index) {
    if (!HireOrUpgrade(roomSave.cashierLv, roomSave.SalesTime, index)) {
        engine::Log::Error("保洁员升级有误");
        return;
    }
    const size_t i = static_cast<size_t>(index);
    roomSave.SalesTime[i] = ToiletsSalesLevel_DataGetter::GetDataBySameID(index + 1, roomSave.cashierLv[i] - 1).SalesTime;
}

// ---- vending machine ---------------------------------------------------------------------------------

std::shared_ptr<VendingMachineSave> PlayerDataMgr::GetVendingMachineData(int chapterID) const {
    auto mall = GetChapterData(chapterID);
    return mall ? mall->VendingMachineSave : nullptr;
}

// Builds the vending machine once and keeps an existing one. Unlike the food court and the
// toilets, it awards no stars.
void PlayerDataMgr::UnlocVendingMachineSave(int chapter) {
    auto mall = GetChapterData(chapter);
    if (!mall) {
        engine::Log::Error("找不到章节数据:" + std::to_string(chapter));
        return;
    }
    if (mall->VendingMachineSave) {
        engine::Log::Error("当前下标的贩卖机已存在");
        return;
    }
    mall->VendingMachineSave = std::make_shared<VendingMachineSave>(0);
}

// Raises one product by a level. A missing mall returns without a log entry, while a missing
// machine or a bad index is logged.
void PlayerDataMgr::VendingPropUpAndUnlock(int index, int chapterID) {
    auto mall = GetChapterData(chapterID);
    if (!mall) return;
    auto vending = mall->VendingMachineSave;
    if (!vending) {
        engine::Log::Error("贩卖机未解锁");
        return;
    }
    if (!ItemIndexOk(vending->Level, index)) {
        engine::Log::Error("贩卖机物品下标越界:" + std::to_string(index));
        return;
    }
    // The level is raised first, so that the income computed next is for the new level.
    SaveMath::AddSaturated(vending->Level[static_cast<size_t>(index)], 1);
    vending->ComputeShopIncome();
}

// ---- parking lot -----------------------------------------------------------------------------------------

std::shared_ptr<ParkingSave> PlayerDataMgr::GetParkingLotSave(int _chapterID) { return GetParkingSave(_chapterID); }

// The lookup creates a missing parking record, so even asking for the count can add one to the
// mall. Zero stands for a missing mall.
int PlayerDataMgr::GetAllParkingSpaceNum_1F(int _chapterID) {
    auto lot = GetParkingLotSave(_chapterID);
    return lot ? lot->parkingSpacNum_1F : 0;
}

int PlayerDataMgr::GetAllParkingSpaceNum_2F(int _chapterID) {
    auto lot = GetParkingLotSave(_chapterID);
    return lot ? lot->parkingSpacNum_2F : 0;
}

int PlayerDataMgr::GetAllParkingSpaceNum(int _chapterID) {
    return GetAllParkingSpaceNum_1F(_chapterID) + GetAllParkingSpaceNum_2F(_chapterID);
}

// Raises the 1F level, which sets the number of spaces on both floors, and then tells the quests.
void PlayerDataMgr::UpParkingSpace_1F(int _chapterID) {
    auto lot = GetParkingLotSave(_chapterID);
    if (!lot) return;
    // Past the last level the lookup would fall back to the first row and take spaces away.
    if (lot->Lv1F >= ParkingLot1F_DataGetter::GetArrayLenth()) {
        engine::Log::Error("停车场已满级:" + std::to_string(lot->Lv1F));
        return;
    }
    // The check above leaves the level below the row count, so after this step it is at most the
    // row count and level - 1 is a valid row.
    SaveMath::AddSaturated(lot->Lv1F, 1);
    const auto& row = ParkingLot1F_DataGetter::GetDataByIndex(lot->Lv1F - 1);
    // The row holds totals, not additions, so the old counts are replaced. Going from level 1 to 2
    // reads the row at index 1.
    lot->parkingSpacNum_1F = row.num1;
    lot->parkingSpacNum_2F = row.num2;
    // The amount sent along is 0; the call only tells a running quest manager that the parking lot
    // has changed.
    if (TaskManager* quests = TaskManager::Existing()) quests->AddCompletionNum(TaskType::parkingLot, engine::BigInteger(0));
}

// Raises adsLv, a level separate from Lv1F. It changes no parking spaces, only the ganZiCD time.
void PlayerDataMgr::UpParkingSpace_2F(int _chapterID) {
    auto lot = GetParkingLotSave(_chapterID);
    if (!lot) return;
    if (lot->adsLv >= ParkingLot2F_DataGetter::GetArrayLenth()) {
        engine::Log::Error("停车场闸门已满级:" + std::to_string(lot->adsLv));
        return;
    }
    SaveMath::AddSaturated(lot->adsLv, 1);
    // Read after the raise and within the table, thanks to the check above: level 1 reads the row
    // at index 0.
    lot->ganZiCD = ParkingLot2F_DataGetter::GetDataByIndex(lot->adsLv - 1).CD;
}

}  // namespace Vantor
