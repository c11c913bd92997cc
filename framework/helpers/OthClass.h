#pragma once
// List helpers.
#include <algorithm>
#include <vector>

#include "engine/Random.h"

namespace Vantor {

class OthClass {
public:
    // Shuffles in place: for n from the count down to 2, swap element n-1 with a uniform pick
    // from 0..n-1. The generator is a fresh one seeded from the game's one random source
    // (not from the clock), so a seeded run shuffles the same way every time.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        engine::RandomGenerator rng;
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            int k = rng.Next(n);
            std::iter_swap(list.begin() + k, list.begin() + (n - 1));
        }
    }
};

}  // namespace Vantor
