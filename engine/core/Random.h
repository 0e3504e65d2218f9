#pragma once
// Seedable random numbers. Integer ranges exclude the top (rolls of 0..99 for
// percentages), float ranges include both ends.
// The engine's draws are mapped onto ranges here rather than by the standard
// distributions: libstdc++ and libc++ map those differently, and a seeded run
// must play the same on desktop, in the browser and on Android.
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

    // The same mappings for a component's own engine (particles, shakes).
    static int Range(std::mt19937& engine, int minInclusive, int maxExclusive);
    static float Range(std::mt19937& engine, float minInclusive, float maxInclusive);
};

}  // namespace eng
