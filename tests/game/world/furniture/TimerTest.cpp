/*
 * Covers the countdown timer in two parts: the pure functions that turn seconds into text, and a
 * live timer that writes to a text on its own object. The live tests advance game time and watch
 * the text, the tick count and the finish callback. Together they fix when a second is counted,
 * what a pause keeps and which callback may still run.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "game/world/Timer.h"
#include "support/EngineTest.h"

using namespace eng;
using game::Timer;
using game::TimerType;

TEST(TimerFormat, EachFormatWritesItsParts) {
    struct Case {
        int second;
        TimerType type;
        const char* expected;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5, so it reads 01:02:05 by hours and 62:05 by minutes. The
    // leading part is padded to two digits but may grow to three, as with 360000 s, which is 100
    // hours.
    const Case cases[] = {
        {3725, TimerType::hour, "01:02:05"},   {3725, TimerType::minute, "62:05"},
        {7, TimerType::second, "7"},           {0, TimerType::hour, "00:00:00"},
        {35999, TimerType::hour, "09:59:59"},  {36000, TimerType::hour, "10:00:00"},
        {360000, TimerType::hour, "100:00:00"}, {599, TimerType::minute, "09:59"},
        {600, TimerType::minute, "10:00"},     {6000, TimerType::minute, "100:00"},
        {61, TimerType::second, "61"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Timer::GetCountDownFormat(c.second, c.type), c.expected) << c.second;
    EXPECT_EQ(Timer::GetHourFormat(3725), "01:02:05");
    EXPECT_EQ(Timer::GetMinuteFormat(3725), "62:05");
    // GetSecondFormat pads to two digits, while the countdown format of type second writes a plain
    // 7.
    EXPECT_EQ(Timer::GetSecondFormat(7), "07");
    EXPECT_EQ(Timer::GetSecondFormat(10), "10");
}

namespace {

class TimerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* object = GameObject::Create("Timer");
        // The text is added before the timer and never handed to it. The first countdown test
        // checks that the timer has found it.
        text = object->AddComponent<TextMesh>();
        timer = object->AddComponent<Timer>();
        timer->Tick.Add([this] { ++ticks; });
    }
    // The text after each of `seconds` whole seconds, starting now.
    std::vector<std::string> Shown(int seconds) {
        // The first entry is the text before any time passes, so the result has one more entry
        // than seconds.
        std::vector<std::string> shown{text->text};
        for (int i = 0; i < seconds; ++i) {
            Seconds(1);
            shown.push_back(text->text);
        }
        return shown;
    }
    TextMesh* text = nullptr;
    Timer* timer = nullptr;
    int ticks = 0;
};

}  // namespace

TEST_F(TimerTest, CountsDownOnceASecondAndFinishesOneSecondAfterShowingOne) {
    ASSERT_EQ(timer->countDownText, text);
    bool finished = false;
    double finishedAt = -1;
    timer->CountDown(5, [&] {
        finished = true;
        finishedAt = Time::timeAsDouble();
    });
    double start = Time::timeAsDouble();
    EXPECT_EQ(Shown(4), (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_FALSE(finished);
    Seconds(1.02);
    EXPECT_TRUE(finished);
    // The allowed error is one and a half steps of 1/60 s, 0.025 s, because the finish can only
    // fall on a frame.
    EXPECT_NEAR(finishedAt - start, 5, 1.5 / 60);
    EXPECT_EQ(text->text, "1") << "0 is never written";
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(timer->CurrentSecond(), 0);
}

TEST_F(TimerTest, PauseHoldsAfterTheCurrentSecondAndContinueResumes) {
    int finishes = 0;
    timer->CountDown(3, [&] { ++finishes; });
    Seconds(0.5);
    // False pauses and keeps the rest. The second in progress still runs out, so the count drops
    // from 3 to 2 while the text stays at 3 until the countdown resumes.
    timer->StopCountDown(false);
    Seconds(3);
    EXPECT_EQ(text->text, "3");
    EXPECT_EQ(timer->CurrentSecond(), 2) << "the second already running is counted";
    timer->ContinueCountDown();
    Seconds(0.05);
    EXPECT_EQ(text->text, "2");
    Seconds(1);
    EXPECT_EQ(text->text, "1");
    EXPECT_EQ(finishes, 0);
    Seconds(1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TimerTest, StoppingCompletelyOrRestartingNeverRunsTheOldFinish) {
    int first = 0, second = 0;
    timer->CountDown(2, [&] { ++first; });
    Seconds(0.5);
    timer->StopCountDown(true);
    Seconds(3);
    EXPECT_EQ(first, 0);

    timer->CountDown(2, [&] { ++first; });
    // The old countdown has 0.5 s left at the restart. The 3.1 s wait below goes well past that,
    // so a surviving callback would be noticed.
    Seconds(1.5);
    timer->CountDown(3, [&] { ++second; });
    EXPECT_EQ(text->text, "3");
    Seconds(3.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TimerTest, MinuteTimerWritesMinutesAndSeconds) {
    // The type is set first because CountDown writes its first text at once.
    timer->type = TimerType::minute;
    timer->CountDown(61, {});
    EXPECT_EQ(Shown(1), (std::vector<std::string>{"01:01", "01:00"}));
}
