#pragma once
// The one seedable random source of the game. Algorithm (fixed, so a seed gives the same
// sequence with every compiler and standard library): xoshiro256** whose state is filled from
// the seed by splitmix64; integers are reduced with Lemire's multiply-shift plus rejection
// (unbiased); floats take the top 24 bits, doubles the top 53. No std:: distribution is used.
// Main thread only. The process-wide generator starts from seed 0 until Seed is called.
#include <cstdint>

namespace engine {

// A xoshiro256** state; the building block of both classes below.
class Xoshiro256 {
public:
    explicit Xoshiro256(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    // Uniform in [0, bound); 0 when bound is 0.
    uint64_t Below(uint64_t bound);

private:
    uint64_t s_[4];
};

class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // Uniform float in [min, max], both ends included (either order of the bounds).
    static float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // 64 raw bits, used to seed new generators.
    static uint64_t NextUInt64();
};

// A separate generator for code that makes "a new random generator". The default
// constructor seeds it from the process-wide source, so runs stay deterministic.
class RandomGenerator {
public:
    RandomGenerator();
    explicit RandomGenerator(uint64_t seed);

    // Uniform in [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    // Uniform in [min, max); min when max <= min.
    int Next(int min, int max);
    // Uniform in [0, 1).
    double NextDouble();

private:
    Xoshiro256 state_;
};

}  // namespace engine
