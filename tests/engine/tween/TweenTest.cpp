/*
 * Pins down the life of a tween: delay, start, easing, loops, pause, completion and kill, and what
 * a handle does once its tween is gone. Each test builds tweens on local variables, mostly through
 * ToValue, steps them by known deltas, then reads the variables and the callback counters.
 * Accessors and callbacks refer to those locals, which are gone by TearDown, so leftover tweens
 * must be killed there before any further Update.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::TweenHandle;
namespace Tweens = eng::Tweens;
using tweentest::kFrame;

class Tween : public tweentest::TweenTest {};

TEST_F(Tween, ZeroDurationCompletesOnItsFirstUpdateEvenWithoutTime) {
    // The zero delta shows that completion does not wait for time to pass.
    for (float delta : {kFrame, 0.0f}) {
        SCOPED_TRACE(delta);
        float value = 0;
        int completed = 0;
        ToValue(value, 5, 0).OnComplete([&] { ++completed; });
        Step(1, delta);
        EXPECT_EQ(value, 5);
        EXPECT_EQ(completed, 1);
        Step(3, delta);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST_F(Tween, CompletesOnceOnTheFrameItsTimeIsReached) {
    float value = 0;
    int completed = 0;
    TweenHandle h = ToValue(value, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
        EXPECT_EQ(value, 1);  // the end value is shown before completion runs
    });
    // 29 frames are about 0.483 s, just short of the end; the 30th reaches 0.5 s.
    Step(29);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(h.IsActive());
    Step(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
    Step(30);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tween, DefaultEaseIsOutQuad) {
    float value = 0;
    ToValue(value, 1, 1);
    Step(1, 0.25f);
    // OutQuad is 1 - (1 - t)^2, so a quarter of the way in time gives 1 - 0.5625 = 0.4375.
    EXPECT_FLOAT_EQ(value, 0.4375f);
}

TEST_F(Tween, StartValueIsReadWhenTheDelayEnds) {
    float value = 0;
    int started = 0;
    ToValue(value, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
        ++started;
        EXPECT_EQ(value, 4);
    });
    Step(1, 0.25f);
    EXPECT_EQ(value, 0);  // still waiting
    value = 4;            // something else moves it during the delay
    // Elapsed time now equals the delay exactly. The tween starts in this step with no play time
    // left over, so it reads 4 and still shows 4.
    Step(1, 0.25f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(value, 4);
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(value, 7);  // halfway from 4, not from 0
    Step(1, 0.5f);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(started, 1);
}

TEST_F(Tween, KilledTweenNeverCompletesNorMovesAgain) {
    float value = 0;
    bool completed = false;
    TweenHandle h = ToValue(value, 1, 1).OnComplete([&] { completed = true; });
    Step(10);
    float shown = value;
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    Step(100);
    EXPECT_FALSE(completed);
    EXPECT_EQ(value, shown);
}

TEST_F(Tween, KillingOrReplacingItselfFromItsOwnCompletionIsSafe) {
    float value = 0;
    int first = 0, second = 0;
    TweenHandle h;
    // The callback captures h by reference and runs only during Step, when h already holds this
    // tween.
    h = ToValue(value, 1, 0.1f).OnComplete([&] {
        ++first;
        h.Kill();  // already completing: no effect, no crash
        h = ToValue(value, 2, 0.1f).OnComplete([&] { ++second; });
    });
    // The callback overwrites h with the replacement, so a copy is needed to ask about the first
    // tween afterwards.
    TweenHandle original = h;
    // 0.1 s is six frames; the seventh leaves room for rounding in the summed deltas.
    Step(7);
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(original.IsActive());
    EXPECT_TRUE(h.IsActive());
    Step(7);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(first, 1);
}

TEST_F(Tween, KillingItselfFromItsOwnUpdateStopsIt) {
    float value = 0;
    int updates = 0;
    bool completed = false;
    TweenHandle h;
    h = ToValue(value, 1, 1)
            .OnUpdate([&] {
                if (++updates == 3) h.Kill();
            })
            .OnComplete([&] { completed = true; });
    // 100 frames exceed the 1 s duration, so a kill without effect would show up as a completion.
    Step(100);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(completed);
}

TEST_F(Tween, StaleHandleIsIgnoredAfterItsSlotIsReused) {
    float a = 0, b = 0;
    TweenHandle old = ToValue(a, 1, 0);
    Step();
    TweenHandle fresh = ToValue(b, 1, 1);
    // An assertion that stops the test, since the checks below prove nothing unless both handles
    // share an index.
    ASSERT_EQ(fresh.index, old.index);  // the slot was reused
    old.Kill();
    // If this reached the new tween, b could not get to 1 within the 61 frames below.
    old.SetDelay(100);
    old.Pause();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    Step(61);
    EXPECT_EQ(b, 1);
}

TEST_F(Tween, PauseHoldsTheValueAndPlayResumes) {
    float value = 0;
    TweenHandle h = ToValue(value, 1, 1).SetEase(Ease::Linear);
    Step(1, 0.25f);
    h.Pause();
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    // 2.5 s pass while paused, more than the whole tween lasts; none of it may count after Play.
    Step(10, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    h.Play();
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

// One row of the loop table: how long to play, and the value expected then.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float seconds;  // of 1 s loops from 0 to 10, linear
    float expected;
};

TEST_F(Tween, LoopsEndWhereTheirTypeSays) {
    // At 1.25 s the second loop is a quarter done: restart shows 2.5 and yoyo 10 - 2.5 = 7.5.
    // Incremental loops go 0 to 10, 20, then 30.
    const LoopCase cases[] = {
        {"restart ends at the end", 2, LoopType::Restart, 5, 10},
        {"restart plays again from the start", 2, LoopType::Restart, 1.25f, 2.5f},
        {"yoyo with an even count ends at the start", 2, LoopType::Yoyo, 5, 0},
        {"yoyo with an odd count ends at the end", 3, LoopType::Yoyo, 5, 10},
        {"yoyo plays backwards on the second loop", 2, LoopType::Yoyo, 1.25f, 7.5f},
        {"incremental continues from the last end", 3, LoopType::Incremental, 5, 30},
        {"forever keeps looping", eng::kLoopForever, LoopType::Restart, 100.25f, 2.5f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0;
        int completed = 0;
        ToValue(value, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completed;
        });
        // 0.25 has an exact binary form, so t gathers no rounding error and 1.25 s takes exactly
        // five steps.
        for (float t = 0; t < c.seconds; t += 0.25f) Step(1, 0.25f);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        // Each loop lasts 1 s, so the loop count is also the total time in seconds: 1.25 s of 2
        // loops is not over, 5 s is.
        bool over = c.loops != eng::kLoopForever && c.seconds >= static_cast<float>(c.loops);
        EXPECT_EQ(completed, over ? 1 : 0);
        // Unfinished tweens, such as the endless one, still refer to this round's value, which
        // goes out of scope here. Without the kill the next round's steps would write through a
        // dead reference.
        Tweens::KillAll();
    }
}

TEST_F(Tween, UnscaledTweenRunsWhileGameTimeIsStopped) {
    float scaled = 0, unscaled = 0;
    ToValue(scaled, 1, 0.5f);
    ToValue(unscaled, 1, 0.5f).SetUpdate(true);
    // Calls Update directly because Step passes the same delta for scaled and real time.
    for (int i = 0; i < 30; ++i) Tweens::Update(0, kFrame);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(Tween, DestroyingTheLinkedObjectKillsWithoutCompletion) {
    eng::Handle pet = NewObject();
    float value = 0;
    bool completed = false;
    TweenHandle h = ToValue(value, 1, 1).SetLink(pet).OnComplete([&] { completed = true; });
    Step(10);
    Destroy(pet);
    // Taken before the next step, so even one more setter call after the object's death would be
    // noticed.
    float shown = value;
    Step(100);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(value, shown);
}

TEST_F(Tween, KillTweensOfLeavesOtherObjectsAndChildrenAlone) {
    eng::Handle pet = NewObject();
    eng::Handle petChild = NewObject();  // e.g. its hat, a child object with its own handle
    eng::Handle other = NewObject();
    int image = 0;  // stands for a component of the pet
    float v[5] = {};
    TweenHandle petImage = ToValue(v[0], 1, 1).SetTarget(&image, pet);
    TweenHandle petMove = ToValue(v[1], 1, 1).SetLink(pet);
    TweenHandle child = ToValue(v[2], 1, 1).SetLink(petChild);
    TweenHandle elsewhere = ToValue(v[3], 1, 1).SetLink(other);
    TweenHandle unlinked = ToValue(v[4], 1, 1);

    // Both ways of naming an owner count: the second argument of SetTarget and SetLink.
    EXPECT_EQ(Tweens::KillTweensOf(pet), 2);
    EXPECT_FALSE(petImage.IsActive());
    EXPECT_FALSE(petMove.IsActive());
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(elsewhere.IsActive());
    EXPECT_TRUE(unlinked.IsActive());
    EXPECT_EQ(Tweens::KillTweensOf(eng::Handle{}), 0);  // no handle matches the unlinked

    TweenHandle again = ToValue(v[0], 1, 1).SetTarget(&image, pet);
    TweenHandle petMove2 = ToValue(v[1], 1, 1).SetLink(pet);
    EXPECT_EQ(Tweens::KillTweensOf(&image), 1);  // only that component's
    EXPECT_FALSE(again.IsActive());
    EXPECT_TRUE(petMove2.IsActive());
    // Left are child, elsewhere, unlinked and petMove2. Killed tweens drop out of the count at
    // once, without an Update in between.
    EXPECT_EQ(Tweens::ActiveCount(), 4);
}

TEST_F(Tween, BadInputIsReportedAndPlaysSafely) {
    eng::LogCapture log;
    float value = 0;
    int completed = 0;
    // Three bad values, the duration, the delay and the loop count, give the three warnings. The
    // tween then behaves like one of zero duration and completes on its first step.
    ToValue(value, 1, -2).SetDelay(-1).SetLoops(0).OnComplete([&] { ++completed; });
    Step();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Warning), 3);
}

TEST_F(Tween, VectorAndColourValuesInterpolatePerComponent) {
    eng::Vec3 position{0, 0, 0};
    eng::Color colour{1, 1, 1, 0};
    Tweens::To([&] { return position; }, [&](eng::Vec3 p) { position = p; }, eng::Vec3{2, 4, 6}, 1)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return colour; }, [&](eng::Color c) { colour = c; }, eng::Color{0, 0.5f, 1, 1}, 1)
        .SetEase(Ease::Linear);
    Step(1, 0.5f);
    EXPECT_EQ(position, (eng::Vec3{1, 2, 3}));
    EXPECT_EQ(colour, (eng::Color{0.5f, 0.75f, 1, 0.5f}));
}

TEST_F(Tween, CallablesTooBigForTheirBoxStillPlayAndAreFreed) {
    // The padding pushes each lambda's captured copy past 96 bytes. The copies share one pointer,
    // so getter and setter still work on the same value.
    struct Big {
        float* value;
        char padding[96];
    };
    float value = 0;
    Big big{&value, {}};
    int completed = 0;
    Tweens::To([big] { return *big.value; }, [big](float v) { *big.value = v; }, 3.0f, 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; });
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 1.5f);
    Step(1, 0.25f);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
