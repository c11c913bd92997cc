#pragma once
// The selling fight as plain rules, without a screen: the level's goods, the team's remaining
// sales power, one hit at a time (the visible fight) or all that is left at once (the skip).
// Every random factor comes from the game's one random source.
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace battle {

// Nearest integer, halves to even; NaN gives 0 and values beyond int saturate, so a zero factor
// or an empty goods amount never makes an undefined conversion.
int RoundToIntEven(float x);

struct FightGoods {
    int amount = 0;
    int type = 0;  // the goods' type: a manager of the same job sells it faster
};

struct FightMember {
    int mgrID = 0;
    bool used = false;
    int power = 0;  // remaining sales power
    int jobId = 0;
    bool Fights() const { return used && mgrID != 0; }
};

struct FightRules {
    float attackRate = 1;      // factor of a manager whose job matches the goods
    float bossReduceRate = 0;  // share taken off every hit while the boss's requests are unmet
    bool bossReduce = false;
};

struct HitFactors {
    float random = 1, job = 1, boss = 1;
};

struct HitResult {
    int slot = 0;
    int goodsIndex = 0;
    int hit = 0;
    int sold = 0;
    int usedPower = 0;
    bool soldOut = false;     // this hit sold the goods out
    bool keepsPower = false;  // the manager has power left (he sells the next goods)
    HitFactors factors;
};

class SellingFight {
public:
    static constexpr int kTeamSize = 5;

    void Setup(std::vector<FightGoods> goods, std::array<FightMember, kTeamSize> team, FightRules rules);

    // The hit's size for a manager on the current goods, drawing the random factor.
    int ComputeHit(int slot, HitFactors& factors) const;
    // One visible hit of `slot` on the current goods: sold amount, power, damage, goods left.
    HitResult DoHit(int slot);
    // The skip: every fighting slot in team order hits until it runs out of power, from the
    // state the visible fight has reached. True when all goods are sold.
    bool Skip();

    // The next slot from `from` on that fights (used, with a manager); -1 when none is left.
    int NextFighter(int from) const;
    bool AllSold() const { return curGoodsIndex >= static_cast<int>(goodsLeft.size()); }

    std::vector<FightGoods> goods;
    std::vector<int> goodsLeft;
    int64_t totalGoodsAmount = 0;
    int64_t soldAmount = 0;
    std::array<int, kTeamSize> mgrDamage{};
    std::array<FightMember, kTeamSize> team{};
    int curGoodsIndex = 0;
    FightRules rules;
    HitFactors lastFactors;  // the last visible hit
    HitFactors skipFactors;  // the skip's own

private:
    HitResult Hit(int slot, HitFactors& factors);
};

}  // namespace battle
