// The synthesiser's building blocks, each checked against what it must do to
// the signal rather than against its own formulas.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/sound_synth/Biquad.h"
#include "tools/sound_synth/Oscillator.h"
#include "tools/sound_synth/Pitch.h"
#include "tools/sound_synth/RecipeLoader.h"
#include "tools/sound_synth/Renderer.h"
#include "tools/sound_synth/Sequence.h"
#include "tools/sound_synth/WavWriter.h"

namespace {

using synth::Wave;

// One second at 441 Hz is 441 whole cycles of 100 samples, so no partial cycle skews the RMS.
// Pitch is counted as upward zero crossings; noise has no pitch, so only its level is checked.
TEST(SynthParts, OscillatorsHaveTheirPitchAndLevel) {
    struct Case {
        Wave wave;
        double rms;  // of the ideal waveform at full scale
    } cases[] = {{Wave::Sine, 1 / std::sqrt(2.0)},
                 {Wave::Triangle, 1 / std::sqrt(3.0)},
                 {Wave::Square, 1.0},
                 {Wave::Saw, 1 / std::sqrt(3.0)},
                 {Wave::Noise, 1 / std::sqrt(3.0)}};
    for (const Case& c : cases) {
        synth::Oscillator oscillator(c.wave, 44100, 7);
        const int n = 44100;
        double sum = 0;
        int rises = 0;
        double previous = oscillator.Next(441);
        sum += previous * previous;
        for (int i = 1; i < n; ++i) {
            double x = oscillator.Next(441);
            EXPECT_LE(std::abs(x), 1.1) << static_cast<int>(c.wave);
            sum += x * x;
            // Strict on one side only, so a sample landing exactly on zero counts once: -0.1, 0,
            // 0.1 is one rise.
            if (previous < 0 && x >= 0) ++rises;
            previous = x;
        }
        EXPECT_NEAR(std::sqrt(sum / n), c.rms, 0.02) << static_cast<int>(c.wave);
        if (c.wave != Wave::Noise) {
            EXPECT_NEAR(rises, 441, 1) << static_cast<int>(c.wave);
        }
    }
}

// Compares output energy with input energy over the same samples, so the tone's own level cancels
// out. The sums hold squares, hence 10 * log10: half the amplitude is a quarter of the energy,
// about -6 dB.
double ToneGainDb(synth::FilterType type, double cutoff, double tone) {
    synth::Biquad filter;
    filter.Set(type, cutoff, 0.707, 44100);
    double in = 0;
    double out = 0;
    for (int i = 0; i < 44100; ++i) {
        double x = std::sin(2 * std::numbers::pi * tone * i / 44100);
        double y = filter.Process(x);
        if (i > 4410) {  // past the filter's settling
            in += x * x;
            out += y * y;
        }
    }
    return 10 * std::log10(out / in);
}

TEST(SynthParts, FiltersPassTheirBandAndCutTheRest) {
    using synth::FilterType;
    // Limits for a 1000 Hz cutoff. A second-order lowpass falls about 12 dB an octave, so 8000 Hz,
    // three octaves up, ends near -36 dB. The bandpass slopes are half as steep and reach only
    // about -17 dB a decade away, hence their looser -10.
    struct Case {
        FilterType type;
        double tone;
        double minDb;
        double maxDb;
    } cases[] = {
        {FilterType::Lowpass, 100, -0.5, 0.5},    {FilterType::Lowpass, 8000, -100, -20},
        {FilterType::Highpass, 8000, -0.5, 0.5},  {FilterType::Highpass, 100, -100, -20},
        {FilterType::Bandpass, 1000, -0.5, 0.5},  {FilterType::Bandpass, 100, -100, -10},
        {FilterType::Bandpass, 10000, -100, -10},
    };
    for (const Case& c : cases) {
        double gain = ToneGainDb(c.type, 1000, c.tone);
        EXPECT_GE(gain, c.minDb) << static_cast<int>(c.type) << " at " << c.tone << " Hz";
        EXPECT_LE(gain, c.maxDb) << static_cast<int>(c.type) << " at " << c.tone << " Hz";
    }
}

TEST(SynthParts, NoteNamesAndSequences) {
    EXPECT_NEAR(*synth::NoteNameToHz("A4"), 440.0, 1e-9);
    EXPECT_NEAR(*synth::NoteNameToHz("C4"), 261.6256, 1e-3);
    EXPECT_NEAR(*synth::NoteNameToHz("C#4"), *synth::NoteNameToHz("Db4"), 1e-9);
    EXPECT_NEAR(*synth::NoteNameToHz("A5"), 880.0, 1e-9);
    // Each name breaks one rule: a letter beyond G, no octave, a two-digit octave, lower case, a
    // trailing character, no letter.
    for (const char* bad : {"H4", "A", "A10", "a4", "A4x", "#4"})
        EXPECT_FALSE(synth::NoteNameToHz(bad)) << bad;

    // The rest takes time but leaves no entry: 1.5 + 0.5 puts the chord at beat 2 as notes[1]. The
    // x does leave an entry, at beat 4, with no pitches. Each bar adds up to the 4 passed in.
    synth::Sequence sequence = synth::ParseSequence("C4:1.5 r:0.5 E4+G4:2 | x:4 |", 4);
    EXPECT_DOUBLE_EQ(sequence.beats, 8);
    ASSERT_EQ(sequence.notes.size(), 3u);
    EXPECT_DOUBLE_EQ(sequence.notes[0].beats, 1.5);
    EXPECT_DOUBLE_EQ(sequence.notes[1].beat, 2);
    EXPECT_EQ(sequence.notes[1].pitches.size(), 2u);
    EXPECT_DOUBLE_EQ(sequence.notes[2].beat, 4);
    EXPECT_TRUE(sequence.notes[2].pitches.empty());
}

TEST(SynthParts, EchoRepeatsAfterItsDelay) {
    auto sounds =
        synth::LoadRecipeText("echo.json", R"({"effects": [{"index": 0, "name": "echo", "duration": 1,
        "layers": [{"wave": "sine", "env": {"attack": 0.002, "decay": 0.02, "sustain": 0, "release": 0.01},
                    "echo": {"delay": 0.3, "feedback": 0.5, "mix": 0.5},
                    "notes": [{"at": 0, "len": 0.02, "pitch": "A5"}]}]}]})");
    synth::Clip clip = synth::RenderSound(sounds.at(0));
    // Peak within 0.05 s either side of the given time, which must be at least 0.05 or the start
    // index would go negative before its cast to size_t. The checks below use ratios to the dry
    // peak, so the clip's overall gain doesn't matter.
    auto peakAround = [&](double seconds) {
        float peak = 0;
        for (size_t i = static_cast<size_t>((seconds - 0.05) * 44100);
             i < static_cast<size_t>((seconds + 0.05) * 44100); ++i) {
            peak = std::max(peak, std::abs(clip.samples[i]));
        }
        return peak;
    };
    float dry = peakAround(0.05);
    EXPECT_NEAR(peakAround(0.35) / dry, 0.5, 0.05);   // mix
    EXPECT_NEAR(peakAround(0.65) / dry, 0.25, 0.05);  // mix * feedback
    EXPECT_LT(peakAround(0.2) / dry, 0.01);           // silence between
}

// A note held across the loop's end must ring on at the loop's start.
TEST(SynthParts, ALoopCarriesItsTailIntoItsHead) {
    // At tempo 60 a beat lasts a second, so the bar is 4 s long and the note ends exactly at the
    // loop's end. Its whole 1 s release therefore has to wrap round to 0..1 s, leaving 1.5..3 s
    // silent.
    auto sounds =
        synth::LoadRecipeText("loop.json", R"({"music": [{"index": 0, "name": "loop", "tempo": 60, "bars": 1,
        "layers": [{"wave": "sine", "env": {"attack": 0.1, "decay": 0, "sustain": 1, "release": 1},
                    "notes": [{"at": 3.5, "len": 0.5, "pitch": "A4"}]}]}]})");
    synth::Clip clip = synth::RenderSound(sounds.at(0));
    ASSERT_EQ(clip.Frames(), 4u * 44100);
    auto peakOf = [&](double from, double to) {
        float peak = 0;
        // Samples are interleaved in stereo. Doubling after the cast keeps the start on a left
        // sample; doubling before it could land on a right one.
        for (size_t i = static_cast<size_t>(from * 44100) * 2; i < static_cast<size_t>(to * 44100) * 2; ++i) {
            peak = std::max(peak, std::abs(clip.samples[i]));
        }
        return peak;
    };
    EXPECT_GT(peakOf(0.0, 0.2), 0.3f * peakOf(3.5, 4.0)) << "the release should sound at the start";
    EXPECT_LT(peakOf(1.5, 3.0), 1e-6f) << "nothing plays in the middle";
    // The first sample continues the line through the last two (left channel).
    size_t last = clip.samples.size() - 2;
    EXPECT_NEAR(clip.samples[0], 2 * clip.samples[last] - clip.samples[last - 2], 0.005f);
}

TEST(SynthParts, WavFilesReadBackWithSdl) {
    for (int channels : {1, 2}) {
        synth::Clip clip;
        clip.channels = channels;
        for (int i = 0; i < 441 * channels; ++i)
            clip.samples.push_back(static_cast<float>(i % 3) - 1.0f);  // -1, 0, 1
        clip.samples.push_back(2.0f);  // beyond full scale: clamped, not wrapped
        if (channels == 2) clip.samples.push_back(-2.0f);
        std::string bytes = synth::EncodeWav(clip);

        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        // SDL reads straight from bytes, which must stay alive during the call. The 1 makes SDL
        // close the stream itself, while the decoded buffer is ours to release with SDL_FreeWAV.
        ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec,
                                 &buffer, &length),
                  nullptr)
            << SDL_GetError();
        EXPECT_EQ(spec.freq, 44100);
        EXPECT_EQ(spec.channels, channels);
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        // Length is in bytes, two per sample: 442 samples give 884 in mono, 884 samples give 1768
        // in stereo. Asserted, because the reads below index up to the last sample.
        ASSERT_EQ(length, clip.samples.size() * 2);
        const auto* samples = reinterpret_cast<const Sint16*>(buffer);
        // Full scale is symmetric: -1 becomes -32767, not -32768.
        EXPECT_EQ(samples[0], -32767);
        EXPECT_EQ(samples[1], 0);
        EXPECT_EQ(samples[2], 32767);
        EXPECT_EQ(samples[441 * channels], 32767);
        if (channels == 2) {
            EXPECT_EQ(samples[441 * channels + 1], -32767);
        }
        SDL_FreeWAV(buffer);
    }
}

}  // namespace
