/*
 * Runs the sleep lesson in a furnished room, started from the debug panel's button instead of by a
 * direct call. Furniture and a pet are loaded from saved data, the button is tapped, and the
 * lesson's circles are compared with the real seat and pet. The tests cover a pair already in
 * view, a pet too far from the seat, and a room that has nothing to teach with.
 */
#include <cmath>

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/HackScreen.h"
#include "game/economy/TutorialGUI.h"
#include "game/world/Character.h"
#include "game/world/CharacterControl.h"
#include "game/world/Furniture.h"

using namespace eng;
using game::StaticClass;
using game::TutorialGUI;

namespace {

class TutorialLessonsTest : public econ_test::FurnitureRoomTest {
protected:
    void SetUp() override {
        FurnitureRoomTest::SetUp();
        tutorial = Make("economy/TutorialGUI")->GetComponent<TutorialGUI>();
        Frames(1);
    }
    game::HackScreen* OpenPanel() {
        auto* panel = dynamic_cast<game::HackScreen*>(screens->OpenUI(StaticClass::HackScreen, {}));
        // EXPECT and not ASSERT, because GoogleTest's fatal checks can only be used in functions
        // returning void. A failed cast therefore still returns null to the caller.
        EXPECT_NE(panel, nullptr);
        Seconds(0.5);
        return panel;
    }
    static float Distance2D(Vec3 a, Vec3 b) { return (a - b).xy().Length(); }

    TutorialGUI* tutorial = nullptr;
};

TEST_F(TutorialLessonsTest, TheDebugPanelStartsTheSleepLessonFromTheFirstPetToTheFirstSeat) {
    // Each pref is saved before its loader runs, so that the load finds the item and puts it in
    // the room.
    data->SaveDataPrefs("fur_cushion", 1);
    furniture->LoadFurniture();
    data->SaveDataPrefs("pet_cat", 1);
    pets->LoadCharacter(game->CreateCharacterPos);
    ASSERT_EQ(pets->listCharacter.size(), 1u);
    // The camera looks at both, as when the player stands in the room.
    camera->transform().SetPosition({-6, 0, -10});
    pets->listCharacter[0]->transform().SetPosition({-3, -5, 0});

    game::HackScreen* panel = OpenPanel();
    TapNode(panel->TutorialSleepBtn->gameObject());
    EXPECT_FALSE(screens->IsScreenActive(StaticClass::HackScreen)) << "the panel steps aside";
    // Just past the two-second opening of the sleep lesson, when the circles are placed and the
    // room is frozen.
    Seconds(2.1);
    ASSERT_TRUE(tutorial->isLessonRunning());
    EXPECT_EQ(Time::timeScale(), 0);
    const GameObject& seat = furniture->ListFurniture[0]->gameObject();
    EXPECT_LT(Distance2D(tutorial->LightCircleSeat->transform().position(), seat.transform().position()), 1e-3f);
    EXPECT_LT(Distance2D(tutorial->LightCircleCharacter->transform().position(),
                         pets->listCharacter[0]->transform().position()),
              1e-3f);
    TapNode(tutorial->SkipBtn->gameObject());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
}

// The room stands still for the lesson, so a pet further from the seat than the
// screen is wide is brought nearer first: both circles show, over their targets.
TEST_F(TutorialLessonsTest, APetTooFarFromTheSeatComesIntoSightWithItForTheSleepLesson) {
    data->SaveDataPrefs("fur_cushion", 1);
    furniture->LoadFurniture();
    data->SaveDataPrefs("pet_cat", 1);
    pets->LoadCharacter(game->CreateCharacterPos);
    ASSERT_EQ(pets->listCharacter.size(), 1u);
    game::Character* pet = pets->listCharacter[0];
    const GameObject& seat = furniture->ListFurniture[0]->gameObject();
    // 14 units to the side of the seat is the starting distance that the lesson has to shorten.
    pet->transform().SetPosition({seat.transform().position().x + 14, -7, 0});

    TapNode(OpenPanel()->TutorialSleepBtn->gameObject());
    Seconds(2.1);
    ASSERT_TRUE(tutorial->isLessonRunning());
    // Near enough for the camera to show both (the room's own panning is the e2e suite's).
    const WorldRect view = camera->viewBounds();
    const float apart = std::abs(tutorial->LightCircleSeat->transform().position().x -
                                 tutorial->LightCircleCharacter->transform().position().x);
    // Two units less than the width of the view, so both centres fit with some room left at the
    // edges.
    EXPECT_LT(apart, view.xMax - view.xMin - 2);
    // The circle must lie on the pet's own position, which proves that the pet itself was moved
    // and not just its circle.
    EXPECT_LT(Distance2D(tutorial->LightCircleCharacter->transform().position(), pet->transform().position()), 1e-3f);
    TapNode(tutorial->SkipBtn->gameObject());
    Seconds(0.5);
    EXPECT_TRUE(pet->characterControl->IsFree()) << "and it goes on from there";
}

TEST_F(TutorialLessonsTest, WithoutASeatInTheRoomTheSleepLessonSaysWhyAndThePanelStays) {
    game::HackScreen* panel = OpenPanel();
    TapNode(panel->TutorialSleepBtn->gameObject());
    EXPECT_TRUE(log.Contains("needs a seat and a pet"));
    EXPECT_TRUE(screens->IsScreenActive(StaticClass::HackScreen));
    // Longer than the two-second opening, so a lesson started by mistake would by now be visible
    // and have stopped game time.
    Seconds(2.5);
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
