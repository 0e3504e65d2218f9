/*
 * Defines the rendered sound that is passed around as interleaved samples.
 */
#pragma once
#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

// Rendered audio, -1..1, channels interleaved.
struct Clip {
    int sampleRate = kSampleRate;
    int channels = 1;
    std::vector<float> samples;

    // A frame is one sample per channel: 6 stereo samples make 3 frames.
    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
    double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

}  // namespace synth
