#pragma once
// The contents of a reward box: slots by tier from the box's row (a chance tier kept by its
// percentage), the guaranteed managers of the first free boxes, then one weighted reward per slot
// from the tier's table. Every draw goes through the engine's random source.
#include <optional>
#include <vector>

struct BoxAward {
    int id = 0;   // a manager (Worker id), or 0 or less for manual points
    int num = 0;
    friend bool operator==(const BoxAward&, const BoxAward&) = default;
};

// One row of a tier's table, whichever table it came from.
struct BoxRewardRow {
    int ID = 0;
    int RewardID = 0;
    std::vector<int> RewardNum;
    int weight = 0;
};

namespace BoxRoll {

// The rows of tier 1..4 (BoxReward1..BoxReward4), in table order.
std::vector<BoxRewardRow> TierRows(int tier);
// The candidates of a tier for a box already holding `current`: every row for tier 1; for
// tiers 2..4 the rows whose manager is in the box already or works in an open shop room of the
// current mall, or every row when none does.
std::vector<BoxRewardRow> Candidates(int tier, const std::vector<BoxAward>& current);
// A weighted pick among `rows` and its amount; none (logged) when the weights sum to 0 or less.
std::optional<BoxAward> Pick(const std::vector<BoxRewardRow>& rows);
// The whole box of kind 0..2.
std::vector<BoxAward> Roll(int boxIndex);

}  // namespace BoxRoll
