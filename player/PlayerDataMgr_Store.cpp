// Purchases (advert-free, administrator, gift packs) and the timed rewards: wish house, turntable
// charges, daily gift pack. "Now" is the tamper-resistant clock.
#include <algorithm>

#include "engine/Log.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveMath.h"
#include "tables/AllTables.h"

namespace Vantor {

namespace {
// Seven days of 86400 seconds.
constexpr int kAdsFreeWeekSeconds = 604800;
}

// Creates the record on first use, so null means that the player data itself is absent.
std::shared_ptr<StoreDataSave> PlayerDataMgr::GetStoreData() {
    if (!data) return nullptr;
    if (!data->storeDataSave) data->storeDataSave = std::make_shared<StoreDataSave>(0);
    return data->storeDataSave;
}

bool PlayerDataMgr::GetFreeOfAds() { return GetFreeOfAds_perpetual() || GetFreeOfAds_week(); }

bool PlayerDataMgr::GetFreeOfAds_week() {
    auto store = GetStoreData();
    if (!store) return false;
    // Expiry is noticed only when someone asks, and this query then clears the saved flag. The
    // comparison is strict: at exactly 604800 seconds the week still holds.
    if (store->buyAdsFree_week && SaveMath::TimeDuration(store->buyAdsFree_weekTime, SaveMath::Now()) > kAdsFreeWeekSeconds)
        store->buyAdsFree_week = false;
    return store->buyAdsFree_week;
}

bool PlayerDataMgr::GetFreeOfAds_perpetual() {
    auto store = GetStoreData();
    return store && store->buyAdsFree;
}

// A new weekly purchase restarts the week instead of extending it: bought with 3 days left, it
// gives 7 days, not 10. Types other than these two change nothing.
void PlayerDataMgr::BuyFreeOfAds(StoreType _type) {
    auto store = GetStoreData();
    if (!store) return;
    if (_type == StoreType::S_FreeAds_week) {
        store->buyAdsFree_week = true;
        store->buyAdsFree_weekTime = SaveMath::Now();
    } else if (_type == StoreType::S_FreeAds) {
        store->buyAdsFree = true;
    }
}

bool PlayerDataMgr::GetAdministrator() {
    auto store = GetStoreData();
    return store && store->buyAdministrator;
}

bool PlayerDataMgr::BuyAdministrator() {
    if (auto store = GetStoreData()) store->buyAdministrator = true;
    return true;
}

// Callers get the saved flags themselves, or an emptied shared list without player data, so the
// size needs checking before an index is used.
std::vector<bool>& PlayerDataMgr::GetBuyGift() {
    static std::vector<bool> none;
    auto store = GetStoreData();
    if (!store) {
        none.clear();
        return none;
    }
    return store->gift;
}

engine::DateTime PlayerDataMgr::GetLastWishTime(int chapterID) {
    auto mall = GetChapterData(chapterID);
    if (!mall) {
        engine::Log::Error("未获取数据");
        // With no chapter the last wish counts as made just now, so a caller measuring the wait
        // sees almost no time passed.
        return SaveMath::Now();
    }
    return mall->LastWishTime;
}

void PlayerDataMgr::SetLastWishTime(int chapterID) {
    auto mall = GetChapterData(chapterID);
    if (!mall) {
        engine::Log::Error("未获取数据");
        return;
    }
    mall->LastWishTime = SaveMath::Now();
}

// Also created on first use; its constructor fills the charges through LotterySave::Init.
std::shared_ptr<LotterySave> PlayerDataMgr::GetLotteryDataSave() {
    if (!data) return nullptr;
    if (!data->lotterySave) data->lotterySave = std::make_shared<LotterySave>(0);
    return data->lotterySave;
}

engine::DateTime PlayerDataMgr::GetLotteryTime() {
    auto lottery = GetLotteryDataSave();
    return lottery ? lottery->LotteryTime : SaveMath::Now();
}

std::vector<int32_t>& PlayerDataMgr::GetLotteryHasRewardList() {
    static std::vector<int32_t> none;
    auto lottery = GetLotteryDataSave();
    if (!lottery) {
        none.clear();
        return none;
    }
    return lottery->LotteryHasRewardList;
}

// Adds to the charges, or takes away with a negative argument, and restamps LotteryTime each time.
// With a maximum of 5, 4 charges plus 3 stay at 5.
void PlayerDataMgr::SetLotteryTimes(int addTimes) {
    auto lottery = GetLotteryDataSave();
    if (!lottery) return;
    const int64_t most = Const_DataGetter::Data().LotteryMaxTimesEvery;
    // The sum is made in 64 bits so that a large argument cannot overflow before it is limited.
    const int64_t count = static_cast<int64_t>(lottery->LotteryCount) + addTimes;
    lottery->LotteryTime = SaveMath::Now();
    // std::clamp needs its lower bound not to exceed the upper, so a negative maximum is raised to
    // 0.
    lottery->LotteryCount = static_cast<int32_t>(std::clamp<int64_t>(count, 0, std::max<int64_t>(most, 0)));
}

// Refills the charges and empties the reward list, but leaves LotteryTime alone, unlike
// LotterySave::Init.
void PlayerDataMgr::ResetLotteryTimes() {
    auto lottery = GetLotteryDataSave();
    if (!lottery) return;
    lottery->LotteryCount = Const_DataGetter::Data().LotteryMaxTimesEvery;
    lottery->LotteryHasRewardList.clear();
    lottery->isReceive = false;
}

engine::DateTime PlayerDataMgr::GetDailyGiftPack() const { return data ? data->DailyGiftPack : engine::DateTime(); }

// Returns the same moment it stores, so the caller need not read the clock again.
engine::DateTime PlayerDataMgr::SetDailyGiftPack() {
    const engine::DateTime now = SaveMath::Now();
    if (data) data->DailyGiftPack = now;
    return now;
}

int PlayerDataMgr::GetDailyGiftPack_adsNum() const { return data ? data->DailyGiftPack_adsNum : 0; }

// Adds i to the count and returns the new total: 2 on top of 3 gives 5.
int PlayerDataMgr::SetDailyGiftPack_adsNum(int i) {
    if (!data) return 0;
    data->DailyGiftPack_adsNum += i;
    return data->DailyGiftPack_adsNum;
}

}  // namespace Vantor
