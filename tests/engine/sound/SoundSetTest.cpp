// Every clip the game can ask for, rendered from the real recipes: the right
// length, a healthy level, no click at its edges or at a tune's loop seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "tools/sound_synth/Levels.h"
#include "tools/sound_synth/RecipeLoader.h"
#include "tools/sound_synth/Renderer.h"
#include "tools/sound_synth/SoundSynthApp.h"

namespace {

using synth::Clip;
using synth::Sound;
using synth::SoundKind;

const std::vector<Sound>& Recipes() {
    static const std::vector<Sound> sounds = synth::LoadRecipeFolder(PH_SOURCE_DIR "/content/audio");
    return sounds;
}

const Sound& RecipeFor(SoundKind kind, int index) {
    for (const Sound& sound : Recipes()) {
        if (sound.kind == kind && sound.index == index) return sound;
    }
    throw std::runtime_error("no recipe for index " + std::to_string(index));
}

double PeakDb(const Clip& clip) {
    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    return 20 * std::log10(peak);
}

double RmsDb(const Clip& clip) {
    double sum = 0;
    for (float s : clip.samples) sum += static_cast<double>(s) * s;
    return 10 * std::log10(sum / static_cast<double>(clip.samples.size()));
}

struct ClipId {
    SoundKind kind;
    int index;
};

void PrintTo(const ClipId& id, std::ostream* out) {
    *out << (id.kind == SoundKind::Music ? "music " : "sfx ") << id.index;
}

std::string ClipName(const ::testing::TestParamInfo<ClipId>& info) {
    return std::string(info.param.kind == SoundKind::Music ? "music_" : "sfx_") +
           std::to_string(info.param.index);
}

std::vector<ClipId> Clips(SoundKind kind, int count) {
    std::vector<ClipId> ids;
    for (int i = 0; i < count; ++i) ids.push_back({kind, i});
    return ids;
}

// At the seam the tune must go on as it does anywhere else: the step from the
// last sample to the first, and its departure from the straight line through
// the last two, are no bigger than those around the seam.
void ExpectSmoothSeam(const Clip& clip) {
    size_t frames = clip.Frames();
    for (int ch = 0; ch < clip.channels; ++ch) {
        auto at = [&](size_t i) { return static_cast<double>(clip.samples[(i % frames) * 2 + ch]); };
        auto step = [&](size_t i) { return std::abs(at(i) - at(i + frames - 1)); };
        auto bend = [&](size_t i) { return std::abs(at(i) - (2 * at(i + frames - 1) - at(i + frames - 2))); };
        double nearbyStep = 0;
        double nearbyBend = 0;
        for (size_t k = 2; k < 256; ++k) {
            for (size_t i : {k, frames - k}) {
                nearbyStep = std::max(nearbyStep, step(i));
                nearbyBend = std::max(nearbyBend, bend(i));
            }
        }
        EXPECT_LE(step(0), nearbyStep) << "loop seam, channel " << ch;
        EXPECT_LE(bend(0), 0.5 * nearbyBend) << "loop seam, channel " << ch;
    }
}

class EveryClip : public ::testing::TestWithParam<ClipId> {};

// One render per clip: the tunes take a second or two each in a debug build.
TEST_P(EveryClip, RendersCleanlyAtTheRightLengthAndLevel) {
    const Sound& sound = RecipeFor(GetParam().kind, GetParam().index);
    Clip clip = synth::RenderSound(sound);
    bool music = sound.kind == SoundKind::Music;

    EXPECT_EQ(clip.sampleRate, 44100);
    EXPECT_EQ(clip.channels, music ? 2 : 1);
    EXPECT_EQ(clip.Frames(), static_cast<size_t>(std::llround(sound.seconds * 44100)));
    if (music) {
        EXPECT_GE(clip.Seconds(), 30.0);
        EXPECT_LE(clip.Seconds(), 60.0);
    } else {
        EXPECT_GE(clip.Seconds(), 0.1);
        EXPECT_LE(clip.Seconds(), 1.5);
    }

    // Matched by loudness, never above the ceiling (the loudness itself is
    // checked on the built files, BuiltSounds).
    synth::LevelTarget target = music ? synth::MusicLevels(sound) : synth::EffectLevels();
    EXPECT_LE(PeakDb(clip), target.ceilingDb + 0.01);
    EXPECT_GT(RmsDb(clip), -45.0) << "hardly anything audible";

    if (music) {
        ExpectSmoothSeam(clip);
    } else {
        EXPECT_LT(std::abs(clip.samples.front()), 1e-3) << "clicks on";
        EXPECT_LT(std::abs(clip.samples.back()), 1e-3) << "clicks off";
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, EveryClip,
                         ::testing::ValuesIn(Clips(SoundKind::Effect, synth::kEffectCount)), ClipName);
INSTANTIATE_TEST_SUITE_P(Tunes, EveryClip, ::testing::ValuesIn(Clips(SoundKind::Music, synth::kMusicCount)),
                         ClipName);

TEST(SoundSet, TheTwoTunesShareAKey) {
    // Same pitch classes: both are written in C major without accidentals.
    for (int index = 0; index < synth::kMusicCount; ++index) {
        for (const auto& layer : RecipeFor(SoundKind::Music, index).layers) {
            for (const auto& note : layer.notes) {
                if (note.pitch == 0) continue;
                double semitones = 12 * std::log2(note.pitch / 261.6256 * std::pow(2.0, layer.detune / 1200));
                int pitchClass = (static_cast<int>(std::lround(semitones)) % 12 + 12) % 12;
                EXPECT_TRUE(std::set<int>({0, 2, 4, 5, 7, 9, 11}).contains(pitchClass))
                    << "tune " << index << " leaves C major at " << note.pitch << " Hz";
            }
        }
    }
}

}  // namespace
