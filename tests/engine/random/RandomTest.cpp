/*
 * Fixes the random numbers to exact values and checks the bounds of the draws. A static generator
 * serves the whole process and is reseeded before its draws are compared, while separate generator
 * objects carry their own state and, without a seed, take one from the static generator. The order
 * and number of draws therefore matter: an extra draw anywhere shifts what follows.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/Random.h"

namespace engine {
namespace {

// The algorithm is part of the save-for-save determinism: these values must never change.
TEST(Random, FixedAlgorithmGivesKnownValues) {
    // splitmix64(0) fills the state with e220a8397b1dcdaf, 6e789e6aa1b965f4, ...
    Xoshiro256 x(0);
    EXPECT_EQ(x.Next(), 0x99ec5f36cb75f2b4ull);

    Random::Seed(42);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(Random::Range(0, 1000));
    EXPECT_EQ(ints, (std::vector<int>{83, 378, 680, 924, 991, 769}));
    // This draw continues the sequence of the six before it, so it also breaks if Range starts to
    // consume a different amount of the generator's output.
    EXPECT_FLOAT_EQ(Random::Value(), 0.719258606f);

    RandomGenerator g(7);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(g.Next(100));
    EXPECT_EQ(draws, (std::vector<int>{70, 27, 83, 98, 99}));
}

TEST(Random, SameSeedSameSequence) {
    // Mixes integer, float and unit draws, so a replay must match across interleaved kinds of
    // call.
    auto run = [] {
        std::vector<double> v;
        for (int i = 0; i < 50; ++i) {
            v.push_back(Random::Range(-10, 10));
            v.push_back(Random::Range(0.0f, 5.0f));
            v.push_back(Random::Value());
        }
        return v;
    };
    Random::Seed(123);
    auto a = run();
    Random::Seed(123);
    auto b = run();
    Random::Seed(124);
    auto c = run();
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(Random, IntRangeExcludesMaxAndCoversAll) {
    Random::Seed(1);
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 30000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++counts[v];
    }
    // The standard deviation of a count is about 82 here, so 600 leaves a wide margin.
    for (int c : counts) EXPECT_NEAR(c, 10000, 600);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed integer range yields its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(-3, -2), -3);
    for (int i = 0; i < 1000; ++i) {
        // The span is 4294967295, which overflows a signed int subtraction.
        int v = Random::Range(INT_MIN, INT_MAX);   // span wider than int
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeIsInclusive) {
    Random::Seed(2);
    for (int i = 0; i < 10000; ++i) {
        float v = Random::Range(1.0f, 2.0f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 2.0f);
        float w = Random::Range(2.0f, -1.0f);   // reversed bounds stay between them
        ASSERT_GE(w, -1.0f);
        ASSERT_LE(w, 2.0f);
        float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomGenerator, DefaultSeedComesFromTheOneSource) {
    Random::Seed(99);
    RandomGenerator a;
    // Takes the seed after the one a took, so the two sequences differ; reseeding with 99 gives b
    // the same seed as a.
    RandomGenerator a2;
    Random::Seed(99);
    RandomGenerator b;
    std::vector<int> va, va2, vb;
    for (int i = 0; i < 20; ++i) {
        va.push_back(a.Next(1000));
        va2.push_back(a2.Next(1000));
        vb.push_back(b.Next(1000));
    }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, va2);
}

TEST(RandomGenerator, Bounds) {
    RandomGenerator g(5);
    EXPECT_EQ(g.Next(0), 0);
    // A bound of zero or less yields 0 instead of failing.
    EXPECT_EQ(g.Next(-4), 0);
    EXPECT_EQ(g.Next(1), 0);
    EXPECT_EQ(g.Next(3, 3), 3);
    EXPECT_EQ(g.Next(3, 1), 3);
    for (int i = 0; i < 10000; ++i) {
        int v = g.Next(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 2);
        double d = g.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

}  // namespace
}  // namespace engine
