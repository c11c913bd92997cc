#include "battle/SellingFight.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"

namespace battle {

int RoundToIntEven(float x) {
    if (std::isnan(x)) return 0;
    // An infinite value counts as the smallest int, either sign (the fight clamps it to 0: a hit
    // that overflowed sells nothing; its factors are finite and a used-power division by a zero
    // factor cannot be reached, since a zero factor makes the hit 0).
    if (std::isinf(x)) return INT_MIN;
    const float r = std::nearbyint(x);  // the default rounding mode: to nearest, halves to even
    if (r >= 2147483648.0f) return INT_MAX;
    if (r <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(r);
}

void SellingFight::Setup(std::vector<FightGoods> g, std::array<FightMember, kTeamSize> t, FightRules r) {
    goods = std::move(g);
    team = t;
    rules = r;
    goodsLeft.clear();
    totalGoodsAmount = 0;
    for (const FightGoods& item : goods) {
        goodsLeft.push_back(item.amount);
        totalGoodsAmount += item.amount;
    }
    soldAmount = 0;
    mgrDamage.fill(0);
    curGoodsIndex = 0;
    lastFactors = skipFactors = HitFactors{};
}

int SellingFight::ComputeHit(int slot, HitFactors& f) const {
    f.random = engine::Random::Range(0.9f, 1.1f);
    const int type = curGoodsIndex < static_cast<int>(goods.size()) ? goods[static_cast<size_t>(curGoodsIndex)].type : 0;
    const FightMember& m = team[static_cast<size_t>(slot)];
    f.job = m.jobId == type ? rules.attackRate : 1.0f;
    f.boss = rules.bossReduce ? 1.0f - rules.bossReduceRate : 1.0f;
    // Single precision, in this order.
    float v = f.random * static_cast<float>(m.power);
    v = v * f.job;
    v = v * f.boss;
    return RoundToIntEven(v);
}

HitResult SellingFight::Hit(int slot, HitFactors& f) {
    HitResult h;
    h.slot = slot;
    h.goodsIndex = curGoodsIndex;
    if (slot < 0 || slot >= kTeamSize || AllSold()) return h;
    FightMember& m = team[static_cast<size_t>(slot)];
    // A negative factor from bad data sells nothing rather than putting goods back.
    h.hit = std::max(0, ComputeHit(slot, f));
    h.factors = f;
    int& left = goodsLeft[static_cast<size_t>(curGoodsIndex)];
    if (h.hit < left) {
        h.sold = h.hit;
        h.usedPower = std::max(m.power, h.hit);
    } else {
        h.sold = left;
        float need = static_cast<float>(left) / f.random;
        need = need / f.job;
        need = need / f.boss;
        h.usedPower = std::max(0, RoundToIntEven(need));
    }
    m.power = static_cast<int>(std::max<int64_t>(0, static_cast<int64_t>(m.power) - h.usedPower));
    left -= h.sold;
    h.keepsPower = m.power > 0;
    if (left <= 0) {
        h.soldOut = true;
        curGoodsIndex += 1;
    } else if (h.keepsPower) {
        engine::Log::Info("BUG");
    }
    return h;
}

HitResult SellingFight::DoHit(int slot) {
    HitResult h = Hit(slot, lastFactors);
    soldAmount += h.sold;
    if (slot >= 0 && slot < kTeamSize) mgrDamage[static_cast<size_t>(slot)] += h.sold;
    return h;
}

bool SellingFight::Skip() {
    for (int slot = 0; slot < kTeamSize; ++slot) {
        if (!team[static_cast<size_t>(slot)].Fights()) continue;
        // Each hit that keeps power also sold a goods out, so this ends within the goods count.
        while (!AllSold()) {
            HitResult h = Hit(slot, skipFactors);
            if (AllSold()) {
                engine::Log::Info("提前结束");
                return true;
            }
            if (!h.keepsPower) break;
        }
        if (AllSold()) return true;
    }
    return AllSold();
}

int SellingFight::NextFighter(int from) const {
    for (int j = std::max(0, from); j < kTeamSize; ++j)
        if (team[static_cast<size_t>(j)].Fights()) return j;
    return -1;
}

}  // namespace battle
