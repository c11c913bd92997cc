/*
 * Defines three plain records and describes their fields to the serial layer. Each record pairs
 * its default values with a static Describe, which ties a text name to a member pointer.
 * BattleData owns its team through a list of BattleMgrData entries; the review record stands
 * alone.
 */
#pragma once
// Player-wide records without a namespace: the review prompt's state and the battle mode's
// saved state. Shared with the framework's helpers (review gating, battle counters).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DateTime.h"
#include "engine/serial/Describe.h"

class PlayerInappReviewData {
public:
    float playerGameTime = 0;
    bool isReviewed = false;
    int32_t cancleTime = 0;
    bool isCancle = false;

    PlayerInappReviewData() = default;
    // The id is ignored, so the result equals a default-constructed record.
    explicit PlayerInappReviewData(int id) { (void)id; }

    static const engine::serial::ClassDesc<PlayerInappReviewData>& Describe() {
        using engine::serial::Field;
        using C = PlayerInappReviewData;
        // Built on the first call and returned by reference afterwards. The text name is given
        // apart from the member pointer, so a member can be renamed in code while its described
        // name stays the same.
        static const engine::serial::ClassDesc<C> d("PlayerInappReviewData", {
                                                                                 Field("playerGameTime", &C::playerGameTime),
                                                                                 Field("isReviewed", &C::isReviewed),
                                                                                 Field("cancleTime", &C::cancleTime),
                                                                                 Field("isCancle", &C::isCancle),
                                                                             });
        return d;
    }
};

// One entry of BattleData's mgrList. The level constructor adds five of these with their defaults,
// mgrID 0 and used false.
class BattleMgrData {
public:
    int32_t mgrID = 0;
    bool used = false;

    static const engine::serial::ClassDesc<BattleMgrData>& Describe() {
        using engine::serial::Field;
        using C = BattleMgrData;
        static const engine::serial::ClassDesc<C> d("BattleMgrData", {
                                                                         Field("mgrID", &C::mgrID),
                                                                         Field("used", &C::used),
                                                                     });
        return d;
    }
};

class BattleData {
public:
    int32_t battleMap = 0;
    int32_t battleLevel = 0;
    // Copying a BattleData copies only these pointers, so both copies then share the same entries,
    // and a change made through one shows in the other.
    std::vector<std::shared_ptr<BattleMgrData>> mgrList;
    bool isTime2 = false;
    engine::DateTime battleOfflineDate;
    float battleOfflineTime = 0;
    bool battleSystemOpen = false;
    int32_t joinCount = 0;
    // The level constructor sets this to AddBattleCount times 300, so a table value of 4 gives
    // 1200.
    int32_t battleCountTime = 0;

    // Leaves the map at 0 and the team list empty, unlike the level constructor; code that indexes
    // mgrList has to check its size first.
    BattleData() = default;
    // A new battle state at `level`: map 1, five empty team slots, five chances banked.
    explicit BattleData(int level);

    static const engine::serial::ClassDesc<BattleData>& Describe() {
        using engine::serial::Field;
        using C = BattleData;
        // Lists all nine members; a member added to the class is not part of the description until
        // it is added here too.
        static const engine::serial::ClassDesc<C> d("BattleData", {
                                                                      Field("battleMap", &C::battleMap),
                                                                      Field("battleLevel", &C::battleLevel),
                                                                      Field("mgrList", &C::mgrList),
                                                                      Field("isTime2", &C::isTime2),
                                                                      Field("battleOfflineDate", &C::battleOfflineDate),
                                                                      Field("battleOfflineTime", &C::battleOfflineTime),
                                                                      Field("battleSystemOpen", &C::battleSystemOpen),
                                                                      Field("joinCount", &C::joinCount),
                                                                      Field("battleCountTime", &C::battleCountTime),
                                                                  });
        return d;
    }
};
