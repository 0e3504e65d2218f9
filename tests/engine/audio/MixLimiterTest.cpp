// The mix as the sound device builds it: the built clips scaled by the
// headroom, summed in float, then brought back up by the limiter.
#include "engine/audio/MixLimiter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using eng::MixLimiter;

namespace {

constexpr int kRate = 44100;
constexpr size_t kBlock = 1024 * 2;  // samples of one device buffer, stereo

// A built clip as stereo float frames, the way the mixer holds it.
std::vector<float> LoadStereo(const std::string& name) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    std::vector<float> out;
    if (!SDL_LoadWAV((PH_CONTENT_DIR "/sounds/" + name + ".wav").c_str(), &spec, &buffer, &length)) {
        ADD_FAILURE() << name << ": " << SDL_GetError();
        return out;
    }
    const auto* samples = reinterpret_cast<const Sint16*>(buffer);
    size_t count = length / 2;
    for (size_t i = 0; i < count; ++i) {
        float s = static_cast<float>(samples[i]) / 32768.0f;
        out.push_back(s);
        if (spec.channels == 1) out.push_back(s);
    }
    SDL_FreeWAV(buffer);
    return out;
}

struct Cue {
    std::string clip;
    double at;  // seconds
};

// Every cue added in with the headroom, as the mixer adds its channels.
std::vector<float> MixWithHeadroom(const std::vector<Cue>& cues) {
    std::vector<float> mix;
    for (const Cue& cue : cues) {
        std::vector<float> clip = LoadStereo(cue.clip);
        size_t begin = static_cast<size_t>(std::lround(cue.at * kRate)) * 2;
        if (mix.size() < begin + clip.size()) mix.resize(begin + clip.size(), 0.0f);
        for (size_t i = 0; i < clip.size(); ++i) mix[begin + i] += clip[i] * MixLimiter::kHeadroom;
    }
    return mix;
}

// Device buffer by device buffer, as the sound thread runs it.
void Limit(MixLimiter& limiter, std::vector<float>& mix) {
    for (size_t at = 0; at < mix.size(); at += kBlock) limiter.Process(mix.data() + at, std::min(kBlock, mix.size() - at));
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

std::vector<Cue> Repeated(const std::vector<std::string>& clips, int count, double spacing) {
    std::vector<Cue> cues;
    for (int i = 0; i < count; ++i) cues.push_back({clips[size_t(i) % clips.size()], i * spacing});
    return cues;
}

struct Crowd {
    const char* what;
    std::vector<Cue> cues;
};

TEST(MixLimiter, CrowdsOfSoundsNeverClip) {
    std::vector<Cue> purchase = {{"music_0", 0}, {"sfx_15", 0.2}, {"sfx_16", 0.5}};
    for (Cue coin : Repeated({"sfx_6"}, 8, 0.01)) purchase.push_back({coin.clip, coin.at + 0.3});
    const Crowd crowds[] = {
        {"twelve pets calling together", Repeated({"sfx_22", "sfx_23", "sfx_24"}, 12, 0.0)},
        {"twelve pets calling one after another", Repeated({"sfx_22", "sfx_23", "sfx_24", "sfx_7"}, 12, 0.03)},
        {"coins raining into the bar", Repeated({"sfx_6"}, 16, 0.01)},
        {"a purchase over the music", purchase},
    };
    for (const Crowd& crowd : crowds) {
        std::vector<float> mix = MixWithHeadroom(crowd.cues);
        ASSERT_GT(Peak(mix) / MixLimiter::kHeadroom, 1.0f) << crowd.what << " would not clip anyway";
        MixLimiter limiter(kRate, 2);
        Limit(limiter, mix);
        EXPECT_LE(Peak(mix), MixLimiter::kCeiling + 1e-6f) << crowd.what;
        // Held down, not silenced: the crowd still sounds as loud as one clip.
        EXPECT_GT(Peak(mix), 0.5f) << crowd.what;
    }
}

TEST(MixLimiter, ASoundAloneComesOutAsBuilt) {
    for (const char* clip : {"sfx_3", "sfx_6", "sfx_8", "sfx_22", "sfx_29", "music_1"}) {
        std::vector<float> built = LoadStereo(clip);
        std::vector<float> mix = MixWithHeadroom({{clip, 0}});
        MixLimiter limiter(kRate, 2);
        Limit(limiter, mix);
        ASSERT_EQ(mix.size(), built.size()) << clip;
        EXPECT_EQ(mix, built) << clip << " is changed by the limiter";
    }
}

TEST(MixLimiter, TheLevelComesBackAfterALoudMoment) {
    MixLimiter limiter(kRate, 2);
    std::vector<float> crowd = MixWithHeadroom(Repeated({"sfx_6"}, 16, 0.0));
    crowd.resize(static_cast<size_t>(kRate / 20) * 2);  // cut off at its loudest, 50 ms in
    Limit(limiter, crowd);
    ASSERT_LT(limiter.gain(), 0.6f);
    std::vector<float> quiet(static_cast<size_t>(kRate) * 2, 0.0f);  // a second of silence
    Limit(limiter, quiet);
    std::vector<float> built = LoadStereo("sfx_3");
    std::vector<float> tap = MixWithHeadroom({{"sfx_3", 0}});
    Limit(limiter, tap);
    EXPECT_NEAR(Peak(tap), Peak(built), 0.01f * Peak(built)) << "a tap after the crowd is still muffled";
}

}  // namespace
