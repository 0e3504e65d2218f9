#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Animation.h"

namespace eng {
namespace {
// Deltas summed over many frames land a hair short of a loop end (48 frames
// of 1/60 s are not exactly 0.8 s in floating point); that counts as reached.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void TrackEntry::Start(const Animation* animation, bool loop) {
    animation_ = animation;
    loop_ = loop;
    current_ = true;
    advanced_ = false;
    time_ = 0;
    completions_ = 0;
    mixingFrom_ = nullptr;
    mixTime_ = 0;
    mixDuration_ = 0;
    onComplete_.clear();
}

float TrackEntry::AnimationTime() const {
    double duration = animation_->Duration();
    if (duration <= 0) return 0;
    if (!loop_) return float(std::min(time_, duration));
    return float(std::fmod(time_, duration));
}

int64_t TrackEntry::CompletionsReached() const {
    double duration = animation_->Duration();
    // A pose without length completes once, on its first update.
    if (duration <= 0) return advanced_ ? 1 : 0;
    int64_t loops = int64_t(std::floor((time_ + kTimeEpsilon) / duration));
    return loop_ ? loops : std::min<int64_t>(loops, 1);
}

float TrackEntry::MixWeight() const {
    if (!mixingFrom_ || mixDuration_ <= 0) return 1;
    return std::min(1.0f, mixTime_ / mixDuration_);
}

}  // namespace eng
