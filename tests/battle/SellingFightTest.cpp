// The selling fight's rules and pacing without a screen: the hit formula, whole fights for a
// fixed seed, the skip, the speed and the guarded conversions.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/FightSequence.h"
#include "battle/SellingFight.h"
#include "engine/Random.h"

namespace {

using battle::FightGoods;
using battle::FightMember;
using battle::FightRules;
using battle::HitFactors;
using battle::SellingFight;

std::array<FightMember, 5> Team(std::vector<int> powers, std::vector<int> jobs = {}) {
    std::array<FightMember, 5> t{};
    for (size_t i = 0; i < powers.size() && i < 5; ++i)
        t[i] = FightMember{static_cast<int>(i) + 1, true, powers[i], i < jobs.size() ? jobs[i] : 0};
    return t;
}

const std::vector<FightGoods> kLevelOne{{45, 1}, {27, 2}, {18, 3}};

TEST(RoundToIntEven, HalvesGoToEvenFiniteEdgesSaturateAndInfinityIsTheSmallestInt) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float in;
        int out;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {0.49f, 0}, {7.51f, 8}, {NAN, 0},
                 {inf, INT_MIN}, {-inf, INT_MIN}, {1e10f, INT_MAX}, {-1e10f, INT_MIN}};
    for (const auto& c : cases) EXPECT_EQ(battle::RoundToIntEven(c.in), c.out) << c.in;
}

TEST(SellingFight, HitFollowsPowerJobAndBossFactorsWithTheSeededSource) {
    const struct {
        int power, jobId, goodsType;
        bool bossReduce;
        float job, boss;
    } cases[] = {
        {40, 0, 1, false, 1.0f, 1.0f},  // plain
        {40, 1, 1, false, 1.5f, 1.0f},  // his job matches the goods
        {40, 2, 1, true, 1.0f, 0.5f},   // the boss's requests are unmet
        {57, 1, 1, true, 1.5f, 0.5f},   // both
        {0, 1, 1, false, 1.5f, 1.0f},   // no power, no hit
    };
    for (uint64_t seed : {1u, 7u, 99u}) {
        for (const auto& c : cases) {
            SellingFight f;
            f.Setup({{1000, c.goodsType}}, Team({c.power}, {c.jobId}), FightRules{1.5f, 0.5f, c.bossReduce});
            engine::Random::Seed(seed);
            const float r = engine::Random::Range(0.9f, 1.1f);
            engine::Random::Seed(seed);
            HitFactors factors;
            const int hit = f.ComputeHit(0, factors);
            EXPECT_GE(r, 0.9f);
            EXPECT_LE(r, 1.1f);
            EXPECT_FLOAT_EQ(factors.random, r);
            EXPECT_FLOAT_EQ(factors.job, c.job);
            EXPECT_FLOAT_EQ(factors.boss, c.boss);
            const float expected = std::nearbyint(r * static_cast<float>(c.power) * c.job * c.boss);
            EXPECT_EQ(hit, static_cast<int>(expected)) << "power " << c.power << " seed " << seed;
        }
    }
}

TEST(SellingFight, AHitThatOverflowsToInfinitySellsNothingAndSpendsThePower) {
    engine::Random::Seed(3);
    SellingFight f;
    // Bad data: a job factor so large that the single-precision hit overflows.
    f.Setup(kLevelOne, Team({100}, {1}), FightRules{std::numeric_limits<float>::max(), 0.5f, false});
    battle::HitResult h = f.DoHit(0);
    EXPECT_EQ(h.hit, 0);
    EXPECT_EQ(h.sold, 0);
    EXPECT_EQ(f.goodsLeft[0], 45);
    EXPECT_FALSE(h.keepsPower);
}

TEST(SellingFight, AHitBelowWhatIsLeftSpendsAllPowerAndASellOutKeepsTheRest) {
    engine::Random::Seed(5);
    SellingFight f;
    f.Setup(kLevelOne, Team({20, 100}), FightRules{1.5f, 0.5f, false});
    // 20 power cannot sell 45: he sells his hit and is spent.
    battle::HitResult a = f.DoHit(0);
    EXPECT_LT(a.sold, 45);
    EXPECT_EQ(a.sold, a.hit);
    EXPECT_EQ(f.team[0].power, 0);
    EXPECT_FALSE(a.keepsPower);
    EXPECT_FALSE(a.soldOut);
    // 100 power sells the rest out and keeps what it did not need for the next goods.
    const int left = f.goodsLeft[0];
    battle::HitResult b = f.DoHit(1);
    EXPECT_TRUE(b.soldOut);
    EXPECT_EQ(b.sold, left);
    EXPECT_EQ(b.usedPower, static_cast<int>(std::nearbyint(static_cast<float>(left) / b.factors.random)));
    EXPECT_EQ(f.team[1].power, 100 - b.usedPower);
    EXPECT_TRUE(b.keepsPower);
    EXPECT_EQ(f.curGoodsIndex, 1);
    EXPECT_EQ(f.soldAmount, 45);
    EXPECT_EQ(f.mgrDamage[0] + f.mgrDamage[1], 45);
}

// Runs a paced fight to its end in frames of 1/60 s; records what the screen was told.
struct Recorder : battle::FightSequence::View {
    std::vector<std::string> steps;
    std::vector<battle::HitResult> hits;
    int ended = 0;
    bool won = false;
    float sell = 1.2f;
    void ShowBanner(bool s) override { steps.push_back(s ? "banner" : "go"); }
    void EnterFighter(int slot, bool first, float) override {
        steps.push_back("enter " + std::to_string(slot) + (first ? " first" : ""));
    }
    void ShowFighterInfo(int slot) override { steps.push_back("info " + std::to_string(slot)); }
    float SellSeconds(int) override { return sell; }
    void OnHit(const battle::HitResult& h) override {
        hits.push_back(h);
        steps.push_back("hit " + std::to_string(h.slot) + " " + std::to_string(h.sold));
    }
    void EndTurn(int) override {}
    void OnEnd(bool w) override {
        ++ended;
        won = w;
    }
};

struct PacedFight {
    Recorder view;
    SellingFight fight;
    battle::FightSequence seq;
    double seconds = 0;
    void Go(std::array<FightMember, 5> team, int speed, uint64_t seed, std::vector<FightGoods> goods = kLevelOne) {
        engine::Random::Seed(seed);
        fight.Setup(std::move(goods), team, FightRules{1.5f, 0.5f, false});
        seq.speed = speed;
        seq.Start(fight, view);
        for (int i = 0; i < 60 * 600 && seq.Running(); ++i) {
            seq.Advance(1.0f / 60);
            seconds += 1.0 / 60;
        }
    }
};

TEST(FightSequence, AWholeFightForAFixedSeedEndsTheSameWayEveryTime) {
    // Empty first slot, a spent manager, then two who share the goods.
    std::array<FightMember, 5> team{};
    team[1] = {11, true, 0, 1};
    team[2] = {12, true, 50, 2};
    team[3] = {13, false, 500, 1};  // not in the team
    team[4] = {14, true, 60, 3};
    PacedFight a, b;
    a.Go(team, 1, 42);
    b.Go(team, 1, 42);
    ASSERT_EQ(a.view.ended, 1);
    EXPECT_EQ(a.view.steps, b.view.steps);
    EXPECT_EQ(a.fight.goodsLeft, b.fight.goodsLeft);
    // The order of turns: the banner, then slots 1, 2, 4 (slot 0 empty, slot 3 unused).
    ASSERT_GE(a.view.steps.size(), 4u);
    EXPECT_EQ(a.view.steps[0], "banner");
    EXPECT_EQ(a.view.steps[1], "go");
    EXPECT_EQ(a.view.steps[2], "enter 1 first");
    EXPECT_EQ(a.view.steps[4], "hit 1 0");  // no power: a turn that sells nothing
    for (const auto& h : a.view.hits) EXPECT_NE(h.slot, 3);
    // What was sold and what is left add up; nobody ends below zero.
    int64_t left = 0;
    for (int l : a.fight.goodsLeft) left += l;
    EXPECT_EQ(a.fight.soldAmount + left, 90);
    int64_t damage = 0;
    for (int d : a.fight.mgrDamage) damage += d;
    EXPECT_EQ(damage, a.fight.soldAmount);
    for (const auto& m : a.fight.team) EXPECT_GE(m.power, 0);
    // 110 power against 90 goods with r in [0.9, 1.1] and two matching jobs: a win.
    EXPECT_TRUE(a.view.won);
}

TEST(FightSequence, WinAndLoseAndTheDoubleSpeedHalvesEveryWait) {
    PacedFight strong, weak;
    strong.Go(Team({300}), 1, 3);
    weak.Go(Team({10, 10}), 1, 3);
    EXPECT_TRUE(strong.view.won);
    EXPECT_FALSE(weak.view.won);
    EXPECT_EQ(weak.fight.curGoodsIndex, 0);
    // Slot 0 sells all three goods one after the other, sliding in again for each.
    ASSERT_EQ(strong.view.hits.size(), 3u);
    EXPECT_TRUE(strong.view.hits[0].keepsPower && strong.view.hits[1].keepsPower);

    PacedFight fast;
    fast.Go(Team({300}), 2, 3);
    EXPECT_TRUE(fast.view.won);
    EXPECT_EQ(fast.view.steps, strong.view.steps);
    // banner 1 + 3 × (info 0.7 + sell 1.2) + 2 slides 0.8 = 8.3 s at speed 1, half at speed 2.
    EXPECT_NEAR(strong.seconds, 8.3, 0.05);
    EXPECT_NEAR(fast.seconds, 4.15, 0.05);
}

TEST(FightSequence, AStoppedOrUnadvancedFightNeverEnds) {
    PacedFight r;
    engine::Random::Seed(1);
    r.fight.Setup(kLevelOne, Team({300}), FightRules{1.5f, 0.5f, false});
    r.seq.Start(r.fight, r.view);
    r.seq.Advance(1.5f);
    EXPECT_TRUE(r.seq.Running());
    r.seq.Stop();
    for (int i = 0; i < 600; ++i) r.seq.Advance(1.0f / 60);
    EXPECT_EQ(r.view.ended, 0);
}

TEST(SellingFight, SkipContinuesFromWhatTheVisibleFightSold) {
    engine::Random::Seed(8);
    SellingFight f;
    f.Setup(kLevelOne, Team({30, 45, 40}), FightRules{1.5f, 0.5f, false});
    f.DoHit(0);  // slot 0 sold part of the first goods
    const int leftAfterHit = f.goodsLeft[0];
    ASSERT_LT(leftAfterHit, 45);
    const bool won = f.Skip();
    // The goods already sold stay sold; slot 0 (spent) passes; 85 power finishes 90 - sold.
    EXPECT_LE(f.goodsLeft[0], leftAfterHit);
    EXPECT_EQ(f.team[0].power, 0);
    int64_t left = 0;
    for (int l : f.goodsLeft) left += l;
    EXPECT_EQ(won, left == 0);
    EXPECT_EQ(won, f.AllSold());
    EXPECT_EQ(f.soldAmount, 45 - leftAfterHit);  // no texts or totals move in the skip
}

TEST(SellingFight, SkipOfAStrongTeamWinsAndOfAWeakTeamLoses) {
    engine::Random::Seed(2);
    SellingFight strong, weak;
    strong.Setup(kLevelOne, Team({0, 200}), FightRules{1.5f, 0.5f, false});
    weak.Setup(kLevelOne, Team({20, 20}), FightRules{1.5f, 0.5f, true});
    EXPECT_TRUE(strong.Skip());
    EXPECT_FALSE(weak.Skip());
    EXPECT_EQ(weak.team[0].power + weak.team[1].power, 0);
}

TEST(SellingFight, ZeroFactorsAndEmptyGoodsConvertSafely) {
    // A boss reduction of 100 % makes every factor product 0: 0 ÷ 0 and x ÷ 0 on a sell-out.
    engine::Random::Seed(4);
    SellingFight f;
    f.Setup({{0, 1}, {5, 2}, {0, 3}}, Team({50, 50}), FightRules{1.5f, 1.0f, true});
    battle::HitResult h = f.DoHit(0);  // 0 of 0 left: sold out at once, nothing spent
    EXPECT_TRUE(h.soldOut);
    EXPECT_EQ(h.usedPower, 0);
    EXPECT_EQ(f.team[0].power, 50);
    h = f.DoHit(0);  // a zero hit on 5: all power spent, nothing sold
    EXPECT_EQ(h.sold, 0);
    EXPECT_EQ(f.team[0].power, 0);
    EXPECT_FALSE(f.Skip());
    for (const auto& m : f.team) EXPECT_GE(m.power, 0);
    // A negative factor from bad data sells nothing instead of adding goods.
    SellingFight g;
    g.Setup(kLevelOne, Team({50}), FightRules{1.5f, 3.0f, true});
    h = g.DoHit(0);
    EXPECT_EQ(h.sold, 0);
    EXPECT_EQ(g.goodsLeft[0], 45);
}

}  // namespace
