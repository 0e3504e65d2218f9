// Teeth brushing in game time: the toothbrush's offer, the pet's own
// brushing with the foam, the towel's wipe, and the ways out.
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "game/data/StaticGameData.h"
#include "game/services/CharacterUI.h"
#include "game/services/Clock.h"
#include "game/services/HeartProcessBar.h"
#include "game/services/brushteeth/BrushTeethUI.h"
#include "game/services/brushteeth/CharacterBrushTeeth.h"
#include "game/services/framework/CareScreenFixture.h"
#include "game/ui/StaticClass.h"

using namespace eng;
using game::StaticClass;

namespace service_test {
namespace {

// Read from a default-constructed StaticGameData, so the waits below follow the game's own default
// when it is changed.
const float kHintSeconds = game::StaticGameData{}.timeAutoCallSuggestInUIService;
// The toothbrush pops in at 1 s for 0.3 s.
constexpr double kBrushReady = 1.3;

// Adds names for the two tools and a foam reading to the shared care screen fixture, which opens
// the screen, uses tools on the pet and keeps the time since the last hit.
class TeethTest : public CareScreenTest<game::BrushTeethUI, game::CharacterBrushTeeth> {
protected:
    game::BrushTeethUI* OpenTeeth() { return OpenScreen(cat); }
    game::DragToolUI& toothbrush() const { return ToolAt(game::BrushTeethUI::kToothbrush); }
    game::DragToolUI& towel() const { return ToolAt(game::BrushTeethUI::kTowel); }
    // Foam is measured by its horizontal scale: 0 is none and 1 is full.
    float Foam() const { return pet().ToothpasteFoam->transform().localScale().x; }
};

TEST_F(TeethTest, TheToothbrushIsOfferedAt1sAndThePetTakesToolsOnlyOnceItIsReady) {
    OpenTeeth();
    EXPECT_EQ(Foam(), 0);
    EXPECT_EQ(PetAnimation(), StaticClass::idle);
    // The two checks straddle the ready moment, at 1.25 s and 1.35 s. The pet's collider and the
    // clock must switch over in that same gap, so a tool can't be used on the pet early.
    Seconds(kBrushReady - 0.05);
    EXPECT_FALSE(toothbrush().IsReady);
    EXPECT_FALSE(pet().boxCol->enabled());
    EXPECT_FALSE(screen->clock->gameObject().activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(toothbrush().IsReady);
    EXPECT_TRUE(pet().boxCol->enabled());
    EXPECT_TRUE(screen->clock->gameObject().activeSelf());
    EXPECT_EQ(towel().transform().localScale().x, 0) << "the towel waits for its step";

    // 1.35 s have passed, so this wait ends 0.05 s before the hint is due and the next one 0.05 s
    // after it.
    Seconds(kHintSeconds - kBrushReady - 0.1);
    EXPECT_FALSE(suggest->gameObject().activeSelf());
    Seconds(0.1);
    ASSERT_TRUE(suggest->gameObject().activeSelf());
    ExpectNear(suggest->hand->transform().position(), toothbrush().transform().position(), 0.02f);
}

TEST_F(TeethTest, TheToothbrushVanishesAtTheTouchAndThePetBrushesWhileTheFoamGrows) {
    AddAudio();
    OpenTeeth();
    UseOnPet(toothbrush());
    EXPECT_EQ(toothbrush().transform().localScale().x, 0);
    EXPECT_EQ(PetAnimation(), StaticClass::brush_teeth);
    EXPECT_FALSE(pet().glow->activeSelf());
    EXPECT_TRUE(Heard(toothbrush())) << "the brushing is heard";
    // 0.3 at once, then to 1 from 0.5 s to 2.5 s.
    struct Sample {
        double at;
        float foam;
    };
    // Times count from the hit, not from the previous sample, so they must rise. At 1.5 s the
    // growth is halfway through its two seconds: 0.3 + 0.7 / 2 = 0.65.
    for (const Sample& s : {Sample{0.4, 0.3f}, Sample{1.5, 0.65f}, Sample{2.5, 1.0f}}) {
        WaitSinceHit(s.at);
        EXPECT_NEAR(Foam(), s.foam, 0.02f) << s.at << " s after the drop";
    }
    // Lifting the finger changed nothing: the brushing owns the tool.
    EXPECT_EQ(toothbrush().transform().localScale().x, 0);
}

TEST_F(TeethTest, TheTowelComesOneSecondAfterTheBrushingWhateverItsLength) {
    AddAudio();
    // The second pass plays the brushing at double speed, which shows that the towel follows the
    // end of the animation and not a fixed delay.
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        OpenTeeth();
        SkeletonAnimation& anim = *pet().characterUI->CharAnim;
        // Set on the newly opened pet before the toothbrush is used, so the whole brushing runs at
        // this speed.
        anim.timeScale = speed;
        UseOnPet(toothbrush());
        // Read after the drop, when track 0 holds the brushing and no longer the idle. Duration is
        // in animation time, so dividing by the speed gives game seconds: a length of 4 would take
        // 2 s at speed 2.
        const double brushing = anim.state()->Current(0)->GetAnimation().Duration() / speed;
        EXPECT_GE(brushing * speed, 2.5) << "the foam grows for 2.5 s of it";
        WaitSinceHit(brushing - 0.05);
        EXPECT_EQ(PetAnimation(), StaticClass::brush_teeth);
        WaitSinceHit(brushing + 0.05);
        EXPECT_EQ(PetAnimation(), StaticClass::idle);
        EXPECT_FALSE(Heard(toothbrush())) << "the sound stops with the brushing";
        EXPECT_TRUE(toothbrush().isCompleted);
        WaitSinceHit(brushing + 1 - 0.05);
        EXPECT_EQ(towel().transform().localScale().x, 0);
        // The towel must still be at zero scale 0.95 s after the brushing ends and ready at 1.35
        // s, which leaves 0.3 s for popping in and 0.05 s to spare.
        WaitSinceHit(brushing + 1 + 0.35);
        EXPECT_TRUE(towel().IsReady);
        // Closes this screen so that the next speed starts on a fresh one.
        Click(*screen->CloseBtn);
        Frames(1);
    }
}

TEST_F(TeethTest, TheTowelWipesTheFoamAwayAndTheResultScreenOpens6_5sAfterItsDrop) {
    AddAudio();
    OpenTeeth();
    UseOnPet(toothbrush());
    UseOnPet(towel());
    EXPECT_TRUE(Heard(towel())) << "the wipe is heard";
    // Taken before any wait, as the starting fill that the result check at the end is given.
    const float fillAtDrop = screen->heartProcessBar->FillImg->fillAmount;
    WaitSinceHit(1);
    ExpectNear(towel().transform().position(), pet().brushTeethPos->transform().position(), 0.05f);
    EXPECT_NEAR(Foam(), 1, 0.02f);
    // The foam stays whole for the first second and then shrinks evenly until 4 s, so 1.5 s of
    // those 3 s leave half of it.
    WaitSinceHit(2.5);
    EXPECT_NEAR(Foam(), 0.5f, 0.02f);
    WaitSinceHit(4);
    EXPECT_NEAR(Foam(), 0, 0.01f);
    WaitSinceHit(4.1);
    EXPECT_FALSE(Heard(towel())) << "silent once the wiping is over";
    WaitSinceHit(5.5);
    ExpectNear(towel().transform().position(), pet().towelTeethPos[3]->transform().position(), 0.05f);
    ExpectResultAfterDrop(6.5, fillAtDrop);
}

TEST_F(TeethTest, ClosingAtAnyMomentLeavesNothingRunning) {
    enum Moment { kPopIn, kBrushing, kFade, kWiping };
    for (Moment moment : {kPopIn, kBrushing, kFade, kWiping}) {
        // The trace prints the moment as a number, from 0 for kPopIn to 3 for kWiping.
        SCOPED_TRACE(moment);
        analytics->events.clear();
        OpenTeeth();
        // 1.1 s falls inside the toothbrush's pop from 1 s to 1.3 s, so the screen closes with
        // that tween under way.
        if (moment == kPopIn) Seconds(1.1);
        if (moment != kPopIn) UseOnPet(toothbrush());
        if (moment == kBrushing) WaitSinceHit(1);
        if (moment == kFade) WaitSinceHit(3.5);
        if (moment == kWiping) {
            UseOnPet(towel());
            // Two seconds after the towel's drop the foam is about a third gone, so the wipe is
            // cut off midway.
            WaitSinceHit(2);
        }
        CloseAndExpectNothingLeft();
    }
}

}  // namespace
}  // namespace service_test
