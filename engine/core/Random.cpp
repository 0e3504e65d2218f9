#include "engine/core/Random.h"

namespace eng {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(12345u);
    return engine;
}

void Random::InitState(uint32_t seed) {
    Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    return Range(Engine(), minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return Range(Engine(), minInclusive, maxInclusive);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

int Random::Range(std::mt19937& engine, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Draws above the last whole multiple of the span are thrown away, so every
    // value is equally likely.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    const uint64_t limit = (uint64_t{1} << 32) / span * span;
    uint64_t draw = engine();
    while (draw >= limit) draw = engine();
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

float Random::Range(std::mt19937& engine, float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Draw on a 2^24 grid that contains both ends.
    uint32_t bits = static_cast<uint32_t>(engine()) >> 8;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace eng
