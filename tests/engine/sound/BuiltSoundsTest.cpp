// What the build left for the game: an index that finds every clip by kind
// and index, and files that load as the index describes them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "tools/sound_synth/Levels.h"
#include "tools/sound_synth/RecipeLoader.h"
#include "tools/sound_synth/Renderer.h"
#include "tools/sound_synth/SoundSynthApp.h"

namespace {

const synth::Sound& TuneRecipe(int index) {
    static const std::vector<synth::Sound> sounds = synth::LoadRecipeFolder(PH_SOURCE_DIR "/content/audio");
    for (const synth::Sound& s : sounds)
        if (s.kind == synth::SoundKind::Music && s.index == index) return s;
    throw std::runtime_error("no recipe for tune " + std::to_string(index));
}

// A built 16-bit clip as the synthesiser's float samples.
synth::Clip LoadBuilt(const std::string& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    synth::Clip clip;
    if (!SDL_LoadWAV((PH_CONTENT_DIR "/sounds/" + file).c_str(), &spec, &buffer, &length)) {
        ADD_FAILURE() << file << ": " << SDL_GetError();
        return clip;
    }
    clip.sampleRate = spec.freq;
    clip.channels = spec.channels;
    const auto* samples = reinterpret_cast<const Sint16*>(buffer);
    for (Uint32 i = 0; i < length / 2; ++i) clip.samples.push_back(static_cast<float>(samples[i]) / 32768.0f);
    SDL_FreeWAV(buffer);
    return clip;
}

TEST(BuiltSounds, IndexListsEveryClipAndEachLoads) {
    const std::string folder = PH_CONTENT_DIR "/sounds/";
    std::ifstream in(folder + "sounds.json");
    ASSERT_TRUE(in) << "no sounds.json in " << folder;
    nlohmann::json index = nlohmann::json::parse(in);
    EXPECT_EQ(index.at("sampleRate"), 44100);

    std::set<std::pair<std::string, int>> seen;
    for (const auto& entry : index.at("sounds")) {
        std::string kind = entry.at("kind");
        int number = entry.at("index");
        std::string file = entry.at("file");
        EXPECT_TRUE(seen.insert({kind, number}).second) << kind << " " << number << " listed twice";
        EXPECT_EQ(file, kind + "_" + std::to_string(number) + ".wav");
        EXPECT_FALSE(entry.at("name").get<std::string>().empty());

        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV((folder + file).c_str(), &spec, &buffer, &length), nullptr)
            << file << ": " << SDL_GetError();
        int channels = kind == "music" ? 2 : 1;
        EXPECT_EQ(spec.channels, channels) << file;
        double seconds = static_cast<double>(length) / (2.0 * channels * spec.freq);
        EXPECT_NEAR(entry.at("duration").get<double>(), seconds, 1e-3) << file;
        SDL_FreeWAV(buffer);
    }
    for (int i = 0; i < synth::kEffectCount; ++i) EXPECT_TRUE(seen.contains({"sfx", i})) << "sfx " << i;
    for (int i = 0; i < synth::kMusicCount; ++i) EXPECT_TRUE(seen.contains({"music", i})) << "music " << i;
    EXPECT_EQ(seen.size(), static_cast<size_t>(synth::kEffectCount + synth::kMusicCount));
}

// What a player would hear as a fault in a clip on its own: a click where it
// starts or stops (it must begin and end at silence), a lopsided wave, or a
// length outside a short effect's.
TEST(BuiltSounds, EffectsStartAndEndAtSilenceCentredAndShort) {
    for (int i = 0; i < synth::kEffectCount; ++i) {
        synth::Clip clip = LoadBuilt("sfx_" + std::to_string(i) + ".wav");
        ASSERT_FALSE(clip.samples.empty()) << "sfx " << i;
        EXPECT_LT(std::abs(clip.samples.front()), 1e-3f) << "sfx " << i << " starts with a click";
        EXPECT_LT(std::abs(clip.samples.back()), 1e-3f) << "sfx " << i << " stops with a click";
        double sum = 0;
        for (float s : clip.samples) sum += s;
        EXPECT_LT(std::abs(sum / static_cast<double>(clip.samples.size())), 0.005) << "sfx " << i << " sits off centre";
        EXPECT_GE(clip.Seconds(), 0.1) << "sfx " << i;
        EXPECT_LE(clip.Seconds(), 1.5) << "sfx " << i;
    }
}

// Played round and round, a tune's last sample runs into its first as any
// sample runs into the next: the step across the seam is an ordinary one.
TEST(BuiltSounds, TunesLoopWithoutAClick) {
    for (int i = 0; i < synth::kMusicCount; ++i) {
        synth::Clip clip = LoadBuilt("music_" + std::to_string(i) + ".wav");
        const size_t frames = clip.samples.size() / 2;
        ASSERT_GT(frames, 2u);
        for (size_t c = 0; c < 2; ++c) {
            std::vector<float> steps;
            for (size_t f = 1; f < frames; ++f) steps.push_back(std::abs(clip.samples[f * 2 + c] - clip.samples[(f - 1) * 2 + c]));
            std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
            const float usual = steps[steps.size() * 99 / 100];
            EXPECT_LE(std::abs(clip.samples[c] - clip.samples[(frames - 1) * 2 + c]), usual)
                << "music " << i << " clicks where it loops (channel " << c << ")";
        }
    }
}

// Every effect as loud as the others (loudest 400 ms, within 2 LU of one
// target) and under the peak ceiling; the tunes 6 to 8 dB under the effects,
// the room's calmer one under the home's, each joining its loop without a jump.
TEST(BuiltSounds, EffectsShareOneLoudnessAndTheMusicSitsUnderThem) {
    const synth::LevelTarget effects = synth::EffectLevels();
    for (int i = 0; i < synth::kEffectCount; ++i) {
        synth::Levels levels = synth::MeasureLevels(LoadBuilt("sfx_" + std::to_string(i) + ".wav"));
        EXPECT_NEAR(levels.loudness.momentaryMax, effects.loudnessLufs, 2.0) << "sfx " << i;
        EXPECT_LE(levels.peakDb, effects.ceilingDb + 0.05) << "sfx " << i;
    }
    double tune[synth::kMusicCount];
    for (int i = 0; i < synth::kMusicCount; ++i) {
        synth::Clip clip = LoadBuilt("music_" + std::to_string(i) + ".wav");
        synth::Levels levels = synth::MeasureLevels(clip);
        tune[i] = levels.loudness.integrated;
        double under = effects.loudnessLufs - tune[i];
        EXPECT_GE(under, 6.0) << "music " << i;
        EXPECT_LE(under, 8.0) << "music " << i;
        EXPECT_LE(levels.loudness.momentaryMax, effects.loudnessLufs - 4) << "music " << i << " peaks into the effects";
        // The loop's start (with what rings on from its end) sounds like the
        // start of any other bar, not louder or thinner.
        const synth::Sound& recipe = TuneRecipe(i);
        // Nor does it thin out before it joins: its last 400 ms sound like the end of any other bar.
        double barStarts = 0, barEnds = 0;
        int bars = 0;
        for (double t = recipe.barSeconds; t + 0.4 < clip.Seconds(); t += recipe.barSeconds, ++bars) {
            barStarts += synth::BlockLoudness(clip, t);
            barEnds += synth::BlockLoudness(clip, t - 0.4);
        }
        ASSERT_GT(bars, 0);
        EXPECT_NEAR(synth::BlockLoudness(clip, 0), barStarts / bars, 1.5) << "music " << i << " jumps at its loop";
        EXPECT_NEAR(synth::BlockLoudness(clip, clip.Seconds() - 0.4), barEnds / bars, 1.5)
            << "music " << i << " fades before its loop";
    }
    EXPECT_LT(tune[1], tune[0] - 0.5) << "the room's tune is the calmer";
}

}  // namespace
