#pragma once
// Plays interleaved frames faster or slower, by linear interpolation: a
// pitch of 2 sounds an octave up and lasts half as long.
#include <cstddef>
#include <vector>

namespace eng {

std::vector<float> Resample(const float* samples, size_t sampleCount, int channels, float pitch);

}  // namespace eng
