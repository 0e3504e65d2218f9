/*
 * Steps a countdown dial and a three-heart bar through game time and checks both at chosen
 * moments. The fixture makes the two from prefabs, and StartService sets them to the same length
 * before it starts them. Hearts go at 50, 75 and 100 percent of that length, from index 2 down to
 * index 0, and they stop going once the dial's object is destroyed. The memory game starts the
 * same dial through another call, which can be paused, runs a callback at its end and takes no
 * hearts.
 */
#include <array>

#include "engine/canvas/Image.h"
#include "game/economy/HackManager.h"
#include "game/services/Clock.h"
#include "game/services/GameUIFixture.h"
#include "game/services/HeartProcessBar.h"

using namespace eng;
using game::Clock;
using game::HeartProcessBar;

namespace {

using Hearts = std::array<bool, 3>;

class ClockTest : public testing_support::GameUITest {
protected:
    void SetUp() override {
        GameUITest::SetUp();
        clock = MakeWith<Clock>("services/Clock");
        bar = MakeWith<HeartProcessBar>("services/HeartProcessBar");
        ASSERT_NE(clock, nullptr);
        ASSERT_NE(bar, nullptr);
    }
    // A care service's calls: set up at opening, played when its first tool is in.
    void StartService(float perfectTimePlay) {
        // Both get the same length, since the tests expect the dial and the bar to run down
        // together.
        clock->Setup(perfectTimePlay);
        bar->SetupHeartProcess(perfectTimePlay);
        Frames(1);
        clock->PlayClock();
        bar->PlayHeartProcess();
    }
    // The angle isn't wrapped into 0 to 360: clockwise is negative, and a full turn reads -360
    // rather than 0.
    float HandZ() const { return clock->Clockwise->transform().localEulerAngles().z; }

    Clock* clock = nullptr;
    HeartProcessBar* bar = nullptr;
};

TEST_F(ClockTest, ATwentySecondServiceLosesHeartTwoAtTenOneAtFifteenAndZeroAtTwenty) {
    StartService(20);
    struct Step {
        double until;
        int countHeart;
        Hearts result;
    };
    // For 20 s the limits are 10, 15 and 20 s. Each is probed 0.05 s before and after, which
    // leaves room for frame rounding.
    const Step steps[] = {
        {9.95, 3, {true, true, true}},  {10.05, 2, {true, true, false}}, {14.95, 2, {true, true, false}},
        {15.05, 1, {true, false, false}}, {19.95, 1, {true, false, false}}, {20.05, 0, {false, false, false}},
    };
    double now = 0;
    for (const Step& s : steps) {
        // The steps hold times since the start, so only the difference is waited: 9.95 s, then
        // 0.10 s, then 4.90 s.
        Seconds(s.until - now);
        now = s.until;
        EXPECT_EQ(bar->countHeart, s.countHeart) << "at " << s.until << " s";
        EXPECT_EQ(bar->result, s.result) << "at " << s.until << " s";
    }
    EXPECT_EQ(bar->FillImg->fillAmount, 0) << "the bar is empty at the end";
    EXPECT_EQ(clock->InsideImage->fillAmount, 0);
    EXPECT_NEAR(HandZ(), -360, 0.01) << "one full clockwise turn";
    EXPECT_FALSE(clock->Result()) << "no time left";
}

TEST_F(ClockTest, FinishingAtTwelveOfTwentySecondsKeepsTwoHeartsAndAboutFourTenthsOfTheBar) {
    StartService(20);
    Seconds(12);
    // 8 of 20 s are left, which gives 8 / 20 = 0.4 of the dial, and the hand has turned 12 / 20 of
    // -360, which is -216 degrees.
    EXPECT_NEAR(clock->InsideImage->fillAmount, 0.4f, 0.01f);
    EXPECT_NEAR(HandZ(), -216, 1);
    // Result does more than answer: it also stops the dial. The fill kept for the last comparison
    // is therefore read after this call.
    EXPECT_TRUE(clock->Result());
    EXPECT_EQ(bar->result, (Hearts{true, true, false}));
    EXPECT_NEAR(bar->FillImg->fillAmount, 0.4f, 0.01f);
    float clockFill = clock->InsideImage->fillAmount;
    Seconds(5);
    EXPECT_EQ(clock->InsideImage->fillAmount, clockFill) << "Result stops the dial";
}

TEST_F(ClockTest, LostHeartsFadeAndDropAndRemovalsStopOnceNoHeartIsLeft) {
    StartService(20);
    Image* heart2 = bar->heartStack[2];
    // The height is taken before the heart is lost, because the drop of 100 is measured from it.
    float y = heart2->transform().localPosition().y;
    Seconds(10.05);
    Seconds(0.5);
    EXPECT_EQ(heart2->color.a, 0);
    EXPECT_NEAR(heart2->transform().localPosition().y, y - 100, 0.01);
    Seconds(10);
    ASSERT_EQ(bar->countHeart, 0);
    // Without the guard the count would go from 0 to -1.
    bar->RemoveHeart(1);
    EXPECT_EQ(bar->countHeart, 0) << "ignored once no heart is left";
}

TEST_F(ClockTest, PausingTheServiceClockChangesNothing) {
    StartService(20);
    Seconds(4);
    clock->PauseClock();
    // 4 s and 7 s make 11 s, past the 10 s limit. If the pause held the countdown, all three
    // hearts would still be there.
    Seconds(7);
    EXPECT_EQ(bar->countHeart, 2) << "heart 2 went at 10 s as always";
    clock->ResumeClock();
}

TEST_F(ClockTest, TheMemoryGameClockPausesFillAndHandAndCallsFinishAtItsEnd) {
    clock->Setup(10);
    bar->SetupHeartProcess(10);
    Frames(1);
    int finished = 0;
    clock->PlayClockMinigame([&finished] { ++finished; });
    Seconds(4);
    clock->PauseClock();
    float fill = clock->InsideImage->fillAmount;
    float hand = HandZ();
    Seconds(3);
    EXPECT_EQ(clock->InsideImage->fillAmount, fill);
    EXPECT_EQ(HandZ(), hand);
    clock->ResumeClock();
    // The 3 s pause doesn't count: 4 + 5.95 = 9.95 s have run, just short of 10, and the next 0.1
    // s crosses the end.
    Seconds(5.95);
    EXPECT_EQ(finished, 0);
    Seconds(0.1);
    EXPECT_EQ(finished, 1);
    // This dial ends half full, unlike the service countdown, which empties it.
    EXPECT_NEAR(clock->InsideImage->fillAmount, 0.5f, 0.001f);
    EXPECT_EQ(bar->countHeart, 3) << "the memory game takes no hearts";
}

TEST_F(ClockTest, OnlyTheNewestBarLosesHearts) {
    HeartProcessBar* older = bar;
    // The fixture's bar now points at the second one, so StartService sets up and plays that one.
    // The older bar is set up for 20 s too but never played.
    bar = MakeWith<HeartProcessBar>("services/HeartProcessBar");
    older->SetupHeartProcess(20);
    StartService(20);
    Seconds(10.05);
    EXPECT_EQ(bar->countHeart, 2);
    EXPECT_EQ(older->countHeart, 3);
}

TEST_F(ClockTest, ClosingTheScreenEndsTheCountdown) {
    StartService(20);
    Seconds(5);
    GameObject::Destroy(&clock->gameObject());
    // This makes 25 s in all, past every limit of a 20 s service, so a countdown still running
    // would have taken all three hearts.
    Seconds(20);
    EXPECT_EQ(bar->countHeart, 3) << "no heart is taken by a clock that is gone";
}

TEST_F(ClockTest, WithTheDebugFlagTheClockAndBarAreInvisibleButStillTakeHearts) {
    // The clock and the bar were made in SetUp, before this object existed, so they have to pick
    // the flag up after their creation.
    GameObject::Create("HackManager")->AddComponent<game::HackManager>()->isOffUIGamePlay = true;
    StartService(20);
    Frames(1);
    EXPECT_EQ(clock->InsideImage->color.a, 0);
    EXPECT_EQ(clock->Base->color.a, 0);
    EXPECT_EQ(clock->Clockwise->GetComponent<Image>()->color.a, 0);
    EXPECT_EQ(bar->FillImg->color.a, 0);
    EXPECT_EQ(bar->FrameImg->color.a, 0);
    for (Image* heart : bar->heartStack) EXPECT_EQ(heart->color.a, 0);
    Seconds(10.05);
    EXPECT_EQ(bar->countHeart, 2);
}

TEST_F(ClockTest, TheResultScreenRollsTheKeptHeartsInTurn) {
    // Heart 1 is lost and hidden. The roll has to skip it without leaving a gap in time.
    bar->Setting({true, false, true}, 0.4f);
    EXPECT_TRUE(bar->heartStack[0]->gameObject().activeSelf());
    EXPECT_FALSE(bar->heartStack[1]->gameObject().activeSelf());
    EXPECT_EQ(bar->FillImg->fillAmount, 0.4f);
    int finished = 0;
    bar->CalculateResult([&finished] { ++finished; });
    auto scale = [this](int i) { return bar->heartStack[i]->transform().localScale().x; };
    struct Probe {
        double at;
        float heart2, heart0;
    };
    // Heart 2 goes first: it is at 1.5 by 0.55 s and back at 1 by 1.05 s. Heart 0 follows at once,
    // is at 1.5 by 1.15 s and back by 1.65 s.
    const Probe probes[] = {{0.45, 1, 1}, {0.55, 1.5f, 1}, {0.75, 1.5f, 1}, {1.05, 1, 1}, {1.15, 1, 1.5f}, {1.65, 1, 1}};
    double now = 0;
    for (const Probe& p : probes) {
        Seconds(p.at - now);
        now = p.at;
        EXPECT_NEAR(scale(2), p.heart2, 0.001) << "heart 2 at " << p.at;
        EXPECT_NEAR(scale(0), p.heart0, 0.001) << "heart 0 at " << p.at;
    }
    // The callback belongs to the whole roll: two hearts rolled, one call.
    EXPECT_EQ(finished, 1);
}

}  // namespace
