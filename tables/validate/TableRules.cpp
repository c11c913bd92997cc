// The rules on rows that the game's code relies on, by table area. Each comes from how the game
// reads the table: rows read by position, ids looked up, list elements indexed, divisors.
#include "tables/validate/TableRule.h"

namespace {

using K = RuleKind;

// These builders set the fields their kind needs and leave the rest at the defaults of TableRule,
// so args and element stay -1 and chapter stays 0. The designated initializers have to follow the
// order in which the struct declares its fields: moving a field there can stop these lines from
// compiling.
TableRule Rows(const char* t, int64_t n) { return {.table = t, .kind = K::RowCount, .n = n}; }
TableRule MinRows(const char* t, int64_t n) { return {.table = t, .kind = K::MinRows, .n = n}; }
// The id in row 0 is first, and each later row adds 1. With the default of 1 and a row count of
// 12, as for MallSkill, the column must read 1, 2, 3 up to 12 with no gap, which lets a row be
// found as id - 1.
TableRule Ids(const char* t, const char* c, int64_t first = 1) { return {.table = t, .kind = K::IdsInOrder, .column = c, .n = first}; }
// This asks only that values differ, so gaps and any order pass. It suits a table that is looked
// up by id, where Ids would be too strict.
TableRule Unique(const char* t, const char* c) { return {.table = t, .kind = K::Unique, .column = c}; }
// No column is named, because this kind works on the key column of the table. Both ends count:
// 1001 to 1003 asks for the three ids 1001, 1002 and 1003. Ids outside the range are not forbidden
// by this rule.
TableRule HasIds(const char* t, int64_t lo, int64_t hi) { return {.table = t, .kind = K::HasIds, .lo = lo, .hi = hi}; }
// Compares one row with the next, while ListAsc compares the elements inside a single row's list.
// Equal neighbours pass in both: 5, 5, 8 is in order and 5, 4 is not.
TableRule Asc(const char* t, const char* c) { return {.table = t, .kind = K::Ascending, .column = c}; }
TableRule ListAsc(const char* t, const char* c) { return {.table = t, .kind = K::ListAscending, .column = c}; }
TableRule Len(const char* t, const char* c, int64_t n) { return {.table = t, .kind = K::ListLength, .column = c, .n = n}; }
TableRule MinLen(const char* t, const char* c, int64_t n) { return {.table = t, .kind = K::ListMinLength, .column = c, .n = n}; }
TableRule MaxLen(const char* t, const char* c, int64_t n) { return {.table = t, .kind = K::ListMaxLength, .column = c, .n = n}; }
// Here other is a second list column of the same table, not another table as in Ref. The length is
// compared within one row: with plus at 1, a RandomByWeight of 4 elements asks for 5 elements in
// RobotRandFloos, one bound more than there are weights.
TableRule LenOf(const char* t, const char* c, const char* other, int64_t plus = 0) {
    return {.table = t, .kind = K::ListLengthOf, .column = c, .n = plus, .other = other};
}
// Here other is an int column of the same row, and its value is the least length. A MaxSitCount of
// 8 asks for 8 or more elements in UnlockCost; longer lists pass, so the table may hold spare
// entries.
TableRule LenAtLeast(const char* t, const char* c, const char* other) {
    return {.table = t, .kind = K::ListAtLeastValue, .column = c, .other = other};
}
// Zero fails as well as negative values, and on a list one bad element is enough to break the
// rule. Use AtLeast with 0 for a column where zero is a valid amount.
TableRule Positive(const char* t, const char* c) { return {.table = t, .kind = K::Positive, .column = c}; }
TableRule AtLeast(const char* t, const char* c, int64_t n) { return {.table = t, .kind = K::AtLeast, .column = c, .n = n}; }
// Both ends are allowed values, so a range that starts at 0 lets 0 through. A column that must
// also not be 0 needs a Positive rule beside it. On a list the range holds for every element
// unless Elem narrows it.
TableRule Range(const char* t, const char* c, int64_t lo, int64_t hi) {
    return {.table = t, .kind = K::InRange, .column = c, .lo = lo, .hi = hi};
}
TableRule NotEmpty(const char* t, const char* c) { return {.table = t, .kind = K::NotEmpty, .column = c}; }
// With allowNone, 0 and negative values are skipped and only ids above 0 are looked up in other.
// The chapter is needed when a single sheet points into a per-chapter table: Worker is checked
// with roomId1 against chapter 1 of StoreAreaBasic and roomId2 against chapter 2. As the last
// parameter it can only be given together with an explicit allowNone.
TableRule Ref(const char* t, const char* c, const char* other, bool allowNone = false, int chapter = 0) {
    return {.table = t, .kind = K::RefId, .column = c, .other = other, .chapter = chapter, .allowNone = allowNone};
}
// Leaves args at -1, so the text must exist in every language file but its placeholders are not
// checked. Where the number of format arguments is known, TextArgs makes the stricter rule.
TableRule Text(const char* t, const char* c, bool allowNone = false) {
    return {.table = t, .kind = K::TextRef, .column = c, .allowNone = allowNone};
}
// A text the game formats with `args` arguments (0: shown as stored, or nested in another text).
TableRule TextArgs(const char* t, const char* c, int args) {
    // There is no allowNone here, so an empty pair breaks the rule. With args at 1, as for
    // EffectDetail of MallSkill, a text may use the first argument but no placeholder beyond it.
    return {.table = t, .kind = K::TextRef, .column = c, .args = args};
}
TableRule TextPairs(const char* t, const char* c) { return {.table = t, .kind = K::TextRefPairs, .column = c}; }
// Looks at the total and not at single rows: weights 0, 0, 5 pass with a sum of 5, while 0, 0, 0
// fail. A weighted draw over a total of 0 would have nothing to pick from.
TableRule Weights(const char* t, const char* c) { return {.table = t, .kind = K::WeightSum, .column = c}; }
// count rows for each id lo..hi
TableRule RunsFixed(const char* t, int64_t count, int64_t lo, int64_t hi) {
    // A hi above 0 selects the id range and an n above 0 selects the fixed count, so other and
    // otherColumn play no part. For FoodCourtProp, with count 3 and ids 1 to 10, each id needs a
    // run of at least 3 rows, which makes 30 rows or more.
    return {.table = t, .kind = K::RunsPerId, .n = count, .lo = lo, .hi = hi};
}
// rows for each key of `other`, as many as its column `countColumn` (or a fixed count)
TableRule RunsOf(const char* t, const char* other, const char* countColumn, int64_t count = 0) {
    // Leaves lo and hi at 0, which makes the keys of other the ids. A count above 0 wins over
    // countColumn, so StoreAreaStage passes an empty column name and 10. With count at 0 the need
    // differs per id: a MallSkill row whose MaxTier is 5 asks for 5 consecutive rows of that skill
    // in MallSkillLevel.
    return {.table = t, .kind = K::RunsPerId, .n = count, .other = other, .otherColumn = countColumn};
}

// Upper bounds of waits, in seconds.
constexpr int64_t kHour = 3600, kDay = 24 * kHour, kWeek = 7 * kDay;

// The rule on one element of a list only.
TableRule Elem(TableRule r, int element) {
    // The rule arrives by value, so only this copy is narrowed and the call can wrap any builder.
    // For emojeRate it lets two ranges stand on one list: element 0 lies in 0 to 100 and element 1
    // in 0 to 3600. Without the index both ranges would hold for both elements.
    r.element = element;
    return r;
}

// A time in seconds the game waits by or divides by: above 0, within `max`.
void Seconds(std::vector<TableRule>& r, const char* t, const char* c, int64_t max = kHour) {
    // Two rules are needed because the range below includes 0. With the default max, 0 breaks this
    // one, 3601 breaks the range, and 3600 still passes.
    r.push_back(Positive(t, c));
    r.push_back(Range(t, c, 0, max));
}

// Gathers the rules in two ways: the braces hold those written out one by one, and the loops after
// them append those that repeat over several tables or columns. The rules of one column can
// therefore sit in both places. ShoppingTime, for one, gets its lower limit in the braces and its
// upper limit further down, so look for the table name in the whole function before changing a
// limit.
std::vector<TableRule> Build() {
    // Three run rules are spelled out because they pair a fixed id range with a count column,
    // which no builder does. VendingPropsLevel takes the count from the row keyed by the id,
    // FoodCourtSalesLevel from row id - 1, so id 2 reads row 1, and ToiletsUp from row 0 for all
    // ten ids. Limits such as kDay / 60 turn seconds into the unit of the column: 1440 minutes, or
    // 168 hours for kWeek / 3600.
    std::vector<TableRule> r = {
        // --- chapters and the mall skill tree ---
        Ids("ChapterMap", "ChapterID"), MinRows("ChapterMap", 4),  // the map reads rows 0..3 by position
        TextArgs("ChapterMap", "MapDisplayName", 0), Text("ChapterMap", "PlotContent"),
        Rows("MallSkill", 12), Ids("MallSkill", "SkillId"), Positive("MallSkill", "MaxTier"),
        Range("MallSkill", "UnlockCurrencyType", 1, 3), TextArgs("MallSkill", "AbilityName", 0), TextArgs("MallSkill", "EffectDetail", 1),
        RunsOf("MallSkillLevel", "MallSkill", "MaxTier"),

        // --- quests, cards, tutorial scripts, languages ---
        MinRows("Quest", 1), Ids("Quest", "MissionID"), Range("Quest", "CategoryID", 1, 21),
        Ref("Quest", "CategoryID", "QuestType"),
        Rows("QuestType", 21), Ids("QuestType", "id"), Text("QuestType", "dec"),
        MinRows("PictorialBook", 1), Unique("PictorialBook", "ID"), Positive("PictorialBook", "gradeType"),
        TextArgs("PictorialBook", "Name", 0), Text("PictorialBook", "DescID"),
        MinRows("GameGuide", 14), TextPairs("GameGuide", "Dec"),
        HasIds("LanguageConfig", 1, 24), Unique("LanguageConfig", "ID"),

        // --- shop rooms and their staff ---
        Rows("StoreAreaBasic", 10), Ids("StoreAreaBasic", "StoreCodeID"), Positive("StoreAreaBasic", "MaxCapacity"),
        MinLen("StoreAreaBasic", "ClerkID", 1), MaxLen("StoreAreaBasic", "ClerkID", 5), Ref("StoreAreaBasic", "ClerkID", "Sales"),
        MinLen("StoreAreaBasic", "RolePromoteID", 1), NotEmpty("StoreAreaBasic", "Badge"),
        TextArgs("StoreAreaBasic", "OutletNameID", 0), Text("StoreAreaBasic", "AreaDesc"),
        RunsOf("StoreAreaStage", "StoreAreaBasic", "", 10), Range("StoreAreaStage", "DealRate", 0, 100),
        Text("StoreAreaStage", "TierNameID"), Text("StoreAreaStage", "TierDescID"),
        RunsOf("ShelfUnlock", "StoreAreaBasic", "MaxCapacity"),
        Rows("ShoppingTime", 10), Ids("ShoppingTime", "StoreID"),
        AtLeast("ShoppingTime", "MaxLevel", 5),  // a milestone per level from 2: the fourth needs level 5
        Positive("ShoppingTime", "ShoppingTime"),
        Positive("Sales", "maxLevel"), Range("Sales", "RecruitType", 1, 2), Text("Sales", "Name"), Text("Sales", "Desc"),
        RunsOf("SalesLevel", "Sales", "maxLevel"), Range("SalesLevel", "RecruitType", 1, 2),
        MinLen("SalesLevel", "addMoveSpeed", 2), MinLen("SalesLevel", "SalesCob", 1),

        // --- vending machine ---
        MinRows("VendingSystem", 1), Text("VendingSystem", "DisplayName"),
        Rows("VendingTabUnlock", 10), Ids("VendingTabUnlock", "ItemID"), Positive("VendingTabUnlock", "LevelCap"),
        {.table = "VendingPropsLevel", .kind = K::RunsPerId, .lo = 1, .hi = 10, .other = "VendingTabUnlock", .otherColumn = "LevelCap"},
        Text("VendingPropsLevel", "ItemName"), Text("VendingPropsLevel", "ItemDescription"),

        // --- food court ---
        HasIds("FoodCourt", 1, 1), Positive("FoodCourt", "MaxSitCount"), LenAtLeast("FoodCourt", "UnlockCost", "MaxSitCount"),
        RunsFixed("FoodCourtProp", 3, 1, 10), Text("FoodCourtProp", "PropNae"), Text("FoodCourtProp", "PropDesc"),
        MinRows("FoodCourtTime", 1), Ids("FoodCourtTime", "ID"), Positive("FoodCourtTime", "MaxTimeLv"),
        Rows("FoodCourtSales", 2), Positive("FoodCourtSales", "maxLevel"), Range("FoodCourtSales", "RecruitType", 1, 2),
        Text("FoodCourtSales", "Name"), Text("FoodCourtSales", "Desc"),
        {.table = "FoodCourtSalesLevel", .kind = K::RunsPerId, .lo = 1, .hi = 2, .other = "FoodCourtSales", .otherColumn = "maxLevel", .byIndex = true},
        MinLen("FoodCourtSalesLevel", "addMoveSpeed", 2), Range("FoodCourtSalesLevel", "RecruitType", 1, 2),
        RunsFixed("FoodCourtCashierLevel", 1, 1, 1),

        // --- customers, customer flow, parking ---
        HasIds("Customer", 1001, 1003),
        Rows("BubbleSystem", 33), Ids("BubbleSystem", "FeedbackCauseID"), Positive("BubbleSystem", "RelatedEmoticon"),
        Text("BubbleSystem", "CommentText1"), Text("BubbleSystem", "CommentText2"), Text("BubbleSystem", "CommentText3"),
        Text("BubbleSystem", "complain1"), Text("BubbleSystem", "complain2"), Text("BubbleSystem", "complain3"),
        MinRows("CustomerFlow", 1),
        Rows("CustomerFlowAds", 4), Range("CustomerFlowAds", "goldORjewel", 1, 3), Positive("CustomerFlowAds", "time"),
        MinRows("ParkingLot1F", 1), Range("ParkingLot1F", "num2", 0, 20),  // the upper lot has 20 spaces
        MinRows("ParkingLot2F", 1),
        MinRows("VIPCustomer", 1), Len("VIPCustomer", "collectPrognum", 4), Len("VIPCustomer", "collectProgChapterType", 4),
        Len("VIPCustomer", "collectProgChapterNum", 4), ListAsc("VIPCustomer", "collectPrognum"),
        Positive("VIPCustomer", "collectPrognum"),  // element 3 divides the progress bar

        // --- toilets ---
        MinRows("ToiletsBasic", 1), Ids("ToiletsBasic", "ID"), Positive("ToiletsBasic", "probMaxLv"),
        Range("ToiletsBasic", "MaxSitCount", 1, 8), LenAtLeast("ToiletsBasic", "UnlockCost", "MaxSitCount"),
        Positive("ToiletsBasic", "baseTime"), Text("ToiletsBasic", "NameID"),
        {.table = "ToiletsUp", .kind = K::RunsPerId, .lo = 1, .hi = 10, .other = "ToiletsBasic", .otherColumn = "probMaxLv", .firstRow = true},
        Text("ToiletsUp", "PropNae"), Text("ToiletsUp", "PropDesc"),
        MinRows("ToiletsTime", 1), Ids("ToiletsTime", "ID"), Positive("ToiletsTime", "MaxTimeLv"),
        Rows("ToiletsSales", 2), Ids("ToiletsSales", "ID"), Positive("ToiletsSales", "maxLevel"),
        Range("ToiletsSales", "RecruitType", 1, 2), Text("ToiletsSales", "Name"), Text("ToiletsSales", "Desc"),
        RunsOf("ToiletsSalesLevel", "ToiletsSales", "maxLevel"), Len("ToiletsSalesLevel", "addMoveSpeed", 2),
        Range("ToiletsSalesLevel", "RecruitType", 1, 2),

        // --- staff (shop managers) ---
        MinRows("Worker", 1), Ids("Worker", "ID"), Range("Worker", "gradeType", 1, 3),
        AtLeast("Worker", "maxLevel", 10),  // the skill tip reads stages 1 to 10 of every manager
        Positive("Worker", "advNeedLv"), MinLen("Worker", "valueBase", 4), MinLen("Worker", "unlockJewel", 2),
        Ref("Worker", "roomId1", "StoreAreaBasic", true, 1), Ref("Worker", "roomId2", "StoreAreaBasic", true, 2),
        TextArgs("Worker", "Name", 0),
        Ref("Worker", "jobId", "BattleGoodsType", true),  // a manager sells the goods of its job faster
        RunsOf("WorkerLevel", "Worker", "maxLevel"), Len("WorkerLevel", "valueFac", 4), MaxLen("WorkerLevel", "value", 4),
        Positive("WorkerLevel", "UpProm2"),  // the card's advance bar divides by it
        Len("WorkerLevel", "Skill2Effect", 2), Len("WorkerLevel", "Skill3Effect", 2), Len("WorkerLevel", "Skill4Effect", 2),
        Ref("WorkerLevel", "Skill1ID", "WorkerSkill"), Ref("WorkerLevel", "Skill2ID", "WorkerSkill", true),
        Ref("WorkerLevel", "Skill3ID", "WorkerSkill", true), Ref("WorkerLevel", "Skill4ID", "WorkerSkill", true),
        Ref("WorkerLevel", "shopRoomId", "StoreAreaBasic", true, 1), Ref("WorkerLevel", "shopRoomId", "StoreAreaBasic", true, 2),
        MinRows("WorkerSkill", 1), Ids("WorkerSkill", "ID"), TextArgs("WorkerSkill", "name", 0), Text("WorkerSkill", "SkillDesc"),
        MinRows("WorkerUpLv", 1),

        // --- events ---
        Rows("AdsEventLeft", 2),
        MinRows("AdsEventLeft2", 1), Len("AdsEventLeft2", "RewardFloatFactor", 2),
        Rows("AdsEventRight", 3), MinLen("AdsEventRight", "RewardFactor", 1),
        Text("AdsEventRight", "ActivityName"), Text("AdsEventRight", "ActivityDetail"), Text("AdsEventRight", "IncomeDesc", true),
        Rows("SuperCustomerBase", 6), Ids("SuperCustomerBase", "VipCustomerID"),  // row k - 1 is monster k

        // --- battle mode ---
        Rows("BattleLevel", 250), Ids("BattleLevel", "ID"), Len("BattleLevel", "GoodID", 3),  // three goods slots
        Ref("BattleLevel", "GoodID", "BattleGoods"), Positive("BattleLevel", "GoodAmount1"),
        Positive("BattleLevel", "GoodAmount2"), Positive("BattleLevel", "GoodAmount3"),
        Ref("BattleLevel", "BossPropertyID", "BossProperty", true),  // 0 on levels without a boss
        MaxLen("BattleLevel", "BossPropertyID", 2),                  // a boss demands two attributes
        Ref("BattleLevel", "Reward1ID", "BattleReward", true),       // 0 hides the reward slot
        Ref("BattleLevel", "Reward2ID", "BattleReward", true), Ref("BattleLevel", "Reward3ID", "BattleReward", true),
        Ref("BattleLevel", "OfflineGoodID", "BattleReward"),
        MinRows("BattleGoods", 1), Ref("BattleGoods", "GoodTypeID", "BattleGoodsType"),
        MinRows("BattleGoodsType", 1),
        Rows("BattleReward", 3), Ids("BattleReward", "ID"),
        Rows("BossProperty", 4), Ids("BossProperty", "ID"), TextArgs("BossProperty", "LanguageID", 0),

        // --- reward boxes, lottery, gifts ---
        Rows("Box", 3), Text("Box", "name"), Range("Box", "MustId", 1, 4), LenOf("Box", "recruitNum", "MustId"),
        Len("Box", "MustProb", 2), Range("Box", "MustProb", 0, 100),  // a table number and a percent
        Rows("Turntable", 6), Ids("Turntable", "OrderID"), Weights("Turntable", "PrizeWeight"),
        MinRows("Choice3Pack", 1), Ids("Choice3Pack", "WishID"), Asc("Choice3Pack", "PrerequisiteChapter"),
        Len("Choice3Pack", "RewardConfig", 2), Weights("Choice3Pack", "WeightValue"),
        Rows("GiftPack", 3), Ids("GiftPack", "GiftId"), MinLen("GiftPack", "ShopManagerID", 2),
        Ref("GiftPack", "ShopManagerID", "Worker"),
        Rows("CurrentMoney", 6), Ids("CurrentMoney", "ID"),

        // --- store ---
        Rows("StoreGem", 5), Ids("StoreGem", "RechargePlanID"),
        Rows("StoreGold", 3), Positive("StoreGold", "GoldDuration"),  // the top-up prices gold per minute of it
        MinRows("StoreMgr", 1), MinLen("StoreMgr", "IncomeInterval", 2), ListAsc("StoreMgr", "IncomeInterval"), Positive("StoreMgr", "IncomeInterval"),
        LenOf("StoreMgr", "RevenueMultiplier", "IncomeInterval"), Positive("StoreMgr", "RevenueMultiplier"),
        Rows("GoogleStoreKey", 17), NotEmpty("GoogleStoreKey", "AndroidProductID"), Unique("GoogleStoreKey", "AndroidProductID"),
        NotEmpty("GoogleStoreKey", "iOSProductID"), Unique("GoogleStoreKey", "iOSProductID"),

        // --- ranking ---
        MinRows("Tower_RankingList", 1), Positive("Tower_RankingList", "RenderCount"),
        Positive("Tower_RankingList", "AwardDayTime"),
        LenOf("Tower_RankingList", "RobotRandFloos", "RandomByWeight", 1), ListAsc("Tower_RankingList", "RobotRandFloos"),
        Weights("Tower_RankingList", "RandomByWeight"),
        MinRows("Tower_RankingAward", 1), MinLen("Tower_RankingAward", "floos", 1), MaxLen("Tower_RankingAward", "floos", 2),
        LenOf("Tower_RankingAward", "AwardNumber", "AwardType"), Range("Tower_RankingAward", "AwardType", 1, 6),
        MinRows("PlayerRanking", 1), Asc("PlayerRanking", "playerLevel"),
        MinRows("RankList", 1),

        // --- constants ---
        // Waits in seconds (cool-downs, countdowns, service times): never negative, and below a
        // day or a week so that a timer can reach them and sums of them stay within an int.
        Range("AppConst", "WishHouseCD", 0, kWeek), Range("AppConst", "OfflineTime", 0, kWeek),
        Range("AppConst", "SpecialEventInterval", 0, kWeek), Range("AppConst", "vendingTime", 0, kHour),
        Positive("AppConst", "vendingIncomeTime"), Range("AppConst", "vendingIncomeTime", 0, kDay),
        Positive("AppConst", "queueTimeCashCheck"), Range("AppConst", "queueTimeCashCheck", 0, kHour),
        Range("AppConst", "bubbleCD", 0, kHour), Range("AppConst", "lazyCD", 0, kDay),
        Positive("AppConst", "lazyMaxTime"), Range("AppConst", "lazyMaxTime", 0, kDay),
        Positive("AppConst", "thiefCD"), Range("AppConst", "thiefCD", 0, kDay),
        Positive("AppConst", "thiefTime"), Range("AppConst", "thiefTime", 0, kHour),
        Positive("AppConst", "CanteenCashierTime"), Range("AppConst", "CanteenCashierTime", 0, kHour),
        // Waits and caps in minutes or hours.
        Positive("AppConst", "OfflineMaxTime"), Range("AppConst", "OfflineMaxTime", 0, kWeek / 60),
        Range("AppConst", "MaxHangUpTime", 0, kDay / 60), Range("AppConst", "doubleIncomeTime", 1, 60),
        Range("AppConst", "AddBattleCount", 0, kDay / 60), Range("AppConst", "freeBoxTime", 0, kWeek / 3600),
        Range("AppConst", "thiefAwardTime", 0, kDay / 60),
        // Counts: thefts per visit (a visit lasts thiefNum x thiefTime), staff lazy at once, rooms
        // waited for, top-ups a day.
        Positive("AppConst", "thiefNum"), Range("AppConst", "thiefNum", 0, 1000), Range("AppConst", "lazyAiCount", 0, 100),
        Range("AppConst", "LotteryMaxTimesEvery", 0, 1000), Range("AppConst", "combatUnlockRoomIndex", 1, 10),
        Range("AppConst", "unlockMonsterEventRoomId", 0, 10), Range("AppConst", "unlockMakeFullRoomId", 0, 10),
        Range("AppConst", "MakeFullMaxCount", 0, 1000),
        // Percents and percent chances.
        Range("AppConst", "liveGoToWcRito", 0, 100), Range("AppConst", "GoToVendingRito", 0, 100),
        Range("AppConst", "queueAngerEmo", 0, 100), Range("AppConst", "lazyProb", 0, 100),
        Range("AppConst", "roomUnlockCardRato", 0, 100), Range("AppConst", "MakeFullGoldRote", 0, 100),
        Range("AppConst", "acceleration", 1, 100),  // service times times this / 100 during the speed-up
        Range("AppConst", "doubleIncomeCoe", 0, 10000), Range("AppConst", "offlineDoubleIncomeCoe", 0, 10000),
        Range("AppConst", "PassengerflowRatio", -99, 1000),  // customers per minute x (100 + percent) / 100
        Elem(Range("AppConst", "emojeRate", 0, 100), 0), Elem(Range("AppConst", "emojeRate", 0, kHour), 1),
        // Factors and multipliers.
        Range("AppConst", "OfflineAdMuil", 1, 100), Range("AppConst", "OfflineJewelMuil", 1, 100),
        Range("AppConst", "OfflineMallCoe", 0, 1000), Range("AppConst", "MallIncomeCoe", 0, 1000),
        Range("AppConst", "FreeAdReveneCoe", 0, 1000), Range("AppConst", "canteenIncomeCoe", 0, 1000),
        Range("AppConst", "BuyFreeAdTouchAdCDTimeCoe", 0, 10), Range("AppConst", "BuyFreeAdSpecialEventCDTimeCoe", 0, 10),
        Range("AppConst", "thiefRatio", 0, 1000), Range("AppConst", "thiefAwardRatio", 0, 1000),
        Range("AppConst", "battle_mgrAttack_Rate", 0, 1000), Range("AppConst", "battle_bossReduce_Rate", 0, 1),
        Elem(Range("AppConst", "offlineLazy", 0, kDay / 60), 0),  // above 0: an irregular rule
        Elem(Range("AppConst", "offlineLazy", 0, 1000), 1),
        // Amounts of gems and customers.
        AtLeast("AppConst", "doubleOfflineJewel", 0), AtLeast("AppConst", "OfflineJewelCount", 0),
        AtLeast("AppConst", "LotteryNeedJewel", 0), AtLeast("AppConst", "MachineExpandJewel", 0),
        AtLeast("AppConst", "changeNameJewel", 0), AtLeast("AppConst", "spectEventJewel", 0),
        AtLeast("AppConst", "haveFreeAdsDoubleUseJewel", 0), AtLeast("AppConst", "playads5GetJewel", 0),
        AtLeast("AppConst", "playLotter3GetJewel", 0), Range("AppConst", "touchAdsCustomerCount", 0, 10000),
        Range("AppConst", "DailyGiftPack", 0, 1000000),
        // Not read by the game, but a walking speed all the same: a value past any speed is a slip.
        Range("AppConst", "roleMoveSpeed", 0, 1000),
        Len("AppConst", "PassengerflowRatio", 5), Len("AppConst", "touchAdsCustomerCount", 2),
        ListAsc("AppConst", "touchAdsCustomerCount"),  // [lowest, highest] extra customers of the bus
        Len("AppConst", "DailyGiftPack", 2), Len("AppConst", "canteenIncomeCoe", 2), Len("AppConst", "offlineLazy", 2),
        Len("AppConst", "emojeRate", 2), Len("AppConst", "fristOpenBoxID", 2), Ref("AppConst", "fristOpenBoxID", "Worker"),
        Positive("AppConst", "AddBattleCount"), Positive("AppConst", "MaxHangUpTime"),
        Positive("AppConst", "SpecialEventInterval"),  // the event cool-down
        Range("AppConst", "LotteryResetTime", 0, 23),
    };
    // Service and work times (a staff member's countdowns, a customer's stay), cool-downs between
    // them (0 allowed: no pause) and the events' timers.
    for (const char* t : {"SalesLevel", "FoodCourtSalesLevel", "ToiletsSalesLevel", "WorkerLevel"}) {
        // The column must exist in all four tables of the loop, since the same name is used for
        // each. SalesTime has to be above 0 and at most 3600.
        Seconds(r, t, "SalesTime");
        r.push_back(Range(t, "SalesCD", 0, kHour));
    }
    // Going through Seconds, all three columns must be above 0, the two cool-downs included. That
    // is stricter than SalesCD, which may be 0.
    for (const char* c : {"cashierAllTime", "cashierTimeCd", "workCD"}) Seconds(r, "WorkerLevel", c);
    // Passes kDay because the default limit of an hour would refuse longer values; up to 86400
    // seconds are allowed here.
    Seconds(r, "WorkerLevel", "autoCashCD", kDay);
    // In these two tables Skill1Effect is held to the limits of a time, above 0 and at most 3600
    // seconds. A new meaning for the column would need another rule here.
    for (const char* t : {"CashierLevel", "FoodCourtCashierLevel"}) Seconds(r, t, "Skill1Effect");
    Seconds(r, "StoreAreaStage", "LeisureTime");
    r.push_back(Range("ShoppingTime", "ShoppingTime", 0, kHour));  // above 0: above
    // Unlike the time itself, the reduction may be 0, so no Positive rule goes with it.
    r.push_back(Range("ShoppingTime", "LevelTimeReduction", 0, kHour));
    for (const char* t : {"FoodCourtTime", "ToiletsTime"}) {
        Seconds(r, t, "Time");
        // A level may take nothing off the time, so 0 is allowed here while Time must be above 0.
        r.push_back(Range(t, "ReduceTime", 0, kHour));
    }
    // Adds only the upper limit. The Positive rule on baseTime in the list above refuses 0, and
    // together they allow what Seconds would.
    r.push_back(Range("ToiletsBasic", "baseTime", 0, kHour));
    Seconds(r, "ParkingLot2F", "CD");
    // Event durations and the trigger cool-down of SuperCustomerBase may last up to a day, so
    // these calls replace the default limit of an hour.
    Seconds(r, "AdsEventLeft", "EventDuration", kDay);
    Seconds(r, "AdsEventRight", "EventDuration", kDay);
    Seconds(r, "SuperCustomerBase", "EventTriggerCD", kDay);
    // The list above already asks for a time above 0; this adds the limit of 86400 seconds.
    r.push_back(Range("CustomerFlowAds", "time", 0, kDay));
    Seconds(r, "GiftPack", "GoldEarningTime", kDay);
    // No Positive rule goes with this range, so a duration of 0 is accepted. GoldEarningTime of
    // the same table must be above 0.
    r.push_back(Range("GiftPack", "LimitedEventDuration", 0, kWeek));
    // GoldDuration is counted in minutes, so the week is divided by 60: 604800 / 60 gives 10080.
    // Without the division the limit would be sixty times too high. The list above refuses 0, as
    // the duration serves as a divisor.
    r.push_back(Range("StoreGold", "GoldDuration", 0, kWeek / 60));
    // SalesCob is a list with at least one element by the rule above, and each of its elements
    // must lie in this range.
    r.push_back(Range("SalesLevel", "SalesCob", 0, 1000));
    // A percent chance, so both 0 (never) and 100 (always) are valid.
    r.push_back(Range("BubbleSystem", "TriggerRate", 0, 100));
    r.push_back(Range("StoreAreaStage", "RepeatRate", 0, 100));
    for (const char* t : {"BoxReward1", "BoxReward2", "BoxReward3", "BoxReward4"}) {
        r.push_back(MinRows(t, 1));
        // Only distinct ids are asked for, not ids in row order, so rows of a reward table can be
        // removed or moved without renumbering the others.
        r.push_back(Unique(t, "ID"));
        // Together with the next rule this leaves one or two elements: an empty list fails here
        // and a list of three fails there.
        r.push_back(MinLen(t, "RewardNum", 1));
        r.push_back(MaxLen(t, "RewardNum", 2));
        r.push_back(Weights(t, "weight"));
        // A RewardID above 0 must be a key of Worker. Values of 0 or below are skipped, so a row
        // can hold a reward that is not a manager.
        r.push_back(Ref(t, "RewardID", "Worker", true));
    }
    for (const char* t : {"SuperCustomer1", "SuperCustomer2", "SuperCustomer3", "SuperCustomer4", "SuperCustomer5",
                          "SuperCustomer6"}) {
        r.push_back(MinRows(t, 1));
        // Rows must stay sorted by their requirement, with equal values allowed. A new row
        // therefore goes at its place in the order and not simply at the end.
        r.push_back(Asc(t, "MinCombatReq"));
        r.push_back(Range(t, "RewardTypeFlag", 1, 2));
    }
    // Each of these columns must hold exactly two elements. FloorsArr4 is in this loop but not in
    // the next, so its two elements may come in any order, while for the others the first may not
    // exceed the second. A new band or growth column has to be added to both loops to get both
    // checks.
    for (const char* c : {"FloorsArr1", "FloorsArr2", "FloorsArr3", "FloorsArr4", "FloorsArr10", "AddFloors1", "AddFloors2",
                          "AddFloors3", "AddFloors4", "AddFloors5", "AddFloors6", "AddFloors7", "AddFloors8", "AddFloors9",
                          "AddFloors10"})
        r.push_back(Len("Tower_RankingList", c, 2));
    // (low, high) bounds: a band's score range, or the range a daily growth is drawn from.
    for (const char* c : {"FloorsArr1", "FloorsArr2", "FloorsArr3", "FloorsArr10", "AddFloors1", "AddFloors2", "AddFloors3",
                          "AddFloors4", "AddFloors5", "AddFloors6", "AddFloors7", "AddFloors8", "AddFloors9", "AddFloors10"})
        r.push_back(ListAsc("Tower_RankingList", c));
    // The rules keep bare pointers to their names and not copies. That holds after the return
    // because the names, those from the loops included, are string literals, which live as long as
    // the program. A name built at run time, such as the c_str() of a local string, would be left
    // dangling.
    return r;
}

}  // namespace

const std::vector<TableRule>& GameTableRules() {
    // Built on the first call and kept until the program ends, so later calls return the same
    // vector and callers may hold on to the reference. The language makes this first
    // initialization happen once even when several threads call at the same time.
    static const std::vector<TableRule> rules = Build();
    return rules;
}
