/*
 * Tests AudioManager's saved switches, music changes, effect pool, vibration and the rising notes
 * of Sfx runs. A test starts the manager through AudioScene, calls it, lets time pass and then
 * looks at its sources, events and stored keys. Restart followed by Start plays the part of a
 * relaunch with the same preferences, and the manager pointer has to be taken again after it.
 * Clips carry their index in their name, such as "sfx_3" or "music_0", which tells the tests what
 * a source is playing.
 */
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/EventStream.h"
#include "engine/audio/AudioClip.h"
#include "game/audio/AudioTestSupport.h"
#include "game/audio/Sfx.h"
#include "game/services/UIManager.h"
#include "support/EngineTest.h"

using namespace eng;
using game::AudioManager;

namespace {

class AudioManagerTest : public testing_support::EngineTest {
protected:
    testing_support::AudioScene scene;

    static const std::string& Playing(const AudioSource* s) {
        // A static string gives the returned reference something lasting to point to when the
        // source has no clip; a temporary would dangle.
        static const std::string none;
        return s->currentClip() ? s->currentClip()->name() : none;
    }
    int PlayingInPool(const std::string& clip) const {
        int n = 0;
        // Both conditions are needed, since a source that has stopped may still hold its last
        // clip.
        for (AudioSource* s : scene.audio->listAudioSourceSFX)
            if (s->isPlaying() && Playing(s) == clip) ++n;
        return n;
    }
};

}  // namespace

TEST_F(AudioManagerTest, NewPlayerHasEverythingOnAndTheLoadStoresTheThreeKeys) {
    // Checked before the start, so the zeros found below must have been written by the load.
    EXPECT_FALSE(scene.Prefs().HasKey(AudioManager::BGMString));
    AudioManager* audio = scene.Start();

    EXPECT_FALSE(audio->isMuteBGM);
    EXPECT_FALSE(audio->isMuteSFX);
    EXPECT_FALSE(audio->isOffVibration);
    for (const std::string& key : {AudioManager::BGMString, AudioManager::SFXString, AudioManager::VibString}) {
        EXPECT_TRUE(scene.Prefs().HasKey(key)) << key;
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(scene.Prefs().GetInt(key, -1), 0) << key;
    }
    EXPECT_EQ(audio->SFXClip.size(), 39u);
    EXPECT_EQ(audio->BGClip.size(), 2u);

    audio->PlayBGMusic(0);
    audio->PlaySFX(7);
    // Just past the full two seconds of a music change, so the track has switched and faded in.
    Seconds(2.1);
    EXPECT_TRUE(audio->BGSource->isPlaying());
    EXPECT_FALSE(audio->BGSource->mute());
    EXPECT_EQ(Playing(audio->BGSource), "music_0");
}

TEST_F(AudioManagerTest, MusicSwitchedOffIsSilentAtOnceAndStaysOffAfterARelaunch) {
    AudioManager* audio = scene.Start();
    audio->PlayBGMusic(0);
    Seconds(2.5);
    int raised = 0;
    audio->MuteBGM += [&] { ++raised; };

    audio->ControlBGM(true);
    EXPECT_TRUE(audio->BGSource->mute());
    EXPECT_TRUE(audio->BGSource->isPlaying()) << "the track runs on silently";
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(scene.Prefs().GetInt(AudioManager::BGMString), 1);

    scene.Restart(&Frames);
    // The earlier manager belongs to the previous launch, so the pointer is replaced before its
    // next use.
    audio = scene.Start();
    EXPECT_TRUE(audio->isMuteBGM);
    EXPECT_TRUE(audio->BGSource->mute());
    audio->PlayBGMusic(0);
    Seconds(2.5);
    EXPECT_EQ(Playing(audio->BGSource), "music_0");
    EXPECT_TRUE(audio->BGSource->mute()) << "a new track does not unmute the music";
    EXPECT_EQ(scene.Prefs().GetInt(AudioManager::BGMString), 1);

    audio->ControlBGM(false);
    EXPECT_FALSE(audio->BGSource->mute());
    EXPECT_EQ(scene.Prefs().GetInt(AudioManager::BGMString), 0);
}

TEST_F(AudioManagerTest, SoundSwitchedOffPlaysNoNewEffectsAndLeavesPlayingOnesAlone) {
    AudioManager* audio = scene.Start();
    audio->PlaySFX(16);
    Frames(1);
    ASSERT_EQ(PlayingInPool("sfx_16"), 1);

    audio->ControlSFX(true);
    EXPECT_EQ(scene.Prefs().GetInt(AudioManager::SFXString), 1);
    // Covers both ways to ask for an effect: by index and by an entry of the clip list.
    audio->PlaySFX(3);
    audio->PlaySFX(audio->SFXClip[6]);
    Frames(1);
    EXPECT_EQ(PlayingInPool("sfx_3"), 0);
    EXPECT_EQ(PlayingInPool("sfx_6"), 0);
    EXPECT_EQ(PlayingInPool("sfx_16"), 1) << "muting does not cut a sound short";

    scene.Restart(&Frames);
    audio = scene.Start();
    EXPECT_TRUE(audio->isMuteSFX);
    audio->PlaySFX(3);
    // A muted call does not even take a source, so the pool of the new launch stays empty.
    EXPECT_TRUE(audio->listAudioSourceSFX.empty());

    audio->ControlSFX(false);
    audio->PlaySFX(3);
    Frames(1);
    EXPECT_EQ(PlayingInPool("sfx_3"), 1);
}

// One second down, then the new track from its start, one second up; both
// halves ease OutQuad.
TEST_F(AudioManagerTest, MusicChangeFadesOutForOneSecondThenInForOne) {
    AudioManager* audio = scene.Start();
    audio->PlayBGMusic(0);
    Seconds(2.5);
    ASSERT_EQ(Playing(audio->BGSource), "music_0");
    ASSERT_FLOAT_EQ(audio->BGSource->volume(), 1);

    audio->PlayBGMusic(1);
    struct Mark {
        double at;  // seconds since the call
        const char* track;
        float volume;
    };
    // OutQuad(t) is 1 - (1 - t)². At 0.95 s the way down is 1 - 0.05² = 0.9975 done, leaving
    // 0.0025. At 1.05 s the new track is 0.05 s into its rise: 1 - 0.95² = 0.0975.
    const Mark marks[] = {
        {0.5, "music_0", 0.25f},  // OutQuad(0.5) = 0.75 of the way down
        {0.95, "music_0", 0.0025f},
        {1.05, "music_1", 0.0975f},
        {1.5, "music_1", 0.75f},
        {2.05, "music_1", 1.0f},
    };
    double now = 0;
    for (const Mark& m : marks) {
        // The marks are measured from the call, so only the difference from the previous mark is
        // waited.
        Seconds(m.at - now);
        now = m.at;
        EXPECT_EQ(Playing(audio->BGSource), m.track) << "at " << m.at;
        // The tolerance covers being one frame off. At 1.05 s the volume rises by about 1.9 a
        // second, or 0.032 in a sixtieth of a second.
        EXPECT_NEAR(audio->BGSource->volume(), m.volume, 0.04f) << "at " << m.at;
    }
    // The last mark is at 2.05 s and the switch came at 1 s, so the track has played for 1.05 s.
    EXPECT_NEAR(audio->BGSource->time(), 1.05f, 0.05f) << "the new track started from its beginning";
    EXPECT_TRUE(audio->BGSource->loop);
}

TEST_F(AudioManagerTest, AChangeDuringAFadeReplacesItAndTheSameTrackRestarts) {
    AudioManager* audio = scene.Start();
    audio->PlayBGMusic(0);
    Seconds(2.5);

    // music_0 began one second into the wait above, so it stands near 1.5 s here. The replacing
    // call comes at 0.5 s and starts a fresh one-second fade, which moves the switch from 1 s to
    // 1.5 s after this line.
    audio->PlayBGMusic(1);
    Seconds(0.5);
    float half = audio->BGSource->volume();
    audio->PlayBGMusic(0);
    Frames(2);
    EXPECT_LE(audio->BGSource->volume(), half) << "no jump back to full volume";
    // About 1.2 s after the first change. The old track has reached roughly 2.7 s, which it could
    // not have done if that change had gone through.
    Seconds(0.7);  // past where the first change would have switched
    EXPECT_GT(audio->BGSource->time(), 2.5f) << "music_0 has not been restarted yet";
    // Now about 1.13 s after the second change, so music_0 restarted some 0.13 s ago.
    Seconds(0.4);
    EXPECT_EQ(Playing(audio->BGSource), "music_0");
    EXPECT_LT(audio->BGSource->time(), 0.2f) << "the same track starts over";
    Seconds(1.1);
    EXPECT_FLOAT_EQ(audio->BGSource->volume(), 1);
    EXPECT_EQ(Playing(audio->BGSource), "music_0");
}

TEST_F(AudioManagerTest, EffectPoolGrowsOnlyWhenEverySourceIsBusy) {
    AudioManager* audio = scene.Start();
    // Read from the clip, so the wait below holds whatever its length.
    const float length = AudioClip::Get("sfx_3")->duration();
    // No frame runs between the calls, so they overlap and each needs a source of its own.
    for (int i = 0; i < 4; ++i) audio->PlaySFX(3);
    ASSERT_EQ(audio->listAudioSourceSFX.size(), 4u);
    // The 2 stands for the sources on the manager that are not part of the pool.
    EXPECT_EQ(audio->gameObject().GetComponentsInChildren<AudioSource>().size(), 4u + 2u)
        << "pool sources live on the manager's object";

    Seconds(length + 0.05);
    AudioSource* first = audio->listAudioSourceSFX[0];
    audio->PlaySFX(6);
    EXPECT_EQ(audio->listAudioSourceSFX.size(), 4u) << "an idle source is reused";
    // The search takes the first idle source in list order, which is index 0 when all four are
    // free.
    EXPECT_EQ(Playing(first), "sfx_6");

    // No time has passed since sfx_6 began, so index 0 is still busy and only three sources are
    // free for these four calls.
    for (int i = 0; i < 4; ++i) audio->PlaySFX(3);
    EXPECT_EQ(audio->listAudioSourceSFX.size(), 5u) << "three idle ones reused, one new";
    Seconds(5);
    for (AudioSource* s : audio->listAudioSourceSFX) EXPECT_FALSE(s->isPlaying());
    audio->PlaySFX(3);
    EXPECT_EQ(audio->listAudioSourceSFX.size(), 5u) << "sources are never destroyed";
}

TEST_F(AudioManagerTest, APetsOwnSoundPlaysOnlyWhileTheOverlayIsOpenAndSoundIsOn) {
    AudioManager* audio = scene.Start();
    auto* pet = GameObject::Create("Pet")->AddComponent<AudioSource>();
    auto heard = [&](int index) {
        // Stopped first, so a sound left from an earlier call cannot pass for a new one.
        pet->Stop();
        audio->PlaySFXWithAudioSource(pet, index);
        return pet->isPlaying() && Playing(pet) == "sfx_" + std::to_string(index);
    };
    EXPECT_FALSE(heard(22)) << "no overlay manager: no room view";
    // Having the overlay manager is not enough: its isGamePlayUI flag has to be set as well.
    auto* ui = GameObject::Create("UIManager")->AddComponent<game::UIManager>();
    EXPECT_FALSE(heard(22)) << "a care service or the home screen is showing";
    ui->isGamePlayUI = true;
    EXPECT_TRUE(heard(22));
    EXPECT_TRUE(audio->listAudioSourceSFX.empty()) << "on the pet's source, not the pool";
    audio->ControlSFX(true);
    EXPECT_FALSE(heard(7));
}

TEST_F(AudioManagerTest, AnIndexOutsideAClipListIsLoggedAndPlaysNothing) {
    AudioManager* audio = scene.Start();
    // With 2 tracks and 39 effects the valid indexes are 0 to 1 and 0 to 38. The calls try the
    // first index past each list and one below zero, and each logs one error.
    audio->PlayBGMusic(2);
    audio->PlaySFX(39);
    audio->PlaySFX(-1);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("no sound effect clip at index 39"));
    EXPECT_TRUE(audio->listAudioSourceSFX.empty());
    // Longer than a whole music change, so a track that had been accepted would be playing by now.
    Seconds(2.5);
    EXPECT_FALSE(audio->BGSource->isPlaying());
}

TEST_F(AudioManagerTest, ShortAudioDataIsReported) {
    auto* data = GameObject::Create("StaticDataManager")->AddComponent<game::StaticDataManager>();
    // Built by hand instead of through the scene, to give the manager ten effects and no music at
    // all.
    data->audioData.listAudioSFX.resize(10, {AssetKind::Clip, "sfx_1"});
    auto* audio = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    audio->LoadDataAudio();
    EXPECT_TRUE(log.Contains("the audio data holds 0 music tracks and 10 sound effects; the game needs 2 and 39"));
}

TEST_F(AudioManagerTest, VibrationIsAnEventHeadlessUnlessSwitchedOff) {
    TempDir out;
    const std::string file = out / "events.jsonl";
    ASSERT_TRUE(EventStream::Open(file));
    AudioManager* audio = scene.Start();
    int raised = 0;
    audio->OffVibration += [&] { ++raised; };

    // The same call is made before and after the switch; only the first may write an event.
    audio->PlayVibrate();
    audio->ControlVibration(true);
    audio->PlayVibrate();
    EventStream::Close();

    std::ifstream in(file);
    int vibrations = 0;
    for (std::string line; std::getline(in, line);)
        if (nlohmann::json::parse(line)["kind"] == "vibrate") ++vibrations;
    EXPECT_EQ(vibrations, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(scene.Prefs().GetInt(AudioManager::VibString), 1);
}

TEST_F(AudioManagerTest, LogTimeWritesTheMusicPosition) {
    AudioManager* audio = scene.Start();
    audio->PlayBGMusic(0);
    // The track starts after the one-second fade-out, so its position is 1.5 - 1 = 0.5 s.
    Seconds(1.5);
    // Drops earlier entries, so the single one expected below is LogTime's own.
    log.Clear();
    audio->LogTime();
    ASSERT_EQ(log.entries().size(), 1u);
    const std::string& text = log.entries()[0].text;
    ASSERT_EQ(text.rfind("time = ", 0), 0u) << text;
    // The prefix "time = " is 7 characters long, so the number starts at index 7.
    EXPECT_NEAR(std::stof(text.substr(7)), 0.5f, 0.05f) << text;
}

TEST_F(AudioManagerTest, CoinsLandingInARunClimbAScaleAndStartAgainAfterAPause) {
    AudioManager* audio = scene.Start();
    // Takes the playing source with the smallest position as the newest; on a tie the later one in
    // the list wins. With nothing playing it gives 0, which none of the checks accept.
    auto pitchOfLast = [&] {
        AudioSource* newest = nullptr;
        for (AudioSource* s : audio->listAudioSourceSFX)
            if (s->isPlaying() && (!newest || s->time() <= newest->time())) newest = s;
        return newest ? newest->pitch : 0.0f;
    };
    Seconds(1);  // clear of any landing before
    std::vector<float> run;
    for (int i = 0; i < 4; ++i) {
        game::Sfx::PlayInRun(6);
        run.push_back(pitchOfLast());
        Seconds(0.1);
    }
    EXPECT_FLOAT_EQ(run[0], 1) << "a run starts on the clip's own note";
    // A semitone is a ratio of about 1.06, so this asks for roughly that much or more at every
    // step.
    for (size_t i = 1; i < run.size(); ++i) EXPECT_GT(run[i], run[i - 1] * 1.05f) << "note " << i << " climbs";

    Seconds(1);
    game::Sfx::PlayInRun(6);
    EXPECT_FLOAT_EQ(pitchOfLast(), 1) << "after a pause the run starts over";
    Seconds(0.1);
    // Only 0.1 s after the last note, so it is the different effect and not a pause that brings
    // the pitch back to 1.
    game::Sfx::PlayInRun(3);
    EXPECT_FLOAT_EQ(pitchOfLast(), 1) << "another effect starts its own run";

    // A pooled source that played a raised note plays the next effect as built.
    Seconds(2);
    // The runs above asked for six notes in all, so six overlapping calls are enough to reach the
    // sources that played them, raised ones included.
    for (int i = 0; i < 6; ++i) audio->PlaySFX(3);
    for (AudioSource* s : audio->listAudioSourceSFX) {
        if (s->isPlaying()) {
            EXPECT_FLOAT_EQ(s->pitch, 1);
        }
    }
}
