/*
 * Produces a repeatable number sequence from a 64-bit seed. Next steps the four-word state, Below
 * reduces a draw to a range, and the integer ranges of both public classes go through RangeInt.
 * Random's methods share one state, so a draw by one shifts what the others return next.
 */
#include "engine/Random.h"

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be 1 to 63; a k of 0 would shift right by 64, which is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

Xoshiro256& Global() {
    static Xoshiro256 g(0);
    return g;
}

int RangeInt(Xoshiro256& g, int min, int max) {
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int: the full int range has a span of
    // 4294967295.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(g.Below(span)));
}

}  // namespace

void Xoshiro256::Seed(uint64_t seed) {
    uint64_t x = seed;
    // SplitMix64 advances x on each call, so the four words differ and the state cannot be all
    // zero, where Next would stay at zero forever.
    for (auto& s : s_) s = SplitMix64(x);
}

uint64_t Xoshiro256::Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    // Taken before s_[1] changes. The order of the lines below matters too, as each reads words
    // already updated.
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

uint64_t Xoshiro256::Below(uint64_t bound) {
    if (bound == 0) return 0;
    unsigned __int128 m = static_cast<unsigned __int128>(Next()) * bound;
    uint64_t low = static_cast<uint64_t>(m);
    if (low < bound) {
        // This is 2^64 mod bound, 6 for a bound of 10. A draw of 2^63 gives low = 0 and is
        // redrawn; 2^63 + 1 gives low = 10 and returns 5.
        const uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(Next()) * bound;
            low = static_cast<uint64_t>(m);
        }
    }
    return static_cast<uint64_t>(m >> 64);
}

void Random::Seed(uint64_t seed) { Global().Seed(seed); }

int Random::Range(int min, int max) { return RangeInt(Global(), min, max); }

float Random::Value() {
    // 24 bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(Global().Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    float lo = min < max ? min : max;
    float hi = min < max ? max : min;
    float v = min + (max - min) * Value();
    // Rounding of the product may step just outside the bounds.
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return v;
}

uint64_t Random::NextUInt64() { return Global().Next(); }

// Uses up one draw of the shared sequence, so creating a generator changes later Random results.
RandomGenerator::RandomGenerator() : state_(Random::NextUInt64()) {}
RandomGenerator::RandomGenerator(uint64_t seed) : state_(seed) {}

int RandomGenerator::Next(int maxExclusive) { return RangeInt(state_, 0, maxExclusive); }
int RandomGenerator::Next(int min, int max) { return RangeInt(state_, min, max); }
// The largest result is (2^53 - 1) / 2^53, just below 1.
double RandomGenerator::NextDouble() { return static_cast<double>(state_.Next() >> 11) * 0x1.0p-53; }

}  // namespace engine
