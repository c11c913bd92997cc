// Derived values of shop rooms and food courts, from their levels and the tables.
#include <algorithm>

#include "engine/Log.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"

namespace Vantor {

void PlayerDataMgr::CheckCurTime1(ClassRoomSave& shopSave) {
    for (size_t s = 0; s < shopSave.cashierLv.size() && s < shopSave.cashierTime.size(); ++s) {
        const int rowId = 2 * shopSave.id - 1 + static_cast<int>(s);
        shopSave.cashierTime[s] = CashierLevel_DataGetter::GetDataBySameID(rowId, shopSave.cashierLv[s] - 1).Skill1Effect;
    }
}

void PlayerDataMgr::CheckCurTime2(ClassRoomSave& shopSave) {
    const auto& clerks = StoreAreaBasic_DataGetter::GetDataByID(shopSave.id).ClerkID;
    for (size_t s = 0; s < shopSave.salesLv.size(); ++s) {
        if (s >= clerks.size() || s >= shopSave.salesTime.size() || s >= shopSave.salesCD.size() ||
            s >= shopSave.salesMul.size())
            break;
        const auto& row = SalesLevel_DataGetter::GetDataBySameID(clerks[s], shopSave.salesLv[s] - 1);
        shopSave.salesTime[s] = row.SalesTime;
        shopSave.salesCD[s] = row.SalesCD;
        shopSave.salesMul[s] = row.SalesCob.empty() ? 0.0f : row.SalesCob[0];
    }
}

void PlayerDataMgr::ComputUpRoomGold(ClassRoomSave& shopSave) {
    const int id = shopSave.id;
    const int L = shopSave.roomLevel;
    const auto& basic = StoreAreaBasic_DataGetter::GetDataByID(id);
    auto tier = [id](int t) -> const StoreAreaStage_PropertyBase& {
        return StoreAreaStage_DataGetter::GetDataBySameID(id, std::clamp(t, 0, 9));
    };
    engine::BigInteger earning = basic.InitialPrice;
    for (int k = 2; k <= std::min(L, 100); ++k) earning += tier((k - 1) / 10).LevelPrice;
    for (int k = 10; k <= 100 && k <= L; k += 10) earning += tier(k / 10 - 1).AdvancePrice;
    shopSave.curRoomEarning = earning;

    const int T = L < 100 ? std::max(L, 0) / 10 : 9;
    shopSave.successRate = static_cast<float>(tier(T).DealRate);

    if (L >= 2 && L <= 99 && (L + 1) % 10 == 0) {
        shopSave.upRoomGold = tier((L + 1) / 10 - 1).AdvanceCostB;
    } else {
        engine::BigInteger cost = basic.UpgradeFee;
        for (int j = 2; j <= std::min(L, 100); ++j) cost += tier(j == 100 ? 9 : j / 10).LevelUpCost;
        shopSave.upRoomGold = cost;
        shopSave.storllTime = tier(T).LeisureTime;
    }
}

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
    for (int i = 0; i < levels; ++i) time -= row.ReduceTime;
    shopSave.storllTime = time;
}

}  // namespace Vantor
