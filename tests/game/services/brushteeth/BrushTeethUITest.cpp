// Teeth brushing in game time: the toothbrush's offer, the pet's own
// brushing with the foam, the towel's wipe, and the ways out.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "game/data/StaticGameData.h"
#include "game/services/CharacterUI.h"
#include "game/services/Clock.h"
#include "game/services/HeartProcessBar.h"
#include "game/services/brushteeth/BrushTeethUI.h"
#include "game/services/brushteeth/CharacterBrushTeeth.h"
#include "game/services/framework/ServiceFixture.h"
#include "game/ui/StaticClass.h"

using namespace eng;
using game::StaticClass;

namespace service_test {
namespace {

const float kHintSeconds = game::StaticGameData{}.timeAutoCallSuggestInUIService;
// The toothbrush pops in at 1 s for 0.3 s.
constexpr double kBrushReady = 1.3;

class TeethTest : public ServiceTest {
protected:
    game::BrushTeethUI* OpenTeeth() {
        teeth = Open<game::BrushTeethUI>(StaticClass::BrushTeethUI, {cat}, false);
        return teeth;
    }
    game::DragToolUI& ToolAt(int i) const { return *dynamic_cast<game::DragToolUI*>(teeth->Tool[static_cast<size_t>(i)]); }
    game::DragToolUI& toothbrush() const { return ToolAt(game::BrushTeethUI::kToothbrush); }
    game::DragToolUI& towel() const { return ToolAt(game::BrushTeethUI::kTowel); }
    game::CharacterBrushTeeth& pet() const { return *dynamic_cast<game::CharacterBrushTeeth*>(teeth->Character); }
    float Foam() const { return pet().ToothpasteFoam->transform().localScale().x; }
    std::string PetAnimation() const {
        TrackEntry* entry = pet().characterUI->CharAnim->state()->Current(0);
        return entry ? entry->GetAnimation().Name() : "";
    }
    void UseOnPet(game::DragToolUI& tool) { UseOn(tool, pet().gameObject()); }
    void Until(double sinceHit) {
        while (SinceHit() < sinceHit - 1e-6) Frames(1);
    }

    game::BrushTeethUI* teeth = nullptr;
};

TEST_F(TeethTest, TheToothbrushIsOfferedAt1sAndThePetTakesToolsOnlyOnceItIsReady) {
    OpenTeeth();
    EXPECT_EQ(Foam(), 0);
    EXPECT_EQ(PetAnimation(), StaticClass::idle);
    Seconds(kBrushReady - 0.05);
    EXPECT_FALSE(toothbrush().IsReady);
    EXPECT_FALSE(pet().boxCol->enabled());
    EXPECT_FALSE(teeth->clock->gameObject().activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(toothbrush().IsReady);
    EXPECT_TRUE(pet().boxCol->enabled());
    EXPECT_TRUE(teeth->clock->gameObject().activeSelf());
    EXPECT_EQ(towel().transform().localScale().x, 0) << "the towel waits for its step";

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
    for (const Sample& s : {Sample{0.4, 0.3f}, Sample{1.5, 0.65f}, Sample{2.5, 1.0f}}) {
        Until(s.at);
        EXPECT_NEAR(Foam(), s.foam, 0.02f) << s.at << " s after the drop";
    }
    // Lifting the finger changed nothing: the brushing owns the tool.
    EXPECT_EQ(toothbrush().transform().localScale().x, 0);
}

TEST_F(TeethTest, TheTowelComesOneSecondAfterTheBrushingWhateverItsLength) {
    AddAudio();
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        OpenTeeth();
        SkeletonAnimation& anim = *pet().characterUI->CharAnim;
        anim.timeScale = speed;
        UseOnPet(toothbrush());
        const double brushing = anim.state()->Current(0)->GetAnimation().Duration() / speed;
        EXPECT_GE(brushing * speed, 2.5) << "the foam grows for 2.5 s of it";
        Until(brushing - 0.05);
        EXPECT_EQ(PetAnimation(), StaticClass::brush_teeth);
        Until(brushing + 0.05);
        EXPECT_EQ(PetAnimation(), StaticClass::idle);
        EXPECT_FALSE(Heard(toothbrush())) << "the sound stops with the brushing";
        EXPECT_TRUE(toothbrush().isCompleted);
        Until(brushing + 1 - 0.05);
        EXPECT_EQ(towel().transform().localScale().x, 0);
        Until(brushing + 1 + 0.35);
        EXPECT_TRUE(towel().IsReady);
        Click(*teeth->CloseBtn);
        Frames(1);
    }
}

TEST_F(TeethTest, TheTowelWipesTheFoamAwayAndTheResultScreenOpens6_5sAfterItsDrop) {
    AddAudio();
    OpenTeeth();
    UseOnPet(toothbrush());
    UseOnPet(towel());
    EXPECT_TRUE(Heard(towel())) << "the wipe is heard";
    const float fillAtDrop = teeth->heartProcessBar->FillImg->fillAmount;
    const float T = teeth->perfectTimePlay;
    Until(1);
    ExpectNear(towel().transform().position(), pet().brushTeethPos->transform().position(), 0.05f);
    EXPECT_NEAR(Foam(), 1, 0.02f);
    Until(2.5);
    EXPECT_NEAR(Foam(), 0.5f, 0.02f);
    Until(4);
    EXPECT_NEAR(Foam(), 0, 0.01f);
    Until(4.1);
    EXPECT_FALSE(Heard(towel())) << "silent once the wiping is over";
    Until(5.5);
    ExpectNear(towel().transform().position(), pet().towelTeethPos[3]->transform().position(), 0.05f);
    Until(6.5 - 0.05);
    EXPECT_FALSE(screens->IsScreenActive(StaticClass::VictoryTop));
    Until(6.5 + 0.05);
    ASSERT_TRUE(screens->IsScreenActive(StaticClass::VictoryTop));
    auto left = OnlyValue("brushteeth", "time_comp");
    ASSERT_TRUE(left);
    EXPECT_NEAR(*left, T * fillAtDrop - 6.5, 0.1);
}

// Closing at any moment goes back to the room with "time_skip" and leaves
// nothing of the screen running: no later step and no result (and, under the
// sanitizers, nothing that reaches into the destroyed screen).
TEST_F(TeethTest, ClosingAtAnyMomentLeavesNothingRunning) {
    enum Moment { kPopIn, kBrushing, kFade, kWiping };
    for (Moment moment : {kPopIn, kBrushing, kFade, kWiping}) {
        SCOPED_TRACE(moment);
        analytics->events.clear();
        OpenTeeth();
        if (moment == kPopIn) Seconds(1.1);
        if (moment != kPopIn) UseOnPet(toothbrush());
        if (moment == kBrushing) Until(1);
        if (moment == kFade) Until(3.5);
        if (moment == kWiping) {
            UseOnPet(towel());
            Until(2);
        }
        Click(*teeth->CloseBtn);
        EXPECT_TRUE(OnlyValue("brushteeth", "time_skip"));
        EXPECT_TRUE(screens->IsScreenActive(StaticClass::GamePlayUI));
        Seconds(10);
        EXPECT_EQ(GameObject::Find("Canvas/UI/Menu/BrushTeethUI"), nullptr);
        EXPECT_FALSE(screens->IsScreenActive(StaticClass::VictoryTop));
        EXPECT_EQ(Sent("brushteeth").size(), 1u);
    }
}

}  // namespace
}  // namespace service_test
