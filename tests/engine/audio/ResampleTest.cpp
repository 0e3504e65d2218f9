/*
 * Feeds Resample a stereo sine made in memory and checks the length, tone and channel order of
 * what comes back at several pitches, then the empty and near-empty inputs. Frequency measures the
 * tone by counting zero crossings, so no sound file is needed.
 */
#include "engine/audio/Resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kRate = 44100;

// Upward zero crossings per second of one channel.
double Frequency(const std::vector<float>& samples, int channels, int channel) {
    int crossings = 0;
    size_t frames = samples.size() / size_t(channels);
    // Starts at 1 because each frame is compared with the one before. The stride keeps to one
    // channel.
    for (size_t f = 1; f < frames; ++f)
        if (samples[(f - 1) * size_t(channels) + size_t(channel)] < 0 && samples[f * size_t(channels) + size_t(channel)] >= 0)
            ++crossings;
    return crossings / (static_cast<double>(frames) / kRate);
}

TEST(Resample, PitchScalesFrequencyAndLengthAndKeepsTheChannelsApart) {
    // Left a 440 Hz sine, right the same upside down, one second.
    std::vector<float> stereo;
    for (int f = 0; f < int(kRate); ++f) {
        auto s = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * f / kRate));
        stereo.push_back(s);
        stereo.push_back(-s);
    }
    for (float pitch : {0.75f, 1.0f, 1.33f, 2.0f}) {
        std::vector<float> out = eng::Resample(stereo.data(), stereo.size(), 2, pitch);
        ASSERT_EQ(out.size() % 2, 0u);
        double frames = static_cast<double>(out.size() / 2);
        // A higher pitch plays faster, so the clip gets shorter: pitch 2 gives 22050 frames at 880
        // Hz.
        EXPECT_NEAR(frames, kRate / pitch, 2) << pitch;
        EXPECT_NEAR(Frequency(out, 2, 0), 440 * pitch, 440 * pitch * 0.01) << pitch;
        for (size_t i = 0; i < out.size(); i += 2) ASSERT_FLOAT_EQ(out[i + 1], -out[i]) << pitch << " at " << i;
        EXPECT_FLOAT_EQ(out[0], 0.0f) << "starts where the clip starts";
    }
}

TEST(Resample, NothingInOrNoPitchGivesNothing) {
    float one[2] = {0.25f, -0.25f};
    EXPECT_TRUE(eng::Resample(one, 0, 2, 1.5f).empty());
    EXPECT_TRUE(eng::Resample(one, 2, 2, 0).empty());
    // At pitch 3 one frame would shrink to a third of a frame, yet one must remain.
    EXPECT_EQ(eng::Resample(one, 2, 2, 3).size(), 2u) << "a single frame stays a frame";
}

}  // namespace
