// Fever care in game time: the walk-in, the thermometer's column, the
// sticker bringing it down, and the ways out.
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/data/StaticGameData.h"
#include "game/services/Clock.h"
#include "game/services/HeartProcessBar.h"
#include "game/services/fever/CharacterFeverUI.h"
#include "game/services/fever/FeverUI.h"
#include "game/services/fever/ThermometerToolUI.h"
#include "game/services/framework/CareScreenFixture.h"
#include "game/ui/StaticClass.h"

using namespace eng;
using game::StaticClass;

namespace service_test {
namespace {

// Plays the screen in its fixed order: the pet walks in, the thermometer is offered, and the
// sticker follows only once the thermometer has completed. UseOnPet waits for a tool to be ready,
// drags it until the pet takes it and sets hitTime, so each WaitSinceHit counts from the latest
// tool's drop. Before the first drop the tests move on with Seconds, which adds up from the
// opening. The column is read as a fill between 0 and 1 and compared with points on its climb and
// fall.
const float kHintSeconds = game::StaticGameData{}.timeAutoCallSuggestInUIService;
// The thermometer pops in at 2.5 s for 0.3 s; the pet has walked in by 2 s.
constexpr double kThermometerReady = 2.8;
constexpr double kWalkedIn = 2;

// Both tools are looked up by their place in the step order. The thermometer is cast to its own
// type because the column's picture belongs to it; the sticker needs only what DragToolUI offers.
class FeverTest : public CareScreenTest<game::FeverUI, game::CharacterFeverUI> {
protected:
    game::FeverUI* OpenFever() { return OpenScreen(cat); }
    game::ThermometerToolUI& thermometer() const {
        return ToolAt<game::ThermometerToolUI>(game::FeverUI::kThermometer);
    }
    game::DragToolUI& sticker() const { return ToolAt(game::FeverUI::kSticker); }
    float Column() const { return thermometer().ImgFill->fillAmount; }
};

TEST_F(FeverTest, ThePetWalksInThenTheThermometerIsOfferedAndTheFirstHintComesAt5s) {
    OpenFever();
    EXPECT_NEAR(pet().transform().localPosition().x, game::FeverUI::kWalkFromX, 1e-3);
    EXPECT_EQ(PetAnimation(), StaticClass::walk);
    EXPECT_NEAR(Column(), 0.3f, 1e-4) << "the column shows 0.3 from the opening";
    Seconds(1);
    // Half the way at 1 s of a 2 s walk shows an even pace; the 10 units allow for frame rounding.
    EXPECT_NEAR(pet().transform().localPosition().x, game::FeverUI::kWalkFromX / 2, 10);
    EXPECT_FALSE(pet().boxCol->enabled()) << "no tool is taken during the walk";
    Seconds(kWalkedIn - 1 + 0.05);
    EXPECT_NEAR(pet().transform().localPosition().x, 0, 1e-3);
    EXPECT_TRUE(pet().boxCol->enabled());
    EXPECT_EQ(PetAnimation(), StaticClass::idle);
    // This waits 0.65 s from 2.05 s to 2.7 s, while the thermometer is still popping in; the next
    // 0.1 s reaches 2.8 s.
    Seconds(kThermometerReady - kWalkedIn - 0.15);
    EXPECT_FALSE(thermometer().IsReady);
    EXPECT_FALSE(screen->clock->gameObject().activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(thermometer().IsReady);
    EXPECT_TRUE(screen->clock->gameObject().activeSelf());
    EXPECT_EQ(sticker().transform().localScale().x, 0) << "the sticker waits for its step";
    // With a hint delay of 5 s this stops at 4.95 s, and the next 0.1 s crosses it. The delay
    // therefore counts from the opening, not from the moment the thermometer is ready.
    Seconds(kHintSeconds - kThermometerReady - 0.05);
    EXPECT_FALSE(suggest->gameObject().activeSelf());
    Seconds(0.1);
    ASSERT_TRUE(suggest->gameObject().activeSelf());
    ExpectNear(suggest->hand->transform().position(), thermometer().transform().position(), 0.02f);
}

TEST_F(FeverTest, TheColumnClimbsFrom1_5To4_5sAndTheStickerIsOfferedAt6s) {
    AddAudio();
    OpenFever();
    UseOnPet(thermometer());
    WaitSinceHit(1.0);
    EXPECT_NEAR(thermometer().transform().localScale().x, game::CharacterFeverUI::kThermometerScale, 1e-3);
    // The column jumps to 0.3 and climbs to 1 from 1.5 s to 4.5 s, beeping meanwhile.
    WaitSinceHit(1.4);
    EXPECT_NEAR(Column(), 0.3f, 0.02f);
    EXPECT_FALSE(Heard(thermometer()));
    WaitSinceHit(2);
    EXPECT_TRUE(Heard(thermometer()));
    WaitSinceHit(3);
    // Halfway through the climb: 0.3 + 0.7 x (3 - 1.5) / 3 = 0.65.
    EXPECT_NEAR(Column(), 0.65f, 0.02f);
    WaitSinceHit(4.5);
    EXPECT_NEAR(Column(), 1, 0.02f);
    WaitSinceHit(4.6);
    EXPECT_FALSE(Heard(thermometer())) << "quiet once the column is up";
    WaitSinceHit(5.9);
    EXPECT_FALSE(thermometer().isCompleted);
    EXPECT_EQ(sticker().transform().localScale().x, 0);
    WaitSinceHit(6.05);
    EXPECT_TRUE(thermometer().isCompleted);
    ExpectNear(thermometer().transform().position(), pet().pathPos[1]->transform().position(), 0.05f);
    EXPECT_NEAR(thermometer().Img->color.a, 1, 1e-4) << "the thermometer stays in sight";
    EXPECT_GT(sticker().transform().localScale().x, 0) << "the sticker pops in";
    // The sticker takes 0.3 s to pop in after the thermometer completes at 6 s, so it can be
    // picked up by 6.35 s.
    WaitSinceHit(6.35);
    EXPECT_TRUE(sticker().IsReady);
}

TEST_F(FeverTest, TheTemperatureIsTakenWithTheBulbInTheMouthAndTheStemBelowTheEyes) {
    OpenFever();
    UseOnPet(thermometer());
    // The middle of the climb, when the thermometer is in place at the mouth.
    WaitSinceHit(3);
    // Every kind's face hangs on the same bones, so the cat stands for them all.
    Skeleton& skeleton = *pet().characterUI->CharAnim->skeleton();
    Transform& pose = pet().characterUI->CharAnim->transform();
    // Bones are given in the skeleton's own space; the pet's transform brings them into world
    // space, where the thermometer's position and corners are.
    auto bone = [&](const char* name) {
        Vec2 at = skeleton.BoneWorld(skeleton.Data().FindBone(name)).Translation();
        return pose.TransformPoint({at.x, at.y, 0});
    };
    const Vec3 mouth = bone("mouth"), eyes = bone("eyes");
    ExpectNear(thermometer().transform().position(), mouth, 0.15f);
    Vec2 corners[4];
    // The corners include the picture's rotation, so testing all four bounds the whole stem. The
    // limit is midway between mouth and eyes: with the mouth at 2 and the eyes at 4, no corner may
    // reach 3.
    thermometer().gameObject().GetComponent<RectTransform>()->GetWorldCorners(corners);
    // The stem leans down from the bulb; one leaning up would lie across an eye.
    for (const Vec2& corner : corners) EXPECT_LT(corner.y, (mouth.y + eyes.y) / 2);
}

TEST_F(FeverTest, TheStickerBringsTheColumnTo0_6AndTheResultScreenOpens7_5sAfterItsDrop) {
    OpenFever();
    UseOnPet(thermometer());
    // This waits out the whole measuring, since the sticker is ready only after the thermometer
    // completes, and it moves hitTime on to the sticker's drop.
    UseOnPet(sticker());
    const float fillAtDrop = screen->heartProcessBar->FillImg->fillAmount;
    WaitSinceHit(1.5);
    EXPECT_NEAR(Column(), 1, 0.01f);
    WaitSinceHit(3);
    // Halfway down from 1 to 0.6 between 1.5 s and 4.5 s: 1 - 0.4 x 0.5 = 0.8.
    EXPECT_NEAR(Column(), 0.8f, 0.02f);
    WaitSinceHit(4.5);
    EXPECT_NEAR(Column(), 0.6f, 0.01f);
    WaitSinceHit(6.4);
    ExpectNear(sticker().transform().position(), pet().pathPos1[1]->transform().position(), 0.1f);
    EXPECT_FALSE(sticker().isCompleted);
    WaitSinceHit(6.6);
    EXPECT_TRUE(sticker().isCompleted);
    ExpectResultAfterDrop(7.5, fillAtDrop);
}

TEST_F(FeverTest, ClosingAtAnyMomentLeavesNothingRunning) {
    enum Moment { kWalking, kMeasuring, kSticking };
    for (Moment moment : {kWalking, kMeasuring, kSticking}) {
        SCOPED_TRACE(moment);
        // The closing check wants exactly one event of this service, and each earlier round has
        // left its own.
        analytics->events.clear();
        OpenFever();
        if (moment == kWalking) Seconds(1);
        // Sticking needs the thermometer used first too, because the sticker isn't offered before
        // that.
        if (moment != kWalking) UseOnPet(thermometer());
        if (moment == kMeasuring) WaitSinceHit(3);
        if (moment == kSticking) {
            UseOnPet(sticker());
            WaitSinceHit(2);
        }
        // Its 10 s wait outlasts what was pending: closed 2 s after the sticker's drop, the result
        // would have been due 5.5 s later.
        CloseAndExpectNothingLeft();
    }
}

}  // namespace
}  // namespace service_test
