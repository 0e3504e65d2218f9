#pragma once
// Adds a change onto a property instead of setting it: each frame the adder
// receives only what changed since the last frame. That is how a rotation
// "added on the world axes" is applied (the transform composes each step in
// world space), and it leaves room for other tweens on the same property.
#include <functional>
#include <utility>

#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenValue.h"

namespace eng {

class AdditiveProperty final : public TweenProperty {
  public:
    using Adder = std::function<void(Vec3)>;

    AdditiveProperty(Adder add, Vec3 delta) : add_(std::move(add)), delta_(delta) {}

    void ReadStart() override { applied_ = {}; }
    void Apply(float eased, int increments) override {
        Vec3 total = delta_ * (static_cast<float>(increments) + eased);
        add_(total - applied_);
        applied_ = total;
    }

  private:
    Adder add_;
    Vec3 delta_;
    Vec3 applied_;
};

}  // namespace eng
