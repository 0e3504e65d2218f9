/*
 * Drives AnimPopup's slide on a bare panel, with a hidden place 1600 units below its resting
 * place, half scale and a 0.5 second duration. OpentAnim and CloseAnim are sampled shortly before
 * and after their end to check position, scale, the isAnimPlaying flag and the finish callback.
 */
#include <algorithm>

#include "engine/canvas/CanvasTestFixture.h"
#include "game/economy/AnimPopup.h"

using namespace eng;
using game::AnimPopup;

namespace {

class AnimPopupTest : public testing_support::CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        GameObject* popup = GameObject::Create("Popup", root());
        panel = Node("Panel", &popup->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600});
        anim = popup->AddComponent<AnimPopup>();
        anim->rect = panel;
        anim->postBefore = {0, -1600};
        anim->scaleBefore = {0.5f, 0.5f, 1};
        anim->timeAnim = 0.5f;
    }
    Vec3 At() const { return panel->transform().localPosition(); }

    RectTransform* panel = nullptr;
    AnimPopup* anim = nullptr;
};

TEST_F(AnimPopupTest, SlidesInFromItsHiddenPlaceWithAnOvershootAndReportsTheSlide) {
    anim->OpentAnim();
    EXPECT_TRUE(anim->isAnimPlaying);
    EXPECT_EQ(At(), (Vec3{0, -1600, 0}));
    EXPECT_EQ(panel->transform().localScale(), (Vec3{0.5f, 0.5f, 1}));

    // Starts far below the hidden place so that the first sampled height replaces it.
    float highest = -1e9f;
    // At 60 frames a second, 29 frames make about 0.483 seconds, just short of the 0.5 second
    // slide; the 2 frames added later bring it to about 0.517.
    for (int frame = 0; frame < 29; ++frame) {
        Frames(1);
        highest = std::max(highest, At().y);
    }
    EXPECT_TRUE(anim->isAnimPlaying) << "still sliding just before timeAnim";
    EXPECT_GT(highest, 1.0f) << "the panel overshoots its place before settling";
    Frames(2);
    EXPECT_FALSE(anim->isAnimPlaying);
    EXPECT_EQ(At(), (Vec3{0, 0, 0}));
    EXPECT_EQ(panel->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(AnimPopupTest, SlideOutRunsItsFinishOnceAtTheHiddenPlace) {
    anim->OpentAnim();
    Seconds(0.6);
    int finished = 0;
    anim->CloseAnim([&] { ++finished; });
    EXPECT_TRUE(anim->isAnimPlaying);
    // The callback is bracketed: at 0.45 seconds it must not have run, at 0.55 it must have run
    // once. The extra second later shows that it does not repeat.
    Seconds(0.45);
    EXPECT_EQ(finished, 0);
    Seconds(0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(anim->isAnimPlaying);
    EXPECT_EQ(At(), (Vec3{0, -1600, 0}));
    EXPECT_EQ(panel->transform().localScale(), (Vec3{0.5f, 0.5f, 1}));
    Seconds(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(AnimPopupTest, ASlideOutDuringTheSlideInTakesOverAndTheSlideInNeverFinishes) {
    anim->OpentAnim();
    Seconds(0.2);
    int finished = 0;
    anim->CloseAnim([&] { ++finished; });
    // By now 0.5 seconds have passed since opening, when the slide-in would have ended, but the
    // slide-out is only 0.3 seconds in. The next wait brings it to 0.55, past its own end.
    Seconds(0.3);
    EXPECT_TRUE(anim->isAnimPlaying) << "the cut-short slide-in does not clear the flag";
    Seconds(0.25);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(anim->isAnimPlaying);
    EXPECT_EQ(At(), (Vec3{0, -1600, 0}));
}

}  // namespace
