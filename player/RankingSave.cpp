/*
 * Ranks the player among the rivals and pays out ranking rewards. Building a record has RobotMgr
 * set up the rivals before it ranks the player, so that the comparison sees the new list.
 * ReceiveReward stamps the claim first, then passes currency to PlayerDataMgr and adds the
 * remaining kinds to counters kept in the record.
 */
#include "player/RankingSave.h"

#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "mall/events/RobotMgr.h"
#include "player/SaveMath.h"
#include "tables/AllTables.h"

namespace Vantor {

using engine::serial::Field;

RankingSave::RankingSave(int e) {
    (void)e;
    robotList.clear();
    boxAward_4 = 0;
    boxAward_5 = 0;
    boxAward_6 = 0;
    RobotMgr::OnInit();
    RecRankingTime = SaveMath::Now();
    getRewardTime = RecRankingTime;
    isCanReceive = false;
    GetPlayerRanking();
}

int RankingSave::RankAmong(const engine::BigInteger& F, const engine::BigInteger& R,
                           const std::vector<std::shared_ptr<RankingRobotData>>& robots) {
    const auto& table = PlayerRanking_DataGetter::GetArray();
    // Only an exact match with a row takes its rank from the table. A score between two rows, or
    // above the last one, goes on to the rivals.
    if (!table.empty() && F <= engine::BigInteger(table.back().playerLevel)) {
        for (const auto& row : table)
            if (F == engine::BigInteger(row.playerLevel)) return row.ranking;
    }
    for (size_t r = 1;; ++r) {
        // Running past the last rival gives 500, which is also the answer for an empty list.
        if (r - 1 >= robots.size()) return 500;
        const auto& robot = robots[r - 1];
        const engine::BigInteger score = robot ? robot->floos : engine::BigInteger(0);
        // A tie is settled by the revenue. With rivals at 900 and 500, a score of 700 ranks 2; a
        // score of 500 ranks 2 with revenue 600, but with revenue 400 it passes on and ends at
        // 500.
        if (F == score) {
            if (R >= score) return static_cast<int>(r);
        } else if (F > score) {
            return static_cast<int>(r);
        }
    }
}

int RankingSave::GetPlayerRanking() {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    static const std::vector<std::shared_ptr<RankingRobotData>> none;
    const auto& robots = mgr->data ? mgr->data->robotList : none;
    curRanking = RankAmong(mgr->GetPlayerFloos(), mgr->GetShoppingMallRevenue(-1), robots);
    return curRanking;
}

void RankingSave::SetRecRankingTime() { RecRankingTime = SaveMath::Now(); }

void RankingSave::ReceiveReward(const Tower_RankingAward_PropertyBase& proper) {
    getRewardTime = SaveMath::Now();
    isCanReceive = false;
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    for (size_t i = 0; i < proper.AwardNumber.size(); ++i) {
        if (i >= proper.AwardType.size()) break;  // a kind is needed for every amount
        const int n = proper.AwardNumber[i];
        switch (proper.AwardType[i]) {
            case 1: mgr->SetJewel(n, true); break;
            case 2: mgr->SetBook(engine::BigInteger(n), true); break;
            case 3:
                // The amount is a multiple of the current mall's revenue, not a sum of gold: 3
                // with a revenue of 1000 pays 3000.
                mgr->SetGold(SaveMath::Multiplication(mgr->GetShoppingMallRevenue(-1), static_cast<float>(n)), true, -1);
                break;
            case 4: boxAward_4 += n; break;
            case 5: boxAward_5 += n; break;
            case 6: boxAward_6 += n; break;
            default: break;
        }
    }
}

const engine::serial::ClassDesc<RankingSave>& RankingSave::Describe() {
    using C = RankingSave;
    static const engine::serial::ClassDesc<C> d("Vantor.RankingSave", {
        Field("robotList", &C::robotList),
        Field("RecRankingTime", &C::RecRankingTime),
        Field("isCanReceive", &C::isCanReceive),
        Field("getRewardTime", &C::getRewardTime),
        Field("curRanking", &C::curRanking),
        Field("boxAward_4", &C::boxAward_4),
        Field("boxAward_5", &C::boxAward_5),
        Field("boxAward_6", &C::boxAward_6),
    });
    return d;
}

}  // namespace Vantor
