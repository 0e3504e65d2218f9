// The bath in game time: the order of the steps, each tool's timings, and the
// two ways out.
#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Button.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "game/data/StaticGameData.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/services/CharacterUI.h"
#include "game/services/Clock.h"
#include "game/services/HeartProcessBar.h"
#include "game/services/VictoryTop.h"
#include "game/services/clean/BathFixture.h"
#include "game/services/clean/ShowerToolUI.h"
#include "game/ui/StaticClass.h"

using namespace eng;
using game::StaticClass;

namespace service_test {
namespace {

// Read from a default-built StaticGameData, so the waits below follow the game's own hint delay
// and not a number copied here.
const float kHintSeconds = game::StaticGameData{}.timeAutoCallSuggestInUIService;

TEST_F(BathTest, FirstHintDragsFromTheBrushFiveSecondsAfterOpeningThoughTheBrushIsReadyAt1_8) {
    OpenBath(cat);
    Seconds(kBrushReady - 0.05);
    EXPECT_FALSE(brush().IsReady);
    Seconds(0.1);
    EXPECT_TRUE(brush().IsReady);
    // The waits so far come to 1.85 s, and this one brings the total to kHintSeconds - 0.05. The
    // hint must still be hidden here and showing 0.1 s later, which pins it to within 0.05 s.
    Seconds(kHintSeconds - kBrushReady - 0.1);
    EXPECT_FALSE(suggest->gameObject().activeSelf());
    Seconds(0.1);
    ASSERT_TRUE(suggest->gameObject().activeSelf());
    ExpectNear(suggest->hand->transform().position(), brush().transform().position(), 0.02f);
}

// The samples at 1.7 s and 1.9 s lie on either side of kBrushReady. The bar has therefore already
// run for about 0.1 s when the half-time wait begins, and the 0.01 tolerance takes up that small
// share of perfectTimePlay.
TEST_F(BathTest, TheClockAndBarStartWithTheBrushNotWithTheScreen) {
    OpenBath(cat);
    Seconds(1.7);
    EXPECT_FALSE(screen->clock->gameObject().activeSelf());
    EXPECT_EQ(screen->heartProcessBar->FillImg->fillAmount, 1);
    Seconds(0.2);
    EXPECT_TRUE(screen->clock->gameObject().activeSelf());
    EXPECT_TRUE(screen->heartProcessBar->gameObject().activeSelf());
    Seconds(screen->perfectTimePlay / 2);
    EXPECT_NEAR(screen->heartProcessBar->FillImg->fillAmount, 0.5, 0.01);
}

TEST_F(BathTest, AToolCannotBePickedUpDuringItsPopIn) {
    OpenBath(cat);
    Seconds(1.6);  // the brush is growing
    Press(brush().gameObject());
    EXPECT_FALSE(brush().IsPicked);
    Release();
    WaitReady(brush(), 1);
    Press(brush().gameObject());
    EXPECT_TRUE(brush().IsPicked);
    Release();
}

TEST_F(BathTest, AToolReleasedBesideThePetGlidesHomeInAFifthOfASecondAndOnlyThenCanBeTakenAgain) {
    OpenBath(cat);
    Seconds(kBrushReady + 0.1);
    // Taken once the brush is ready, so it is the resting place that the glide must return to.
    const Vec3 home = brush().transform().localPosition();
    Press(brush().gameObject());
    MoveTo({950, 700}, 0.3f);  // up the right side, clear of the pet
    EXPECT_TRUE(pet().glow->activeSelf());
    Release();
    EXPECT_FALSE(pet().glow->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(brush().IsReady);
    Press(brush().gameObject());  // on its way back: not taken
    EXPECT_FALSE(brush().IsPicked);
    Release();
    // Halfway through the glide the brush must be more than 1 unit from home, while the final
    // check allows 0.5, so the two checks cannot both pass on a brush that stands still.
    EXPECT_GT(Vec3::Distance(brush().transform().localPosition(), home), 1);
    Seconds(0.1);
    ExpectNear(brush().transform().localPosition(), home, 0.5f);
    EXPECT_TRUE(brush().IsReady);
}

TEST_F(BathTest, AToolOverThePetWhileItTakesNoToolPassesOverItAndGoesHome) {
    OpenBath(cat);
    Seconds(kBrushReady + 0.1);
    pet().Preparing();  // collider off, as between steps
    Press(brush().gameObject());
    MoveTo(PointOf(pet().gameObject()), 0.5f);
    EXPECT_TRUE(brush().IsPicked);
    Release();
    Seconds(0.3);
    EXPECT_TRUE(brush().IsReady);
    // The first dirt spot is still opaque, so passing over the pet did not start the brushing
    // step.
    EXPECT_EQ(pet().trash[0]->color.a, 1);
}

TEST_F(BathTest, AfterTheHitLiftingTheFingerLeavesTheBrushToThePet) {
    OpenBath(cat);
    const Vec3 home = brush().transform().localPosition();
    UseOnPet(brush());
    while (SinceHit() < 1 - 1e-6) Frames(1);  // the first move of the scrub is over
    ExpectNear(brush().transform().position(), pet().pathPos1[0]->transform().position(), 0.05f);
    // Guards the check above: the start of the scrub path is well away from the brush's home, so a
    // brush that had glided back could not pass for one held by the pet.
    EXPECT_GT(Vec3::Distance(brush().transform().localPosition(), home), 50);
    EXPECT_FALSE(brush().IsReady);
}

TEST_F(BathTest, TheDirtGoesInTheOrder0_3_1_4_5ThenTwoAndSixTogether) {
    OpenBath(cat);
    UseOnPet(brush());
    // Times are kept by spot number, with -1 for a spot that is still there, so a spot is recorded
    // once, on the first frame its alpha reads 0.
    std::array<double, 7> gone{};
    gone.fill(-1);
    std::vector<int> order;
    std::array<float, 7> startY{};
    for (int i = 0; i < 7; ++i) startY[i] = pet().trash[i]->transform().localPosition().y;
    // The last spots should be gone at 8.4 + 1.5 = 9.9 s. The limit of 11 s ends the loop if a
    // spot never fades, and the size check after it then reports the failure.
    while (SinceHit() < 11 && order.size() < 7) {
        Frames(1);
        for (int i = 0; i < 7; ++i)
            if (gone[i] < 0 && pet().trash[i]->color.a == 0) {
                gone[i] = SinceHit();
                order.push_back(i);
            }
    }
    ASSERT_EQ(order.size(), 7u);
    // Spots 2 and 6 vanish on the same frame, where the inner loop records them by index and not
    // by time. The order is therefore compared for the first five, and the last two are compared
    // by their times.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int>{0, 3, 1, 4, 5}));
    EXPECT_EQ(gone[2], gone[6]);
    // Each spot fades over 1.5 s from the moment the brush crosses it.
    const double kFrame = 1.0 / 60;
    // Listed by spot number, not by time: spot 3 is crossed at 2.4 s, before spot 1 at 4.7 s.
    // Sorted by time the entries give 0, 3, 1, 4, 5 and then 2 with 6.
    const std::array<double, 7> crossed = {1.9, 4.7, 8.4, 2.4, 5.4, 7.7, 8.4};
    for (int i = 0; i < 7; ++i) {
        // The expected times are whole numbers of 60ths of a second, for example 1.9 + 1.5 = 3.4 s
        // or 204 frames, so half a frame of tolerance rejects a fade that is even one frame off.
        EXPECT_NEAR(gone[i], crossed[i] + 1.5, 0.5 * kFrame) << "spot " << i;
        EXPECT_NEAR(pet().trash[i]->transform().localPosition().y, startY[i] - 100, 0.01f) << "spot " << i;
    }
}

TEST_F(BathTest, TheShowerComesOnlyOnceTheBrushHasFaded) {
    OpenBath(cat);
    UseOnPet(brush());
    while (SinceHit() < 9.9 - 0.05) Frames(1);
    EXPECT_EQ(brush().Img->color.a, 1);
    EXPECT_EQ(shower().transform().localScale().x, 0);
    // From about 9.85 s this leads to 10.95 s. The brush's fade ended at 10.9 s and the shower has
    // just begun its 0.3 s pop-in, so it has some size but is not ready until about 11.2 s.
    Seconds(1.1);  // the brush's 1 s fade
    EXPECT_EQ(brush().Img->color.a, 0);
    EXPECT_TRUE(brush().isCompleted);
    EXPECT_GT(shower().transform().localScale().x, 0);
    EXPECT_FALSE(shower().IsReady);
    Seconds(0.35);
    EXPECT_TRUE(shower().IsReady);
}

TEST_F(BathTest, TheNextHintStartsAtTheFirstToolNotDoneAndThereIsNoneAfterTheLast) {
    OpenBath(cat);
    UseOnPet(brush());
    // Longer than the hint delay but shorter than the 9.9 s of brushing, so a timer left running
    // from the opening would show its hand here.
    Seconds(kHintSeconds + 1);
    EXPECT_FALSE(suggest->gameObject().activeSelf());  // nothing hints while the pet is being brushed
    WaitReady(shower(), 15);  // its step raised the hint timer as the shower began to pop in
    for (int i = 0; i < 60 * kHintSeconds && !suggest->gameObject().activeSelf(); ++i) Frames(1);
    ASSERT_TRUE(suggest->gameObject().activeSelf());
    ExpectNear(suggest->hand->transform().position(), shower().transform().position(), 0.02f);
    // Marks the tools done by hand instead of playing the whole bath. With none left to do,
    // CallSuggest has no tool to start from and GetToolCurrent returns null.
    for (auto* tool : screen->Tool) tool->isCompleted = true;
    screen->CallSuggest();
    EXPECT_EQ(screen->GetToolCurrent(), nullptr);
}

TEST_F(BathTest, ThePetIsWetOnlyAfterTheShowerAndDriesFrom2_4To4_4OfTheTowel) {
    OpenBath(cat);
    UseOnPet(brush());
    UseOnPet(shower());
    auto* water = dynamic_cast<game::ShowerToolUI&>(shower()).particleWater;
    EXPECT_TRUE(water->isPlaying());
    // Checked frame by frame up to just before 11.5 s, so that wetness arriving early fails with
    // the time at which it appeared.
    while (SinceHit() < 11.5 - 0.05) {
        Frames(1);
        ASSERT_EQ(WetAlpha(), 0) << SinceHit();
    }
    // The wet picture fades in from 11.5 s to 13.5 s. This stops at about 12.5 s, the middle of
    // the fade, and the next wait goes just past its end.
    Seconds(1.05);
    EXPECT_NEAR(WetAlpha(), 0.5, 0.05);
    Seconds(1.1);
    EXPECT_EQ(WetAlpha(), 1);

    UseOnPet(towel());
    while (SinceHit() < 2.4) {
        Frames(1);
        ASSERT_EQ(WetAlpha(), 1) << SinceHit();
    }
    // One second into the drying that runs from 2.4 s to 4.4 s, so half of the wetness is left.
    Seconds(1);
    EXPECT_NEAR(WetAlpha(), 0.5, 0.05);
    while (SinceHit() < 4.4 - 0.05) Frames(1);
    EXPECT_GT(WetAlpha(), 0);
    Seconds(0.1);
    EXPECT_EQ(WetAlpha(), 0);
}

TEST_F(BathTest, EachToolSoundsForItsWholeActionAndGoesQuietWithIt) {
    AddAudio();
    OpenBath(cat);
    struct Step {
        game::DragToolUI* tool;
        int sfx;
        double seconds;  // the pet's play with the tool
    };
    const Step steps[] = {{&brush(), 2, 9.9}, {&shower(), 17, 11.5}, {&towel(), 26, 5.2}};
    for (const Step& step : steps) {
        UseOnPet(*step.tool);
        // Counts the sources on the tool and its children that are playing this step's clip, so
        // another sound on the same tool does not count as the action's own.
        auto sounding = [&step] {
            int n = 0;
            for (auto* s : step.tool->gameObject().GetComponentsInChildren<AudioSource>())
                n += s->isPlaying() && s->clip.name == "sfx_" + std::to_string(step.sfx) ? 1 : 0;
            return n;
        };
        // In the bath isCompleted is set when the pet's play with the tool ends, before the tool's
        // fade, so the loop covers exactly the time the sound has to fill.
        while (!step.tool->isCompleted) {
            ASSERT_GT(sounding(), 0) << "sfx " << step.sfx << " silent " << SinceHit() << " s into the action";
            Frames(1);
        }
        EXPECT_NEAR(SinceHit(), step.seconds, 0.1) << "sfx " << step.sfx;
        Seconds(0.3);
        EXPECT_EQ(sounding(), 0) << "sfx " << step.sfx << " outlasts its action";
    }
}

TEST_F(BathTest, FromTheTowelsDropTheResultScreenOpensAfter6_2SecondsWithTheSecondsLeft) {
    OpenBath(cat);
    UseOnPet(brush());
    UseOnPet(shower());
    UseOnPet(towel());
    // The bar drains from 1 to 0 over perfectTimePlay, so T * fillAtDrop is the time left at the
    // drop. The clock runs on until the result opens: with T at 60 and the bar at 0.5, 30 - 6.2 =
    // 23.8 s would be reported.
    const float fillAtDrop = screen->heartProcessBar->FillImg->fillAmount;
    const float T = screen->perfectTimePlay;  // read while the screen is there
    while (SinceHit() < 6.2 - 0.05) Frames(1);
    EXPECT_FALSE(screens->IsScreenActive(StaticClass::VictoryTop));
    EXPECT_TRUE(Sent("clean").empty());
    Seconds(0.1);
    ASSERT_TRUE(screens->IsScreenActive(StaticClass::VictoryTop));
    Frames(1);
    EXPECT_EQ(GameObject::Find("Canvas/UI/Menu/CleanUI"), nullptr);  // gone for good

    auto left = OnlyValue("clean", "time_comp");
    ASSERT_TRUE(left);
    EXPECT_NEAR(*left, T * fillAtDrop - 6.2, 0.1);
}

TEST_F(BathTest, LeavingAtHalfTimeSendsTimeSkipOfHalfTheTimeAndGoesBackToTheRoom) {
    OpenBath(cat);
    const float T = screen->perfectTimePlay;
    // The clock starts with the brush, not with the screen, so kBrushReady is added to have half
    // of T used up on the clock.
    Seconds(kBrushReady + T / 2);
    Click(*screen->CloseBtn);
    auto spent = OnlyValue("clean", "time_skip");
    ASSERT_TRUE(spent);
    EXPECT_NEAR(*spent, T / 2, 0.1);
    EXPECT_EQ(ads->interstitials, 1);
    Frames(1);
    EXPECT_EQ(GameObject::Find("Canvas/UI/Menu/CleanUI"), nullptr);
}

TEST_F(BathTest, ClosingDuringTheLastFadeEndsTheServiceWithoutAResult) {
    OpenBath(cat);
    UseOnPet(brush());
    UseOnPet(shower());
    UseOnPet(towel());
    while (SinceHit() < 5.7) Frames(1);  // the towel is fading out
    // The towel's play ended at 5.2 s and the result is due at 6.2 s. Closing between the two must
    // cancel the pending result, and the 2 s wait goes past the moment it would have opened.
    Click(*screen->CloseBtn);
    Seconds(2);
    EXPECT_FALSE(screens->IsScreenActive(StaticClass::VictoryTop));
    EXPECT_EQ(Sent("clean").size(), 1u);
    EXPECT_TRUE(OnlyValue("clean", "time_skip"));
}

// The slots belong to game and ui, which outlive a single screen. A handler left behind by the
// closed bath would make a count 2 and run a step twice.
TEST_F(BathTest, EachOpeningPutsItsOwnHandlerAloneInEveryStepSlot) {
    OpenBath(cat);
    Click(*screen->CloseBtn);
    Frames(1);
    OpenBath(cat);
    for (const eng::Event<>* slot : {&game->AcSetupBrushTheTrash, &game->AcSetupTakeAShower, &game->AcSetupDry,
                                     &game->AcCompleteUI})
        EXPECT_EQ(slot->Count(), 1);
    EXPECT_EQ(ui->ActionSuggest.Count(), 1);
    EXPECT_EQ(ui->OnGlowCharacter.Count(), 1);
    // The second bath runs as the first would have.
    UseOnPet(brush());
}

TEST_F(BathTest, TheDebugTimeScaleButtonsStopAtZero) {
    OpenBath(cat);
    Frames(1);  // the buttons are bound on the screen's first frame
    // Two presses up from zero reach 2, so one press is worth 1. If the extra presses down had
    // gone below zero unseen, the presses up would end lower than 2.
    for (int i = 0; i < 3; ++i) screen->TimeScaleDown->onClick.Invoke();
    EXPECT_EQ(Time::timeScale(), 0);
    screen->TimeScaleUp->onClick.Invoke();
    screen->TimeScaleUp->onClick.Invoke();
    EXPECT_EQ(Time::timeScale(), 2);
}

TEST_F(BathTest, ALookTheSkeletonCannotShowGivesTheDefaultPetAndAWarning) {
    OpenBath({"dragon", "hearts"});
    EXPECT_TRUE(log.Contains("no skin \"skin/dragon\""));
    EXPECT_EQ(pet().characterUI->CharAnim->skeleton()->CurrentSkin(),
              pet().characterUI->CharAnim->skeleton()->Data().DefaultSkin());
    // The bath goes on as usual.
    UseOnPet(brush());
}

}  // namespace
}  // namespace service_test
