/*
 * Tries the component shortcuts MoveX, Scale and FillAmount on real game objects. Time is advanced
 * with the engine fixture's Seconds instead of direct calls to Tweens::Update.
 */
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/tween/TransformTweens.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
class ShortcutTweensTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(ShortcutTweensTest, TransformTweenRunsInTheLoopAndDiesWithItsObject) {
    GameObject* o = GameObject::Create("o");
    bool completed = false;
    Tweens::MoveX(o->transform(), 3, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    Seconds(0.5);
    // At 3 units per second the tolerance of 0.06 is 0.02 s of travel, a little over one 60 Hz
    // frame.
    EXPECT_NEAR(o->transform().position().x, 1.5f, 0.06f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(o->transform().position().x, 3);
    EXPECT_TRUE(completed);

    GameObject* doomed = GameObject::Create("doomed");
    bool doomedDone = false;
    Tweens::Scale(doomed->transform(), 2, 1).OnComplete([&] { doomedDone = true; });
    Seconds(0.3);
    GameObject::Destroy(doomed);
    Seconds(1);
    EXPECT_FALSE(doomedDone);
    // Zero means the doomed object's tween is gone, not merely silent.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(ShortcutTweensTest, UnscaledFillRunsWhileTheGameIsFrozen) {
    auto* image = GameObject::Create("bar")->AddComponent<Image>();
    image->fillAmount = 0;
    Tweens::FillAmount(*image, 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    // Scaled time stops here, so only a tween set to unscaled time can still fill the bar.
    Time::SetTimeScale(0);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(image->fillAmount, 1);
}
