/*
 * Builds a new buffer by stepping through the source pitch frames at a time and blending the two
 * nearest, each channel apart.
 */
#include "engine/audio/Resample.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::vector<float> Resample(const float* samples, size_t sampleCount, int channels, float pitch) {
    const auto width = static_cast<size_t>(std::max(1, channels));
    const size_t frames = sampleCount / width;
    std::vector<float> out;
    if (frames == 0 || pitch <= 0) return out;
    // The last step may not pass the last frame: 5 frames at pitch 2 give 3, read at 0, 2 and 4.
    const auto outFrames = static_cast<size_t>(std::floor(static_cast<double>(frames - 1) / pitch)) + 1;
    out.resize(outFrames * width);
    for (size_t f = 0; f < outFrames; ++f) {
        double at = static_cast<double>(f) * pitch;
        auto from = std::min(static_cast<size_t>(at), frames - 1);
        size_t to = std::min(from + 1, frames - 1);
        auto t = static_cast<float>(at - static_cast<double>(from));
        for (size_t c = 0; c < width; ++c)
            out[f * width + c] = samples[from * width + c] * (1 - t) + samples[to * width + c] * t;
    }
    return out;
}

}  // namespace eng
