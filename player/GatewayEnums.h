#pragma once
// Kinds the gateway and its rules pass to screens and quests (not saved).
#include <cstdint>

// Resource kind of the floating resource effect.
enum class RestId : int32_t { gold = 1, jewel = 2, star = 3, book = 4, advance = 5, balloon = 6 };

// Kind of a tip shown by the tip panel.
enum class TipsType : int32_t { WishHouseCDing = 0, magicTree = 1, CommonTips = 2, buildComplete = 3, Avatar = 4 };

// Quest categories (the CategoryID of a quest row).
enum class TaskType : int32_t {
    None = 0, buildShopRoom = 1, UpShoopRoom = 2, UpCustomerFlow = 3, unlockWorker = 4, upWorker = 5,
    mallStar = 6, gold = 7, parkingLot = 8, unlockLive = 9, unlockLive_prob = 10, unlockLive_sit = 11,
    unlockWC = 12, wc_prob = 13, wcNum = 14, wcTime = 15, unlockCanteen = 16, canteen_prob = 17,
    canteenSitNum = 18, canteenTime = 19, addCusNum = 20, addRoomTime = 21,
};

// The purchasable goods of the store.
enum class StoreType : int32_t {
    S_FreeAds = 0, S_Offline = 1, S_Gift1 = 2, S_Gift2 = 3, S_Gift3 = 4,
    S_jewel_1 = 5, S_jewel_2 = 6, S_jewel_3 = 7, S_jewel_4 = 8, S_jewel_5 = 9,
    S_fruit_1 = 10, S_fruit_2 = 11, S_fruit_3 = 12, S_FreeAds_week = 13,
    S_gold_1 = 14, S_gold_2 = 15, S_gold_3 = 16, _null = 17,
};
