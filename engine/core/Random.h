#pragma once
// Seedable random numbers. Integer ranges exclude the top (rolls of 0..99 for
// percentages), float ranges include both ends.
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // 0..1 inclusive
    static std::mt19937& Engine();
};

}  // namespace eng
