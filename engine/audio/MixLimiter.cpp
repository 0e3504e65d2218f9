/*
 * Scales the mix back up and holds each frame under the ceiling, carrying gain_ from one buffer to
 * the next.
 */
#include "engine/audio/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

MixLimiter::MixLimiter(int sampleRate, int channels)
    : channels_(std::max(1, channels)),
      recover_(static_cast<float>(std::exp(-1.0 / (kReleaseSeconds * std::max(1, sampleRate))))) {}

void MixLimiter::Process(float* samples, size_t sampleCount) {
    constexpr float kMakeup = 1 / kHeadroom;
    const auto channels = static_cast<size_t>(channels_);
    for (size_t frame = 0; frame + channels <= sampleCount; frame += channels) {
        float peak = 0;
        for (size_t c = 0; c < channels; ++c) peak = std::max(peak, std::abs(samples[frame + c]) * kMakeup);
        gain_ = 1 - (1 - gain_) * recover_;
        // Samples of 0.4455 peak at 1.782 after makeup, so the gain drops to 0.5, for all channels
        // alike to keep the balance.
        if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
        for (size_t c = 0; c < channels; ++c) samples[frame + c] *= kMakeup * gain_;
    }
}

}  // namespace eng
