// A sound that lasts as long as an action: repeated for as long as it runs,
// faded at its stop, silent at once when its object is hidden or goes.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioTestSupport.h"
#include "game/audio/LoopingSound.h"
#include "support/EngineTest.h"

using namespace eng;
using game::LoopingSound;

namespace {

constexpr int kShower = 17;  // 1.5 s
constexpr int kBrush = 2;    // 0.5 s

class LoopingSoundTest : public testing_support::EngineTest {
protected:
    testing_support::AudioScene scene;
    GameObject* tool = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        scene.Start();
        tool = GameObject::Create("Tool");
    }
    // The tool's sources sounding `sfx` now, and how loud the loudest is.
    int Sounding(int sfx, float* loudest = nullptr) const {
        int n = 0;
        if (loudest) *loudest = 0;
        for (AudioSource* s : tool->GetComponentsInChildren<AudioSource>())
            if (s->isPlaying() && s->clip.name == "sfx_" + std::to_string(sfx)) {
                ++n;
                if (loudest) *loudest = std::max(*loudest, s->volume());
            }
        return n;
    }
};

}  // namespace

TEST_F(LoopingSoundTest, RepeatsForAsLongAsTheActionAndFadesOutAtItsStop) {
    struct Case {
        int sfx;
        float every;
        int mostAtOnce;  // back to back: one; overlapping: two while the fades meet
    };
    for (Case c : {Case{kShower, 1.2f, 2}, Case{kBrush, 0, 1}}) {
        LoopingSound& sound = LoopingSound::On(*tool);
        sound.Play(c.sfx, c.every);
        int most = 0;
        for (int frame = 0; frame < 60 * 11; ++frame) {
            Frames(1);
            int now = Sounding(c.sfx);
            ASSERT_GE(now, 1) << "silent " << frame << " frames into sfx " << c.sfx;
            most = std::max(most, now);
        }
        EXPECT_EQ(most, c.mostAtOnce) << "sfx " << c.sfx;

        sound.Stop();
        EXPECT_FALSE(sound.isPlaying);
        Seconds(LoopingSound::kStopFadeSeconds / 2);
        float loudest = 0;
        EXPECT_GE(Sounding(c.sfx, &loudest), 1) << "fading, not cut";
        EXPECT_GT(loudest, 0.2f);
        EXPECT_LT(loudest, 0.8f);
        Seconds(LoopingSound::kStopFadeSeconds);
        EXPECT_EQ(Sounding(c.sfx), 0) << "sfx " << c.sfx;
        Seconds(2);
        EXPECT_EQ(Sounding(c.sfx), 0) << "no repeat after the stop";
    }
    EXPECT_EQ(tool->GetComponentsInChildren<LoopingSound>().size(), 1u) << "one per object, reused";
}

TEST_F(LoopingSoundTest, HidingOrDestroyingTheObjectSilencesItAtOnce) {
    LoopingSound::On(*tool).Play(kShower, 1.2f);
    Seconds(3);
    tool->SetActive(false);
    EXPECT_EQ(Sounding(kShower), 0);
    EXPECT_FALSE(LoopingSound::On(*tool).isPlaying);
    tool->SetActive(true);
    Seconds(3);
    EXPECT_EQ(Sounding(kShower), 0) << "a hidden action does not come back with its object";

    LoopingSound::On(*tool).Play(kShower, 1.2f);
    Seconds(1);
    GameObject::Destroy(tool);
    Frames(2);
    tool = GameObject::Create("Tool");
    Seconds(3);  // nothing left to repeat into a destroyed object (ASan would say)
}

TEST_F(LoopingSoundTest, SilentWhileEffectsAreOffAndForAClipThatIsNotThere) {
    scene.audio->ControlSFX(true);
    LoopingSound::On(*tool).Play(kBrush);
    Seconds(2);
    EXPECT_EQ(Sounding(kBrush), 0);
    scene.audio->ControlSFX(false);
    Seconds(1);
    EXPECT_EQ(Sounding(kBrush), 1) << "the next repeat is heard once effects are back";

    LoopingSound::On(*tool).Play(99);
    EXPECT_FALSE(LoopingSound::On(*tool).isPlaying);
    Seconds(1);
    EXPECT_EQ(Sounding(kBrush), 0);
}
