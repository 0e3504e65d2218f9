/*
 * Presses the two kinds of audio button with simulated touches and checks their scale, sounds and
 * sprites, and the switches they change in the audio manager. SetUp registers the sprites and
 * starts the audio scene; Custom and Toggle then build a button at a point, and the tests touch
 * that same point. Sounds are read from the manager's effect pool and stored settings from the
 * scene's preferences, so a button passes only if its action went through the manager.
 */
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/EventStream.h"

#include "engine/audio/AudioClip.h"
#include "engine/canvas/CanvasTestFixture.h"
#include "engine/core/Time.h"
#include "game/audio/AudioTestSupport.h"
#include "game/audio/ButtonAudio.h"
#include "game/audio/ButtonCustom.h"
#include "game/services/SuggestObject.h"

using namespace eng;
using game::AudioManager;
using game::ButtonAudio;
using game::ButtonCustom;
using game::TypeButton;

namespace {

class AudioButtonsTest : public testing_support::CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        // These names must match the ones Toggle refers to. The 40 by 20 size is also what the
        // native-size check expects.
        for (const char* s : {"toggle_off", "toggle_on", "music_off", "music_on", "sound_off", "sound_on",
                              "vib_off", "vib_on"})
            SolidSprite(s, 40, 20, testing_support::kGreen);
        audio = scene.Start();
    }

    // Counts sources that are sounding now, not calls made: a sound that has ended no longer
    // counts, so tests ask soon after the touch.
    int ButtonSoundsPlaying() const {
        int n = 0;
        for (AudioSource* s : audio->listAudioSourceSFX)
            if (s->isPlaying() && s->currentClip() && s->currentClip()->name() == "sfx_3") ++n;
        return n;
    }
    static float ScaleOf(const Component* c) { return c->transform().localScale().x; }

    ButtonCustom* Custom(Vec2 at, int* clicks) {
        Image* img = Box("Btn", at, {200, 100});
        auto* b = img->gameObject().AddComponent<ButtonCustom>();
        // The lambda keeps the raw pointer, so the counter has to outlive every click on the
        // button. Passing null leaves the button without a listener.
        if (clicks) b->onClick += [clicks] { ++*clicks; };
        return b;
    }

    ButtonAudio* Toggle(TypeButton type, Vec2 at) {
        Image* bg = Box("Toggle", at, {160, 90});
        Image* icon = Box("Icon", {0, 0}, {60, 60}, &bg->transform());
        // Hidden while the component is added and filled in, so that the toggle first shows with
        // its type, images and sprites already set.
        bg->gameObject().SetActive(false);
        auto* t = bg->gameObject().AddComponent<ButtonAudio>();
        t->typeBtn = type;
        t->ImgBtn = bg;
        t->ImgIconBtn = icon;
        // Each list holds the off sprite at index 0 and the on sprite at index 1.
        auto refs = [](const char* off, const char* on) {
            return std::vector<AssetRef>{{AssetKind::Sprite, off}, {AssetKind::Sprite, on}};
        };
        t->sprBtn = refs("toggle_off", "toggle_on");
        t->sprBGM = refs("music_off", "music_on");
        t->sprSFX = refs("sound_off", "sound_on");
        t->sprVIB = refs("vib_off", "vib_on");
        bg->gameObject().SetActive(true);
        return t;
    }
    // Joins the background and icon names, as in "toggle_on+music_on", so one comparison covers
    // both images.
    static std::string Looks(const ButtonAudio* t) { return t->ImgBtn->sprite.name() + "+" + t->ImgIconBtn->sprite.name(); }

    testing_support::AudioScene scene;
    AudioManager* audio = nullptr;
};

}  // namespace

TEST_F(AudioButtonsTest, CustomButtonShrinksAndSoundsOnDownThenSpringsBackOnRealTime) {
    int clicks = 0;
    ButtonCustom* b = Custom({540, 900}, &clicks);
    Down({540, 900});
    EXPECT_FLOAT_EQ(ScaleOf(b), 0.8f);
    EXPECT_EQ(ButtonSoundsPlaying(), 1) << "sound 3 on the press";
    EXPECT_EQ(clicks, 0);

    Time::SetTimeScale(0);  // the spring must not wait for game time
    Up({540, 900});
    EXPECT_EQ(clicks, 1);
    float peak = 0;
    // Sampled frame by frame, because the overshoot is over by the twelfth frame and the final
    // scale alone would not show it.
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        peak = std::max(peak, ScaleOf(b));
    }
    EXPECT_GT(peak, 1.01f) << "a small overshoot";
    EXPECT_LT(peak, 1.15f);
    EXPECT_FLOAT_EQ(ScaleOf(b), 1.0f);
    ASSERT_EQ(audio->listAudioSourceSFX.size(), 1u) << "no second sound on the click";
}

TEST_F(AudioButtonsTest, CustomButtonClickClosesTheHintHand) {
    GameObject* hintObject = GameObject::Create("SuggestObject", root());
    auto* hint = hintObject->AddComponent<game::SuggestObject>();
    hint->hand = GameObject::Create("Hand", &hintObject->transform());
    int clicks = 0;
    ButtonCustom* b = Custom({540, 900}, &clicks);
    hint->SuggestClick(b->gameObject());
    Frames(1);
    ASSERT_TRUE(hintObject->activeSelf());
    Down({540, 900});
    EXPECT_TRUE(hintObject->activeSelf()) << "a press alone leaves the hint up";
    Up({540, 900});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(hintObject->activeSelf());
}

TEST_F(AudioButtonsTest, CustomButtonThatIsNotInteractableDoesNotReact) {
    int clicks = 0;
    ButtonCustom* b = Custom({540, 900}, &clicks);
    b->interactable = false;
    Tap({540, 900});
    // Leaves time for a shrink or a spring that should not have started to show itself.
    Frames(20);
    EXPECT_FLOAT_EQ(ScaleOf(b), 1.0f);
    EXPECT_EQ(ButtonSoundsPlaying(), 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(AudioButtonsTest, CustomButtonHiddenWhilePressedComesBackFullSize) {
    ButtonCustom* b = Custom({540, 900}, nullptr);
    Down({540, 900});
    // The button is hidden before any release reaches it, and no frame runs before the check. The
    // full size therefore has to come from hiding or showing it, not from the spring.
    b->gameObject().SetActive(false);
    b->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(ScaleOf(b), 1.0f);
}

TEST_F(AudioButtonsTest, CustomButtonIsQuietWhenSoundIsOff) {
    Custom({540, 900}, nullptr);
    // The argument is the muted state: true switches effects off. ControlBGM and ControlVibration
    // read the same way.
    audio->ControlSFX(true);
    Down({540, 900});
    EXPECT_EQ(ButtonSoundsPlaying(), 0);
}

TEST_F(AudioButtonsTest, MusicToggleMutesAtOnceAndEveryMusicToggleFollows) {
    audio->PlayBGMusic(0);
    // Longer than the one second down and one second up of a music change, so the track is playing
    // when the toggle is tapped.
    Seconds(2.5);
    // Two music toggles and one sound toggle: the second music one must follow the first, and the
    // sound one must stay as it is.
    ButtonAudio* here = Toggle(TypeButton::BGM, {300, 600});
    ButtonAudio* there = Toggle(TypeButton::BGM, {300, 1200});
    ButtonAudio* sound = Toggle(TypeButton::SFX, {800, 600});
    EXPECT_EQ(Looks(here), "toggle_on+music_on");
    EXPECT_EQ(Looks(sound), "toggle_on+sound_on");
    // The background was built at 160 by 90, so this size can only come from the sprite.
    EXPECT_EQ(here->ImgBtn->rectTransform().size(), (Vec2{40, 20})) << "native size of the sprite";

    Tap({300, 600});
    EXPECT_TRUE(audio->isMuteBGM);
    EXPECT_TRUE(audio->BGSource->mute());
    EXPECT_TRUE(audio->BGSource->isPlaying());
    // 1 is stored for muted and 0 for on.
    EXPECT_EQ(scene.Prefs().GetInt(AudioManager::BGMString), 1);
    EXPECT_EQ(Looks(here), "toggle_off+music_off");
    EXPECT_EQ(Looks(there), "toggle_off+music_off") << "a toggle elsewhere follows the change";
    EXPECT_EQ(Looks(sound), "toggle_on+sound_on");
    // Only music was muted, so the tap itself is still heard.
    EXPECT_EQ(ButtonSoundsPlaying(), 1);

    // No touch is involved, so the toggles can only learn of this through the manager's event.
    audio->ControlBGM(false);  // changed from anywhere
    EXPECT_EQ(Looks(there), "toggle_on+music_on");
}

TEST_F(AudioButtonsTest, SoundToggleIsSilentGoingOffAndHeardComingOn) {
    ButtonAudio* sound = Toggle(TypeButton::SFX, {540, 900});
    Down({540, 900});
    EXPECT_FLOAT_EQ(ScaleOf(sound), 0.8f);
    EXPECT_EQ(ButtonSoundsPlaying(), 0) << "a toggle sounds on its click, after the change";
    Up({540, 900});
    // The switch changes before the click sound is asked for. Going off, effects are already muted
    // and the click is silent; coming back on, they are already allowed and it is heard.
    EXPECT_TRUE(audio->isMuteSFX);
    EXPECT_EQ(ButtonSoundsPlaying(), 0);
    EXPECT_EQ(Looks(sound), "toggle_off+sound_off");

    Seconds(0.5);
    Tap({540, 900});
    EXPECT_FALSE(audio->isMuteSFX);
    EXPECT_EQ(ButtonSoundsPlaying(), 1);
    EXPECT_EQ(scene.Prefs().GetInt(AudioManager::SFXString), 0);
}

TEST_F(AudioButtonsTest, ToggleOnAScreenOpenedOftenKeepsOneListener) {
    ButtonAudio* vib = Toggle(TypeButton::VIB, {540, 900});
    EXPECT_EQ(audio->OffVibration.Count(), 1);
    // A toggle that added its listener on every show without removing it on hide would leave 6
    // here: the first one and five more.
    for (int i = 0; i < 5; ++i) {
        vib->gameObject().SetActive(false);
        vib->gameObject().SetActive(true);
    }
    EXPECT_EQ(audio->OffVibration.Count(), 1);
    vib->gameObject().SetActive(false);
    // Changed while the toggle is hidden, so sprites kept from before would still say on.
    audio->ControlVibration(true);
    vib->gameObject().SetActive(true);
    EXPECT_EQ(Looks(vib), "toggle_off+vib_off") << "a toggle refreshes when it shows again";
}

TEST_F(AudioButtonsTest, SwitchingVibrationOnAnswersWithABuzz) {
    TempDir out;
    const std::string file = out / "events.jsonl";
    ASSERT_TRUE(EventStream::Open(file));
    Toggle(TypeButton::VIB, {540, 900});
    Tap({540, 900});  // off: no buzz
    EXPECT_TRUE(audio->isOffVibration);
    Tap({540, 900});  // on again
    EXPECT_FALSE(audio->isOffVibration);
    // Closed before the file is read back. Each line is one JSON object, and only those of kind
    // "vibrate" are counted.
    EventStream::Close();

    std::ifstream in(file);
    int buzzes = 0;
    for (std::string line; std::getline(in, line);)
        if (nlohmann::json::parse(line)["kind"] == "vibrate") ++buzzes;
    EXPECT_EQ(buzzes, 1);
}
