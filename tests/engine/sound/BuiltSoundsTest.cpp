// What the build left for the game: an index that finds every clip by kind
// and index, and files that load as the index describes them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "tools/sound_synth/SoundSynthApp.h"

namespace {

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

}  // namespace
