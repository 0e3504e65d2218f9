#include "engine/tween/JumpProperty.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace eng {

JumpProperty::JumpProperty(Getter get, Setter set, Vec3 end, float height, int count)
    : get_(std::move(get)), set_(std::move(set)), end_(end), height_(height), count_(std::max(1, count)) {}

void JumpProperty::Apply(float eased, int increments) {
    Vec3 p = Mix(start_, end_, static_cast<float>(increments) + eased);
    // One sine arch per hop. Taking the hop's own phase (not sin of the whole
    // angle) makes every landing exactly zero, so the jump ends on the end position.
    float phase = static_cast<float>(count_) * eased;
    phase -= std::floor(phase);
    p.y += height_ * std::sin(std::numbers::pi_v<float> * phase);
    set_(p);
}

}  // namespace eng
