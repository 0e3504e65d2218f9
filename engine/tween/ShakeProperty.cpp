#include "engine/tween/ShakeProperty.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "engine/core/Random.h"

namespace eng {

ShakeProperty::ShakeProperty(Getter get, Setter set, float duration, const ShakeOptions& options,
                             uint32_t seed)
    : get_(std::move(get)), set_(std::move(set)), snapping_(options.snapping) {
    int shakes = std::max(1, static_cast<int>(std::lround(options.vibrato * duration)));
    float randomness = std::clamp(options.randomness, 0.0f, 180.0f);
    std::mt19937 random(seed);

    offsets_.reserve(shakes + 2);
    offsets_.push_back({});
    // Each shake heads roughly back the way the last one came, turned by up to
    // `randomness`; that keeps the shake around the origin instead of drifting.
    float angle = Random::Range(random, 0.0f, 360.0f);
    for (int i = 0; i < shakes; ++i) {
        float fade = options.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(shakes) : 1.0f;
        float radians = angle * kDegToRad;
        float depth = (i % 2 == 0) ? 1.0f : -1.0f;
        offsets_.push_back(Vec3{std::cos(radians) * options.strength.x,
                                std::sin(radians) * options.strength.y, depth * options.strength.z} *
                           fade);
        angle += 180.0f + Random::Range(random, -randomness, randomness);
    }
    offsets_.push_back({});
}

void ShakeProperty::Apply(float eased, int /*increments: a shake always returns to its origin*/) {
    float along = Clamp01(eased) * static_cast<float>(offsets_.size() - 1);
    size_t i = std::min(static_cast<size_t>(along), offsets_.size() - 2);
    Vec3 p = origin_ + Lerp(offsets_[i], offsets_[i + 1], along - static_cast<float>(i));
    if (snapping_) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
    set_(p);
}

}  // namespace eng
