#pragma once
// The ranking record: the player's place among the rivals and the ranking rewards.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/DateTime.h"
#include "engine/serial/Describe.h"
#include "player/PlayerRecords.h"

struct Tower_RankingAward_PropertyBase;

namespace Vantor {

class RankingSave {
public:
    std::vector<std::shared_ptr<RankingRobotData>> robotList;
    engine::DateTime RecRankingTime;
    bool isCanReceive = false;
    engine::DateTime getRewardTime;
    int32_t curRanking = 0;
    int32_t boxAward_4 = 0;
    int32_t boxAward_5 = 0;
    int32_t boxAward_6 = 0;

    RankingSave() = default;
    // A new record: the rivals are built (RobotMgr.OnInit) and the player ranked.
    explicit RankingSave(int e);

    // The player's rank, also stored in curRanking.
    int GetPlayerRanking();
    void SetRecRankingTime();
    // Pays one ranking reward row.
    void ReceiveReward(const Tower_RankingAward_PropertyBase& proper);

    // The ranking rule itself: the player's score F, the current mall's revenue R and the
    // rivals, best first.
    static int RankAmong(const engine::BigInteger& F, const engine::BigInteger& R,
                         const std::vector<std::shared_ptr<RankingRobotData>>& robots);

    static const engine::serial::ClassDesc<RankingSave>& Describe();
};

}  // namespace Vantor
