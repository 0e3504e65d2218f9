// The loudness meter against signals whose loudness is known: a 1 kHz tone
// reads its level minus 3 dB (mean square of a sine), a short burst counts
// with the silence around it, a low hum is weighted down, silence is gated out.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/sound_synth/Loudness.h"

namespace {

synth::Clip Tone(double hz, double amplitude, double seconds, int channels = 1, double silenceAfter = 0) {
    synth::Clip clip;
    clip.channels = channels;
    auto frames = static_cast<size_t>((seconds + silenceAfter) * clip.sampleRate);
    auto sounding = static_cast<size_t>(seconds * clip.sampleRate);
    for (size_t i = 0; i < frames; ++i) {
        double v = i < sounding ? amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / clip.sampleRate) : 0;
        for (int ch = 0; ch < channels; ++ch) clip.samples.push_back(static_cast<float>(v));
    }
    return clip;
}

double Db(double amplitude) { return 20 * std::log10(amplitude); }

}  // namespace

TEST(Loudness, SteadyTonesReadTheirLevel) {
    struct Case {
        double hz, amplitude;
        int channels;
        double lufs;
    };
    const Case cases[] = {
        {1000, 1.0, 1, -3.01},           {1000, 0.1, 1, -23.01},
        {1000, 0.5, 2, Db(0.5) - 3.01 + 3.01},  // two channels add
        {997, 0.25, 1, Db(0.25) - 3.01},
    };
    for (const Case& c : cases) {
        synth::Loudness l = synth::MeasureLoudness(Tone(c.hz, c.amplitude, 2, c.channels));
        EXPECT_NEAR(l.momentaryMax, c.lufs, 0.15) << c.hz << " Hz at " << c.amplitude;
        EXPECT_NEAR(l.integrated, c.lufs, 0.15) << c.hz << " Hz at " << c.amplitude;
    }
}

TEST(Loudness, AShortBurstCountsWithTheSilenceAroundItAndSilenceIsGatedOut) {
    double steady = synth::MeasureLoudness(Tone(1000, 0.5, 1)).momentaryMax;
    // A tenth of a second fills a quarter of the 400 ms block: 6 dB less.
    EXPECT_NEAR(synth::MeasureLoudness(Tone(1000, 0.5, 0.1)).momentaryMax, steady - 6.02, 0.2);
    EXPECT_NEAR(synth::MeasureLoudness(Tone(1000, 0.5, 0.1, 1, 2)).momentaryMax, steady - 6.02, 0.2);
    // Two seconds of tone, then two of silence: the silence does not pull it
    // down (only the blocks across the edge count, a little quieter).
    EXPECT_NEAR(synth::MeasureLoudness(Tone(1000, 0.5, 2, 1, 2)).integrated, steady, 0.5);
    EXPECT_EQ(synth::MeasureLoudness(Tone(1000, 0, 1)).momentaryMax, synth::kSilenceLufs);
}

TEST(Loudness, LowHumIsHeardQuieterAndHighToneLouder) {
    double mid = synth::MeasureLoudness(Tone(1000, 0.5, 1)).momentaryMax;
    EXPECT_LT(synth::MeasureLoudness(Tone(25, 0.5, 1)).momentaryMax, mid - 3);
    double high = synth::MeasureLoudness(Tone(6000, 0.5, 1)).momentaryMax;
    EXPECT_GT(high, mid + 3);
    EXPECT_LT(high, mid + 5);
}

TEST(Loudness, BlockLoudnessReadsOneBlockAtAPlace) {
    synth::Clip clip = Tone(1000, 0.5, 1, 1, 1);
    EXPECT_NEAR(synth::BlockLoudness(clip, 0.2), Db(0.5) - 3.01, 0.15);
    EXPECT_LT(synth::BlockLoudness(clip, 1.5), -100);  // only the filters' dying ring
}
