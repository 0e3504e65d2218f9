#pragma once
// The standard easing curves. Each maps the progress of one loop (0..1) to
// the share of the way covered; Back and Elastic overshoot on purpose.
#include <cstdint>

namespace eng {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Tweens ease with OutQuad unless told otherwise; sequences run linear time.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Back curves overshoot by this much (the classic 10 % overshoot).
inline constexpr float kBackOvershoot = 1.70158f;

float ApplyEase(Ease ease, float t);

}  // namespace eng
