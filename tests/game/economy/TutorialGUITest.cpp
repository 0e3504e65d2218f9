/*
 * Drives the lesson overlay on its own, with plain boxes for its circles and hands and two bare
 * objects as the seat and the pet. A test starts a lesson, steps over its opening delay and then
 * compares positions, visibility and hand alpha with what the lesson should show. The sleep lesson
 * sets the global time scale to 0, so game time and the time that moves the hand are checked
 * separately, and the fixture has to put the scale back.
 */
#include <algorithm>
#include <cmath>

#include "game/economy/EconomyFixture.h"
#include "game/economy/TutorialGUI.h"

using namespace eng;
using game::TutorialGUI;

namespace {

class TutorialGUITest : public econ_test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        GameObject* holder = GameObject::Create("Tutorial", root());
        auto* rt = holder->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        Transform* t = &holder->transform();
        // The holder stays inactive while the component gets its references, and is activated only
        // when all of them are set, so it never wakes up half wired.
        holder->SetActive(false);
        tutorial = holder->AddComponent<TutorialGUI>();
        tutorial->panel = &Box("panel", {540, 960}, {1080, 1920}, t)->gameObject();
        tutorial->content = &Box("content", {540, 960}, {1080, 1920}, t)->gameObject();
        tutorial->LightCircleSeat = &Box("seat", {0, 0}, {200, 200}, t)->rectTransform();
        tutorial->LightCircleCharacter = &Box("pet", {0, 0}, {200, 200}, t)->rectTransform();
        tutorial->LightCircleBrushTeethUI = &Box("brush", {0, 0}, {200, 200}, t)->rectTransform();
        tutorial->LightCircleCharacterUI = &Box("petUI", {0, 0}, {200, 200}, t)->rectTransform();
        tutorial->hand = &Box("hand", {0, 0}, {100, 100}, t)->gameObject();
        tutorial->hand2 = &Box("hand2", {0, 0}, {100, 100}, t)->gameObject();
        skip = ButtonAt("Skip", {900, 1800}, {200, 100}, nullptr, &tutorial->content->transform());
        tutorial->SkipBtn = skip;
        holder->SetActive(true);
        Frames(1);

        seat = GameObject::Create("Seat");
        // Seat and pet stand about 5.1 units apart (5 across, 1 up), far more than the 0.05
        // tolerance below, so a hand at one cannot pass for a hand at the other.
        seat->transform().SetPosition({2, -4, 0});
        pet = GameObject::Create("Pet");
        pet->transform().SetPosition({-3, -5, 0});
    }
    void TearDown() override {
        // A test may end while its lesson still holds the time scale at 0, as the sleep test does.
        // Without this reset the next test would start with game time stopped.
        Time::SetTimeScale(1);
        EconomyTest::TearDown();
    }
    static bool Shown(const GameObject* o) { return o->activeSelf(); }
    static bool Shown(const RectTransform* o) { return o->gameObject().activeSelf(); }
    // Depth is left out, because an overlay circle need only cover its target in x and y.
    static float Distance2D(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    Vec3 HandAt() const { return tutorial->hand->transform().position(); }
    float HandAlpha() const { return tutorial->hand->GetComponent<Image>()->color.a; }

    TutorialGUI* tutorial = nullptr;
    Button* skip = nullptr;
    GameObject* seat = nullptr;
    GameObject* pet = nullptr;
};

TEST_F(TutorialGUITest, StaysHiddenUntilALessonStarts) {
    EXPECT_EQ(TutorialGUI::Ins(), tutorial);
    EXPECT_FALSE(Shown(&tutorial->gameObject()));
    EXPECT_FALSE(Shown(tutorial->panel));
    EXPECT_FALSE(Shown(tutorial->content));
    EXPECT_FALSE(Shown(tutorial->hand));
    EXPECT_FALSE(Shown(tutorial->LightCircleSeat));
}

TEST_F(TutorialGUITest, SleepLessonShowsTheBackdropFirstThenFreezesTheRoomWhileTheHandLoopsOnRealTime) {
    tutorial->PlayTutorialSleep(*seat, *pet);
    EXPECT_TRUE(Shown(&tutorial->gameObject()));
    EXPECT_EQ(tutorial->transform().GetSiblingIndex(), tutorial->transform().parent()->childCount() - 1);
    Seconds(1.9);
    EXPECT_TRUE(Shown(tutorial->panel));
    EXPECT_FALSE(Shown(tutorial->hand)) << "only the backdrop for the first two seconds";
    EXPECT_EQ(Time::timeScale(), 1);

    // 1.9 + 0.2 seconds steps across the two-second mark, so the checks on either side pin the
    // moment the lesson moves on from the backdrop.
    Seconds(0.2);
    ASSERT_TRUE(Shown(tutorial->hand));
    EXPECT_TRUE(Shown(tutorial->content));
    EXPECT_TRUE(Shown(tutorial->LightCircleSeat));
    EXPECT_TRUE(Shown(tutorial->LightCircleCharacter));
    EXPECT_FALSE(Shown(tutorial->LightCircleBrushTeethUI));
    EXPECT_LT(Distance2D(tutorial->LightCircleSeat->transform().position(), seat->transform().position()), 1e-3f);
    EXPECT_LT(Distance2D(tutorial->LightCircleCharacter->transform().position(), pet->transform().position()), 1e-3f);
    EXPECT_EQ(Time::timeScale(), 0) << "the room waits for the player";

    // Game time is stopped now; the hand still travels from the pet to the seat, over and over.
    const float gameTime = Time::time();
    EXPECT_LT(Distance2D(HandAt(), pet->transform().position()), 0.05f);
    // Partway along, the hand must be fully opaque and clearly off the pet. After 0.85 seconds
    // more, 1.85 in all, it must have reached the seat.
    Seconds(1.0);
    EXPECT_GT(HandAlpha(), 0.99f);
    EXPECT_GT(Distance2D(HandAt(), pet->transform().position()), 1.0f);
    Seconds(0.85);
    EXPECT_LT(Distance2D(HandAt(), seat->transform().position()), 0.05f);
    // The faintest moment falls somewhere between two positions that can be checked, so the lowest
    // alpha is gathered frame by frame. By the end of the same 21 frames the hand must already be
    // back at the pet.
    float faintest = 1;
    for (int frame = 0; frame < 21; ++frame) {
        Frames(1);
        faintest = std::min(faintest, HandAlpha());
    }
    EXPECT_LT(faintest, 0.1f) << "the hand fades out at the seat";
    EXPECT_LT(Distance2D(HandAt(), pet->transform().position()), 0.05f) << "the next cycle starts at the pet";
    // A further 6.3 seconds must neither end the lesson by itself nor advance game time.
    Seconds(2.1 * 3);
    EXPECT_TRUE(tutorial->isLessonRunning());
    EXPECT_EQ(Time::time(), gameTime);
}

TEST_F(TutorialGUITest, SkippingRestoresNormalSpeedAndHidesTheLesson) {
    tutorial->PlayTutorialSleep(*seat, *pet);
    // Past the two-second backdrop, so the skip tap arrives while game time is stopped and has to
    // work regardless.
    Seconds(2.5);
    ASSERT_EQ(Time::timeScale(), 0);
    Tap({900, 1800});
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Shown(&tutorial->gameObject()));
    EXPECT_FALSE(Shown(tutorial->hand));
    EXPECT_FALSE(Shown(tutorial->content));
    EXPECT_FALSE(Shown(tutorial->LightCircleSeat));
    EXPECT_FALSE(tutorial->isLessonRunning());
}

TEST_F(TutorialGUITest, TeethLessonWaitsThreeSecondsAndKeepsGameTimeRunning) {
    GameObject* brush = GameObject::Create("Brush");
    brush->transform().SetPosition({1, 3, 0});
    tutorial->PlayTutorialBrushTeeth(*brush, *pet);
    // 2.9 and then 3.1 seconds bracket this lesson's longer delay of three seconds.
    Seconds(2.9);
    EXPECT_FALSE(Shown(tutorial->hand2));
    Seconds(0.2);
    ASSERT_TRUE(Shown(tutorial->hand2));
    EXPECT_FALSE(Shown(tutorial->hand));
    EXPECT_TRUE(Shown(tutorial->LightCircleBrushTeethUI));
    EXPECT_TRUE(Shown(tutorial->LightCircleCharacterUI));
    EXPECT_EQ(Time::timeScale(), 1);
    Seconds(1.85);
    EXPECT_LT(Distance2D(tutorial->hand2->transform().position(), pet->transform().position()), 0.05f)
        << "the hand goes from the toothbrush to the pet";
}

}  // namespace
