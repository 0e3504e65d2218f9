/*
 * Plays a generated half-second sound and checks how a source keeps time: when it stops, how a
 * loop wraps and how pitch changes the length. The fixture writes the file, starts the device with
 * Init(true) and points the sound folder at it. Tests then move time on with Seconds and read the
 * source's state.
 */
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// A mono 16-bit WAV of `seconds` of a quiet square wave (or silence).
void WriteWav(const std::filesystem::path& path, float seconds, int16_t amplitude) {
    const uint32_t rate = 8000;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::vector<int16_t> data(samples);
    // The sign flips every 20 samples, so a period is 40 samples, or 200 Hz at this rate.
    for (uint32_t i = 0; i < samples; ++i) data[i] = (i / 20) % 2 ? amplitude : static_cast<int16_t>(-amplitude);
    FILE* f = std::fopen(path.c_str(), "wb");
    // Values are written in the machine's own byte order, which has to be little-endian for a
    // valid WAV.
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its first 8 bytes: half a second is 4000 samples, giving 36 + 8000
    // = 8036.
    u32(36 + samples * 2);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(samples * 2);
    std::fwrite(data.data(), 2, samples, f);
    std::fclose(f);
}

class AudioSourceTest : public testing_support::EngineTest {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        EngineTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("ph_audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        WriteWav(dir / "beep.wav", 0.5f, 8000);
        AudioDevice::Init(true);
        AudioDevice::SetSoundFolder(dir.string());
        AudioClip::UnloadAll();
    }
    void TearDown() override {
        AudioDevice::Shutdown();
        // The folder setting is shared by the whole process, so it must not keep naming the folder
        // deleted below.
        AudioDevice::SetSoundFolder(std::string(PH_CONTENT_DIR) + "/sounds");
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(AudioSourceTest, SourceStopsPlayingAfterItsClipsDurationOnTheNullDevice) {
    auto* src = GameObject::Create("sfx")->AddComponent<AudioSource>();
    src->clip.name = "beep";
    src->Play();
    ASSERT_NE(src->currentClip(), nullptr);
    EXPECT_NEAR(src->currentClip()->duration(), 0.5f, 1e-3f);
    // 8000 out of 32768 is about 0.24, just above the bound.
    EXPECT_GT(src->currentClip()->peak(), 0.2f);
    Seconds(0.4);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.4f, 0.02f);
    // Brings the total to 0.55 s, past the clip's 0.5 s.
    Seconds(0.15);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, LoopingSourcePlaysUntilStoppedAndTimeWraps) {
    auto* src = GameObject::Create("music")->AddComponent<AudioSource>();
    src->clip.name = "beep";
    src->loop = true;
    src->Play();
    Seconds(1.2);
    EXPECT_TRUE(src->isPlaying());
    // 1.2 s is two full passes of 0.5 s and 0.2 s of the third.
    EXPECT_NEAR(src->time(), 0.2f, 0.02f);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, MissingOrUnsafeClipIsLoggedAndNothingPlays) {
    auto* src = GameObject::Create("sfx")->AddComponent<AudioSource>();
    for (const char* name : {"nope", "../beep", ""}) {
        log.Clear();
        src->clip.name = name;
        src->Play();
        EXPECT_FALSE(src->isPlaying()) << name;
        // The log is cleared for each name, so this means exactly one error per failed Play.
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1) << name;
    }
}

TEST_F(AudioSourceTest, APitchedSourcePlaysItsClipFasterOrSlower) {
    auto* src = GameObject::Create("voice")->AddComponent<AudioSource>();
    src->clip.name = "beep";
    for (float pitch : {0.5f, 1.0f, 1.25f, 2.0f}) {
        src->pitch = pitch;
        src->Play();
        ASSERT_NE(src->currentClip(), nullptr) << pitch;
        EXPECT_EQ(src->currentClip()->name(), "beep");
        // Pitch 2 shortens the clip to 0.25 s and pitch 0.5 stretches it to 1 s; the checks fall
        // 0.05 s before and after that end.
        float seconds = 0.5f / pitch;
        EXPECT_NEAR(src->currentClip()->duration(), seconds, 1e-3f) << pitch;
        Seconds(seconds - 0.05f);
        EXPECT_TRUE(src->isPlaying()) << pitch;
        Seconds(0.1f);
        EXPECT_FALSE(src->isPlaying()) << pitch;
    }
    EXPECT_EQ(AudioClip::Get("beep", 2.0f), AudioClip::Get("beep", 2.0f)) << "made once";
}
