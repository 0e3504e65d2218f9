// A hidden or minimised game stands still: game time, routines, tweens on
// either clock and the sound all hold, and go on where they were on return.
#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "support/EngineTest.h"

namespace {

using namespace eng;

class Ticker : public Behaviour {
public:
    static constexpr const char* kTypeName = "Ticker";
    const char* TypeName() const override { return kTypeName; }
    Routine CountSeconds() {
        for (;;) {
            co_await WaitForSeconds(1);
            ++seconds;
        }
    }
    int seconds = 0;
};

class SuspendTest : public testing_support::EngineTest {
protected:
    // The paused flag is static state in Input, so it is cleared here even when an ASSERT ends the
    // test half way; otherwise the next test would start suspended.
    void TearDown() override {
        Input::SetApplicationPaused(false);
        EngineTest::TearDown();
    }
};

TEST_F(SuspendTest, BackgroundHoldsGameTimeRoutinesTweensAndSoundUntilTheGameReturns) {
    GameObject* object = GameObject::Create("Ticker");
    Ticker* ticker = object->AddComponent<Ticker>();
    ticker->StartCoroutine(ticker->CountSeconds());
    GameObject* mover = GameObject::Create("Mover");
    // Linear easing keeps x rising at a steady rate, so progress made during the pause would show
    // up in the comparison of x.
    Tweens::MoveX(mover->transform(), 10, 10).SetEase(Ease::Linear).SetUpdate(true);
    // Stopping at 2.05 rather than 2 leaves a margin for frame rounding: the ticks at 1 and 2 are
    // in and the one at 3 is not. One more second after the pause takes game time to 3.05, just
    // past the third tick.
    Seconds(2.05);
    ASSERT_EQ(ticker->seconds, 2);
    const float time = Time::time();
    const float x = mover->transform().position().x;

    Input::SetApplicationPaused(true);  // the window is minimised
    EXPECT_TRUE(AudioDevice::paused());
    Seconds(10);
    EXPECT_FLOAT_EQ(Time::time(), time);
    EXPECT_EQ(ticker->seconds, 2);
    EXPECT_FLOAT_EQ(mover->transform().position().x, x) << "even real-time tweens hold";

    Input::SetApplicationPaused(false);
    EXPECT_FALSE(AudioDevice::paused());
    Seconds(1);
    EXPECT_EQ(ticker->seconds, 3);
    EXPECT_GT(mover->transform().position().x, x);
}

}  // namespace
