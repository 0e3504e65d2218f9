#include "engine/core/FrameBeat.h"

namespace eng {
namespace {
// Frames a display's rate is judged over, and how much faster than the target
// it may run (a display's own clock is never exact) before the beat takes over.
constexpr int kWindowFrames = 60;
constexpr double kFastestShare = 1.01;
}  // namespace

FrameBeat::FrameBeat(Clock::time_point start, bool presentPaced)
    : due_(start), displayPaces_(presentPaced), windowStart_(start) {}

FrameBeat::Clock::time_point FrameBeat::Next(Clock::time_point ended, Clock::duration period) {
    if (displayPaces_) {
        if (++windowFrames_ == kWindowFrames) {
            const std::chrono::duration<double> span = ended - windowStart_;
            const std::chrono::duration<double> atTarget = period * kWindowFrames;
            if (span * kFastestShare < atTarget) displayPaces_ = false;
            windowStart_ = ended;
            windowFrames_ = 0;
        }
        if (displayPaces_) {
            due_ = ended;
            return ended;
        }
    }
    due_ += period;
    if (ended - due_ > period) due_ = ended;
    return due_;
}

}  // namespace eng
