/*
 * Drives a screen transition through its timeline and checks its scale, visibility and callbacks
 * at chosen moments. The fixture builds an overlay, wires it, activates it and lets one frame
 * pass, so its tests start with the overlay hidden. ShowTransition then covers for 0.5 s, waits
 * 0.25 s and uncovers for 0.5 s, so the cover callback is due at 0.5 s and the finish at 1.25 s.
 * The last test builds its own overlay, because it needs one whose first frame has not run.
 */
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/audio/AudioTestSupport.h"
#include "game/ui/TransitionGUI.h"
#include "support/EngineTest.h"

using namespace eng;
using game::TransitionGUI;

namespace {

class TransitionGUITest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* overlay = GameObject::Create("TransitionGUI");
        // Inactive while it is wired up, so the image, times and scales are in place before the
        // activation below.
        overlay->SetActive(false);
        gui = overlay->AddComponent<TransitionGUI>();
        gui->Img = GameObject::Create("Img", &overlay->transform());
        gui->timeShow = 0.5f;
        gui->timeWait = 0.25f;
        gui->scaleBefore = {0, 0, 1};
        gui->scaleAfter = {10, 10, 1};
        overlay->SetActive(true);
        Frames(1);  // its first frame hides it
    }
    float ImgScale() const { return gui->Img->transform().localScale().x; }
    bool Shown() const { return gui->gameObject().activeSelf(); }

    TransitionGUI* gui = nullptr;
};

TEST_F(TransitionGUITest, CoversCallsBackUncoversAndHides) {
    EXPECT_FALSE(Shown());
    EXPECT_EQ(TransitionGUI::Ins(), gui);
    int covered = 0, finished = 0;
    gui->ShowTransition([&] { ++covered; }, [&] { ++finished; });
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(ImgScale(), 0);
    Seconds(0.45);
    EXPECT_EQ(covered, 0);
    Seconds(0.1);
    EXPECT_EQ(covered, 1);
    EXPECT_FLOAT_EQ(ImgScale(), 10);
    Seconds(0.6);  // 1.15 s: still uncovering
    EXPECT_TRUE(Shown());
    EXPECT_EQ(finished, 0);
    Seconds(0.15);  // past 1.25 s
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(ImgScale(), 0);
    Seconds(1);
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(TransitionGUITest, NewTransitionKillsTheCallbacksOfTheOldOne) {
    int oldCovered = 0, oldFinished = 0, newCovered = 0, newFinished = 0;
    gui->ShowTransition([&] { ++oldCovered; }, [&] { ++oldFinished; });
    // 0.3 s is short of the cover at 0.5 s, so neither old callback has run when the second call
    // cuts in.
    Seconds(0.3);
    gui->ShowTransition([&] { ++newCovered; }, [&] { ++newFinished; });
    EXPECT_FLOAT_EQ(ImgScale(), 0) << "the new transition starts from the uncovered look";
    Seconds(2);
    EXPECT_EQ(oldCovered, 0);
    EXPECT_EQ(oldFinished, 0);
    EXPECT_EQ(newCovered, 1);
    EXPECT_EQ(newFinished, 1);
    EXPECT_FALSE(Shown());

    // Cut short after the cover: the step already ran, the finish never does.
    int covered = 0, finished = 0;
    gui->ShowTransition([&] { ++covered; }, [&] { ++finished; });
    // 0.6 s falls between the cover at 0.5 s and the finish at 1.25 s, so just the first callback
    // has run.
    Seconds(0.6);
    gui->ShowTransition({}, {});
    Seconds(2);
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(finished, 0);
}

TEST_F(TransitionGUITest, PlaysWhileGameTimeIsFrozen) {
    Time::SetTimeScale(0);
    const float frozenAt = Time::time();
    int covered = 0, finished = 0;
    gui->ShowTransition([&] { ++covered; }, [&] { ++finished; });
    Seconds(0.55);
    EXPECT_EQ(covered, 1);
    Seconds(0.75);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Time::time(), frozenAt);
    // The scale is static state, so it is put back; the checks above are EXPECTs, which do not
    // return early, so this line is reached.
    Time::SetTimeScale(1);
}

TEST_F(TransitionGUITest, ShieldRaisesAndLowers) {
    gui->HideScreen();
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(ImgScale(), 0);
    Seconds(1);
    EXPECT_TRUE(Shown()) << "the shield stays until taken away";
    gui->UnHideScreen();
    EXPECT_FALSE(Shown());
    // Lowering the shield leaves the image at scaleAfter, so the next ShowTransition has to set
    // the starting scale itself.
    EXPECT_FLOAT_EQ(ImgScale(), 10);
}

TEST_F(TransitionGUITest, TheCoverSweepsInWithASwish) {
    testing_support::AudioScene scene;
    game::AudioManager* audio = scene.Start();
    gui->ShowTransition(nullptr, nullptr);
    // No frame passes after the call, so the sound has to start within ShowTransition itself.
    int swishes = 0;
    for (AudioSource* s : audio->listAudioSourceSFX)
        if (s->isPlaying() && s->currentClip() && s->currentClip()->name() == "sfx_" + std::to_string(TransitionGUI::kCoverSfx))
            ++swishes;
    EXPECT_EQ(swishes, 1);
}

using TransitionGUIFirstFrame = testing_support::EngineTest;

TEST_F(TransitionGUIFirstFrame, ShieldRaisedBeforeTheFirstFrameStaysUp) {
    GameObject* overlay = GameObject::Create("TransitionGUI");
    auto* gui = overlay->AddComponent<TransitionGUI>();
    gui->HideScreen();
    Frames(2);
    EXPECT_TRUE(overlay->activeSelf());
}

}  // namespace
