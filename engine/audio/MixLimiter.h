#pragma once
// Keeps the sum of every playing sound under a ceiling. Clips go into the
// mixer with headroom (a dozen overlapping effects cannot overflow it), and
// the limiter brings the sum back to full level: the gain drops at once where
// a frame would go over the ceiling and recovers smoothly afterwards, so a
// single clip passes through untouched and a crowd of them never clips.
#include <cstddef>

namespace eng {

class MixLimiter {
public:
    static constexpr float kHeadroom = 0.25f;       // what each clip is scaled by going into the mix
    static constexpr float kCeiling = 0.891f;       // -1 dBFS
    static constexpr float kReleaseSeconds = 0.2f;  // back to full gain after a loud moment

    MixLimiter(int sampleRate, int channels);

    // Interleaved frames of the headroom-scaled mix, in place.
    void Process(float* samples, size_t sampleCount);
    float gain() const { return gain_; }

private:
    int channels_;
    float recover_;  // per frame, the share of the gain's distance to 1 kept
    float gain_ = 1;
};

}  // namespace eng
