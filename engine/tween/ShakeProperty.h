#pragma once
// A shake around the position the object has when the shake starts. The
// offsets are drawn from a seed when the shake is made, so a run with the
// same seed shakes the same way; the last offset is zero, so the shake ends
// where it began.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenValue.h"

namespace eng {

struct ShakeOptions {
    Vec3 strength{1, 1, 0};  // largest offset per axis; 0 keeps an axis still
    int vibrato = 10;        // shakes per second
    float randomness = 90;   // degrees a shake may turn away from straight back (0..180)
    bool snapping = false;   // whole-number positions only
    bool fadeOut = true;     // offsets shrink to zero by the end
};

class ShakeProperty final : public TweenProperty {
  public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    ShakeProperty(Getter get, Setter set, float duration, const ShakeOptions& options, uint32_t seed);

    void ReadStart() override { origin_ = get_(); }
    void Apply(float eased, int increments) override;

  private:
    Getter get_;
    Setter set_;
    bool snapping_;
    Vec3 origin_;
    std::vector<Vec3> offsets_;  // first and last are zero
};

}  // namespace eng
