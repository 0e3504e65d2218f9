#include "engine/tween/RotationProperty.h"

#include <cmath>
#include <utility>

namespace eng {
namespace {

// The same turn expressed in (-180, 180].
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

}  // namespace

RotationProperty::RotationProperty(Getter get, Setter set, Vec3 end, RotateMode mode)
    : ValueProperty(std::move(get), std::move(set), end), requestedEnd_(end), mode_(mode) {}

void RotationProperty::ReadStart() {
    start_ = get_();
    if (mode_ == RotateMode::Beyond360) {
        end_ = requestedEnd_;
        return;
    }
    // The end is only known relative to where the turn starts.
    end_ = {start_.x + WrapDegrees(requestedEnd_.x - start_.x),
            start_.y + WrapDegrees(requestedEnd_.y - start_.y),
            start_.z + WrapDegrees(requestedEnd_.z - start_.z)};
}

}  // namespace eng
