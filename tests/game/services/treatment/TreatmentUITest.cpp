// Wound treatment in game time: the tube's cap, the dab spread on the wound,
// the bandage, and the ways out.
#include "engine/canvas/Image.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/data/StaticGameData.h"
#include "game/services/Clock.h"
#include "game/services/HeartProcessBar.h"
#include "game/services/framework/CareScreenFixture.h"
#include "game/services/treatment/CharacterTreatmentUI.h"
#include "game/services/treatment/TreatmentUI.h"
#include "game/services/treatment/TypeMedicineTool.h"
#include "game/ui/StaticClass.h"

using namespace eng;
using game::StaticClass;

namespace service_test {
namespace {

const float kHintSeconds = game::StaticGameData{}.timeAutoCallSuggestInUIService;
// The tube pops in at 2.5 s for 0.3 s.
constexpr double kTubeReady = 2.8;

// Opens the screen for the cat and names what the tests measure. Dab and Wound return only the x
// scale of their images, which is enough to follow growth and shrinking.
class TreatmentTest : public CareScreenTest<game::TreatmentUI, game::CharacterTreatmentUI> {
protected:
    game::TreatmentUI* OpenTreatment() { return OpenScreen(cat); }
    // Asks for the concrete tool type because the tests look at the tube's pieces, the cap among
    // them.
    game::TypeMedicineTool& tube() const { return ToolAt<game::TypeMedicineTool>(game::TreatmentUI::kTube); }
    game::DragToolUI& bandage() const { return ToolAt(game::TreatmentUI::kBandage); }
    float Dab() const { return pet().ThuocBoi->transform().localScale().x; }
    float Wound() const { return pet().VetThuong->transform().localScale().x; }
};

TEST_F(TreatmentTest, ThePetIsReadyFromTheOpeningTheTubeAt2_8sAndItsCapComesOff) {
    OpenTreatment();
    Frames(1);
    EXPECT_TRUE(pet().boxCol->enabled());
    EXPECT_EQ(Dab(), 0) << "the dab is hidden";
    // The tube is ready at 2.5 + 0.3 = 2.8 s, so it is sampled at about 2.7 s and again at 2.85 s.
    // The clock appears with it.
    Seconds(kTubeReady - 0.1);
    EXPECT_FALSE(tube().IsReady);
    EXPECT_FALSE(screen->clock->gameObject().activeSelf());
    Seconds(0.15);
    EXPECT_TRUE(tube().IsReady);
    EXPECT_TRUE(screen->clock->gameObject().activeSelf());
    // The waiting bandage is held at scale 0, so its scale tells whether it has come in.
    EXPECT_EQ(bandage().transform().localScale().x, 0);
    Seconds(1);
    eng::Image& cap = *tube().ImgPiece[1];
    ExpectNear(cap.transform().localPosition(), game::TypeMedicineTool::kCapAway, 0.5f);
    EXPECT_NEAR(cap.color.a, 0, 1e-3);
    // 2.7 + 0.15 + 1 = 3.85 s have passed, and this wait adds the hint time less 3.9 s. It ends
    // 0.05 s before the hint is due, and the next 0.2 s carry the test 0.15 s past it.
    Seconds(kHintSeconds - kTubeReady - 1.1);  // just before the first hint
    EXPECT_FALSE(suggest->gameObject().activeSelf());
    Seconds(0.2);
    ASSERT_TRUE(suggest->gameObject().activeSelf());
    ExpectNear(suggest->hand->transform().position(), tube().transform().position(), 0.02f);
}

// Walks the ointment's timeline from the tube's drop: the tube arrives by 1 s, the dab grows from
// 2 s, lands on the wound shortly after 4 s, fades between 6 and 7 s, and the tube completes at 8
// s. Most steps are sampled on both sides, so a shift in one duration shows up at the step that
// moved.
TEST_F(TreatmentTest, TheDabGrowsJumpsOntoTheWoundAndFadesWhileTheWoundHalves) {
    AddAudio();
    OpenTreatment();
    UseOnPet(tube());
    // Taken before the dab starts growing, to show later that it grows in place and does not
    // follow the tube.
    const Vec3 dabHome = pet().ThuocBoi->transform().position();
    WaitSinceHit(1);
    ExpectNear(tube().transform().position(), pet().medicinePos[0]->transform().position(), 0.05f);
    WaitSinceHit(2);
    EXPECT_NEAR(Dab(), 0, 0.02f);
    // Growth starts at 2 s and is half done at 3 s.
    WaitSinceHit(3);
    EXPECT_NEAR(Dab(), 0.5f, 0.02f);
    EXPECT_TRUE(Heard(tube())) << "the squeeze is heard";
    ExpectNear(pet().ThuocBoi->transform().position(), dabHome, 0.01f);  // it grows where the layout puts it
    WaitSinceHit(4.1);
    EXPECT_FALSE(Heard(tube()));
    // The spread sprite must not appear early: at 4.25 s the old one is still up, and by 4.35 s
    // sprite and position have both changed.
    WaitSinceHit(4.25);
    EXPECT_NE(pet().ThuocBoi->sprite.name(), pet().spriteThuocBoi.name);
    WaitSinceHit(4.35);
    ExpectNear(pet().ThuocBoi->transform().position(), pet().medicinePos[1]->transform().position(), 0.05f);
    EXPECT_EQ(pet().ThuocBoi->sprite.name(), pet().spriteThuocBoi.name) << "spread on the wound";
    EXPECT_EQ(Dab(), 1);
    WaitSinceHit(6);
    EXPECT_NEAR(pet().ThuocBoi->color.a, 1, 0.02f);
    EXPECT_NEAR(Wound(), 1, 0.02f);
    // Halfway through the fade the dab's alpha is 0.5, while the wound has lost half of the 0.5 it
    // will lose, which gives 0.75.
    WaitSinceHit(6.5);
    EXPECT_NEAR(pet().ThuocBoi->color.a, 0.5f, 0.03f);
    EXPECT_NEAR(Wound(), 0.75f, 0.02f);
    WaitSinceHit(7.05);
    EXPECT_NEAR(pet().ThuocBoi->color.a, 0, 0.01f);
    EXPECT_NEAR(Wound(), 0.5f, 0.01f);
    WaitSinceHit(7.95);
    EXPECT_FALSE(tube().isCompleted);
    WaitSinceHit(8.05);
    EXPECT_TRUE(tube().isCompleted);
    // The bandage comes one second after the tube completes. The later check at 9.35 s leaves time
    // for its pop-in.
    WaitSinceHit(9 - 0.05);
    EXPECT_EQ(bandage().transform().localScale().x, 0);
    WaitSinceHit(9 + 0.35);
    EXPECT_TRUE(bandage().IsReady);
    EXPECT_NEAR(tube().ImgPiece[0]->color.a, 0, 1e-3) << "the tube has faded";
}

TEST_F(TreatmentTest, TheBandageSettlesOnTheWoundAndTheResultScreenOpens3sAfterItsDrop) {
    OpenTreatment();
    UseOnPet(tube());
    UseOnPet(bandage());
    // Read right after the drop, as the starting value against which the bar is compared once the
    // treatment counts.
    const float fillAtDrop = screen->heartProcessBar->FillImg->fillAmount;
    const Vec3 wound = pet().VetThuong->transform().position();
    WaitSinceHit(1);
    ExpectNear(bandage().transform().position(), wound, 0.05f);
    EXPECT_NEAR(bandage().transform().localScale().x, game::CharacterTreatmentUI::kBandageScale, 0.01f);
    ExpectResultAfterDrop(3, fillAtDrop);
}

TEST_F(TreatmentTest, TheOintmentAndTheBandageTakeWhenTheFingerPutsThemOnTheWound) {
    // The tube is held by its middle and tested at its nozzle, further down.
    OpenTreatment();
    // The target is the wound's own object, so both tools have to take at that spot.
    const GameObject& wound = pet().VetThuong->gameObject();
    // The tube goes first because the bandage only comes in after the ointment has run its course.
    UseOn(tube(), wound);
    UseOn(bandage(), wound);
}

// Each round opens the screen anew, brings it to one stage and closes it there, so timers and
// tweens of different stages are caught while pending.
TEST_F(TreatmentTest, ClosingAtAnyMomentLeavesNothingRunning) {
    enum Moment { kPopIn, kOintment, kFade, kBandaging };
    for (Moment moment : {kPopIn, kOintment, kFade, kBandaging}) {
        SCOPED_TRACE(moment);
        // Events of the previous round must not be counted in this one.
        analytics->events.clear();
        OpenTreatment();
        // 2.6 s is inside the tube's pop-in, which runs from 2.5 to 2.8 s.
        if (moment == kPopIn) Seconds(2.6);
        if (moment != kPopIn) UseOnPet(tube());
        if (moment == kOintment) WaitSinceHit(4.2);
        // 8.5 s lies between the tube's completion at 8 s and the bandage's arrival at 9 s.
        if (moment == kFade) WaitSinceHit(8.5);
        if (moment == kBandaging) {
            UseOnPet(bandage());
            // Counted from the bandage's drop: it has settled by 1 s and the result screen is due
            // at 3 s.
            WaitSinceHit(1.5);
        }
        CloseAndExpectNothingLeft();
    }
}

}  // namespace
}  // namespace service_test
