/*
 * Drives tween sequences frame by frame and checks what they leave behind: the animated values,
 * the order and number of callbacks, and which handles are still active. Each test builds a
 * sequence from tweens, callbacks and intervals, then advances the clock with Step or
 * Tweens::Update. Building has to be finished before the first update, because a sequence that
 * already plays takes no more parts. The tweens write to local variables of the test through
 * references, so those variables must outlive the updates. Step lengths are often quarters or
 * halves of a second, which floats hold exactly, so many results can be compared for equality.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::SequenceHandle;
using eng::TweenHandle;
using eng::Vec3;
namespace Tweens = eng::Tweens;
using tweentest::kFrame;

// Inside these tests the bare name Sequence means this fixture, so sequences are made through
// Tweens::Sequence().
class Sequence : public tweentest::TweenTest {};

// The bath brush: 19 brush moves and 7 dirt spots that slide down and fade
// over 1.5 s, the last ones inserted at 8.4 s; the last move at 8.9 s.
TEST_F(Sequence, BrushScrubCompletesAtNinePointNineSecondsOfGameTime) {
    struct Move {
        float at, duration;
        Ease ease;
    };
    const Ease d = eng::kDefaultEase;
    const Move moves[] = {
        {0, 1, Ease::Linear}, {1, 0.5f, Ease::Linear}, {1.6f, 0.2f, d},      {1.8f, 0.4f, d}, {2.3f, 0.2f, d},
        {2.5f, 0.4f, d},      {3, 1, Ease::Linear},    {4, 0.5f, d},         {4.6f, 0.2f, d}, {4.8f, 0.4f, d},
        {5.3f, 0.2f, d},      {5.5f, 0.4f, d},         {6, 1, Ease::Linear}, {7, 0.5f, d},    {7.6f, 0.2f, d},
        {7.8f, 0.4f, d},      {8.3f, 0.2f, d},         {8.5f, 0.4f, d},      {8.9f, 0.1f, d}};
    struct Spot {
        float at;
        int index;
    };
    const Spot spots[] = {{1.9f, 0}, {2.4f, 3}, {4.7f, 1}, {5.4f, 4}, {7.7f, 5}, {8.4f, 2}, {8.4f, 6}};

    eng::Handle screen = NewObject();
    Vec3 brush;
    std::array<float, 7> spotY{}, spotAlpha{};
    spotAlpha.fill(1);
    std::vector<int> fadedOrder;
    int lastMoveEndFrame = -1, frame = 0;
    bool done = false;

    SequenceHandle seq = Tweens::Sequence().SetLink(screen);
    for (size_t i = 0; i < std::size(moves); ++i) {
        // Each move heads for its own number on x, so a final x of 19 shows that the last move had
        // the last word.
        TweenHandle move = Tweens::To([&] { return brush; }, [&](Vec3 p) { brush = p; },
                                      Vec3{static_cast<float>(i + 1), 0, 0}, moves[i].duration)
                               .SetEase(moves[i].ease);
        if (i + 1 == std::size(moves)) move.OnComplete([&] { lastMoveEndFrame = frame; });
        seq.Insert(moves[i].at, move);
    }
    for (const Spot& s : spots) {
        float* y = &spotY[s.index];
        float* alpha = &spotAlpha[s.index];
        // Slide: the end is the spot's local y when the sequence is built, minus 100.
        seq.Insert(s.at, ToValue(*y, *y - 100, 1.5f).SetEase(Ease::Linear));
        seq.Insert(s.at, ToValue(*alpha, 0, 1.5f).SetEase(Ease::Linear).OnComplete([&fadedOrder, s] {
            fadedOrder.push_back(s.index);
        }));
    }
    seq.OnComplete([&] { done = true; });
    // The end is set by the part that finishes last, not by the one that starts last: 8.4 + 1.5 =
    // 9.9, against 8.9 + 0.1 = 9.0 for the last move.
    EXPECT_NEAR(seq.Duration(), 9.9f, 1e-5f);

    // The frame limit ends the loop even if the sequence never completes. Counting before the
    // update makes the first update frame 1, so callbacks see the number of the frame they run in.
    while (!done && frame < 1000) {
        ++frame;
        Tweens::Update(kFrame, kFrame);
    }
    EXPECT_EQ(frame, 594);             // 9.9 s at 60 frames per second
    EXPECT_EQ(lastMoveEndFrame, 540);  // the move inserted at 8.9 s ends at 9.0 s
    // Order of the start times, as all fades last equally long. Spots 2 and 6 both start at 8.4 s
    // and finish in the order they were inserted.
    EXPECT_EQ(fadedOrder, (std::vector<int>{0, 3, 1, 4, 5, 2, 6}));
    EXPECT_EQ(brush, (Vec3{19, 0, 0}));
    for (int i = 0; i < 7; ++i) {
        // Exact comparison: a finished tween must land on its end value, not merely near it.
        EXPECT_EQ(spotAlpha[i], 0);
        EXPECT_EQ(spotY[i], -100);
    }
    EXPECT_FALSE(seq.IsActive());
}

// Which handle dies in the middle: the sequence's own link or the link of a
// tween inside it.
class SequenceLinkDeath : public Sequence, public ::testing::WithParamInterface<bool> {};

TEST_P(SequenceLinkDeath, NothingOfItRunsAfterwards) {
    bool killSequenceLink = GetParam();
    eng::Handle screen = NewObject();
    eng::Handle tool = NewObject();
    float toolValue = 0, spotValue = 0;
    int sets = 0, callbacks = 0;
    bool completed = false;

    SequenceHandle seq = Tweens::Sequence().SetLink(screen);
    TweenHandle inner = Tweens::To([&] { return toolValue; },
                                   [&](float v) {
                                       toolValue = v;
                                       ++sets;
                                   },
                                   1.0f, 2.0f)
                            .SetLink(tool)
                            .OnComplete([&] { ++callbacks; });
    TweenHandle later = ToValue(spotValue, 1, 1).OnStart([&] { ++callbacks; });
    seq.Insert(0, inner).Insert(2, later).InsertCallback(1.5f, [&] { ++callbacks; });
    seq.OnComplete([&] { completed = true; });

    // Stops at 0.5 s, with the inner tween running but the callback at 1.5 s and the later tween
    // at 2 s still ahead. That is why the count of callbacks must stay at zero.
    Step(1, 0.5f);
    Destroy(killSequenceLink ? screen : tool);
    int setsBefore = sets;
    // Ten more seconds, far beyond the 3 s the sequence would have lasted, so anything left alive
    // would show itself.
    Step(20, 0.5f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(inner.IsActive());
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(sets, setsBefore);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(spotValue, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Links, SequenceLinkDeath, ::testing::Bool(), [](const auto& info) {
    return info.param ? std::string("SequenceLink") : std::string("InnerTweenLink");
});

// Three callbacks could fire here: the child's completion, the appended one and the sequence's
// own. Ten frames leave the 1 s child part way, so none is due before the kill.
TEST_F(Sequence, KillingASequenceKillsItsChildrenWithoutCompletion) {
    float a = 0;
    int callbacks = 0;
    TweenHandle child = ToValue(a, 1, 1).OnComplete([&] { ++callbacks; });
    SequenceHandle seq = Tweens::Sequence().Append(child).AppendCallback([&] { ++callbacks; });
    seq.OnComplete([&] { ++callbacks; });
    Step(10);
    seq.Kill();
    EXPECT_FALSE(child.IsActive());
    Step(100);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A sequence ended before it ever played still has its children in the
// running list; freeing it must not leave them there to be freed twice (the
// slot would then serve two tweens at once).
enum class EarlyEnd { Kill, KillAll, KillTweensOf, LinkDestroyed };
// The names are looked up by enum value, so they must stay in the enum's order and a new
// enumerator needs its name at the same position.
const char* EarlyEndName(EarlyEnd end) {
    constexpr const char* kNames[] = {"Kill", "KillAll", "KillTweensOf", "LinkDestroyed"};
    return kNames[static_cast<int>(end)];
}

class SequenceEndedUnplayed : public tweentest::TweenTest, public ::testing::WithParamInterface<EarlyEnd> {};

TEST_P(SequenceEndedUnplayed, LaterTweensEachGetTheirOwnSlotAndClock) {
    eng::Handle screen = NewObject();
    float a = 0, b = 0;
    SequenceHandle seq = Tweens::Sequence().SetLink(screen);
    seq.Append(ToValue(a, 1, 1)).Append(ToValue(b, 1, 1));
    switch (GetParam()) {
        case EarlyEnd::Kill: seq.Kill(); break;
        case EarlyEnd::KillAll: Tweens::KillAll(); break;
        // Finds the sequence through its link to screen.
        case EarlyEnd::KillTweensOf: Tweens::KillTweensOf(screen); break;
        case EarlyEnd::LinkDestroyed: Destroy(screen); break;
    }
    // First update after the early end; the children must be gone by now without having written a
    // value.
    Step();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(a, 0);

    // Four new tweens follow the two that were freed, enough to take up the freed slots again. Two
    // of them sharing an index would be one slot handed out twice.
    std::vector<float> values(4, 0);
    std::vector<TweenHandle> fresh;
    for (float& v : values) fresh.push_back(ToValue(v, 1, 1).SetEase(Ease::Linear));
    for (size_t i = 0; i < fresh.size(); ++i)
        for (size_t j = i + 1; j < fresh.size(); ++j) EXPECT_NE(fresh[i].index, fresh[j].index);
    // Half of each 1 s linear tween, so 0.5 is expected; a tween advanced twice a frame would
    // already be at 1.
    Step(30);
    EXPECT_EQ(Tweens::ActiveCount(), 4);
    for (float v : values) EXPECT_NEAR(v, 0.5f, 0.02f) << "each tween advances once a frame";
    // One frame more than the 60 needed, to absorb rounding in the summed frame times.
    Step(31);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    for (float v : values) EXPECT_EQ(v, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, SequenceEndedUnplayed,
                         ::testing::Values(EarlyEnd::Kill, EarlyEnd::KillAll, EarlyEnd::KillTweensOf,
                                           EarlyEnd::LinkDestroyed),
                         [](const auto& info) { return std::string(EarlyEndName(info.param)); });

TEST_F(Sequence, UnscaledSequenceCompletesWhileGameTimeIsStopped) {
    float value = 0;
    bool done = false;
    SequenceHandle seq =
        Tweens::Sequence().Insert(0, ToValue(value, 1, 0.3f)).AppendInterval(0.2f).SetUpdate(true);
    seq.OnComplete([&] { done = true; });
    // Game time gets 0 and only the second, unscaled clock moves. The tween and the interval need
    // 0.3 + 0.2 = 0.5 s, which is the 30 frames allowed.
    for (int i = 0; i < 30 && !done; ++i) Tweens::Update(0, kFrame);
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 1);
}

TEST_F(Sequence, ConsecutiveMovesReadTheirStartWhenReachedEvenWithinOneFrame) {
    float value = 0;
    SequenceHandle seq = Tweens::Sequence()
                             .Append(ToValue(value, 10, 1).SetEase(Ease::Linear))
                             .Append(ToValue(value, 20, 1).SetEase(Ease::Linear));
    Step(1, 1.5f);  // over the whole first move and into the second
    // The first move ends at 10, and the second, halfway from there to 20, gives 15. Had it read
    // its start when built, it would have run from 0 and given 10.
    EXPECT_FLOAT_EQ(value, 15);
    Step(1, 0.5f);
    EXPECT_EQ(value, 20);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequence, YoyoPlaysTheTimelineBackwardsToTheStart) {
    float value = 0;
    int callbacks = 0;
    SequenceHandle seq = Tweens::Sequence()
                             .Append(ToValue(value, 10, 1).SetEase(Ease::Linear))
                             .Append(ToValue(value, 20, 1).SetEase(Ease::Linear))
                             .InsertCallback(1.5f, [&] { ++callbacks; })
                             .SetLoops(2, LoopType::Yoyo);
    // The timeline is 2 s long, so 2.5 s means position 1.5 on the way back, halfway through the
    // second move. The next steps reach positions 0.5 and 0, hence 5 and 0.
    Step(1, 2.5f);  // forwards to the end, then half a second back
    EXPECT_FLOAT_EQ(value, 15);
    Step(1, 1.0f);
    EXPECT_FLOAT_EQ(value, 5);
    Step(1, 0.5f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(callbacks, 1);  // callbacks run going forwards only
    EXPECT_FALSE(seq.IsActive());
}

// The loading screen's paws: five 1 s linear fades in and out, 0.5 s apart,
// a 4 s sequence restarting forever.
TEST_F(Sequence, RestartingSequenceReplaysEveryLoopAlike) {
    std::array<float, 5> paw{};
    int halfway = 0;
    SequenceHandle seq = Tweens::Sequence();
    for (int i = 0; i < 5; ++i) {
        seq.Insert(0.5f * i, ToValue(paw[i], 1, 1).SetEase(Ease::Linear));
        // The fade out starts as the fade in ends. The last one runs from 0.5 * 4 + 1 = 3 s to 4
        // s, which sets the length of the loop.
        seq.Insert(0.5f * i + 1, ToValue(paw[i], 0, 1).SetEase(Ease::Linear));
    }
    seq.InsertCallback(2, [&] { ++halfway; }).SetLoops(eng::kLoopForever);
    EXPECT_EQ(seq.Duration(), 4);

    // Advances by the given time from wherever the sequence stands; it does not seek to it. The
    // result is a copy, so firstLoop keeps its values while paw goes on changing.
    auto sampleAt = [&](float seconds) {
        Step(static_cast<int>(seconds / 0.25f), 0.25f);
        return paw;
    };
    std::array<float, 5> firstLoop = sampleAt(1.5f);
    // At 1.5 s paw 0 is halfway out, paw 1 has just come fully in, paw 2 is halfway in, and the
    // last two have not moved.
    EXPECT_EQ(firstLoop, (std::array<float, 5>{0.5f, 1, 0.5f, 0, 0}));
    std::array<float, 5> laterLoop = sampleAt(8);  // 9.5 s: 1.5 s into the third loop
    EXPECT_EQ(laterLoop, firstLoop);
    // The callback at 2 s ran at 2 s and 6 s; its next turn would be at 10 s.
    EXPECT_EQ(halfway, 2);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(Sequence, NestedSequencePlaysOnItsParentsClock) {
    float value = 0;
    std::vector<float> calledAt;
    float clock = 0;
    SequenceHandle inner =
        Tweens::Sequence().Append(ToValue(value, 4, 1).SetEase(Ease::Linear)).InsertCallback(0.5f, [&] {
            calledAt.push_back(clock);
        });
    SequenceHandle outer = Tweens::Sequence().AppendInterval(1).Append(inner).AppendInterval(0.5f);
    EXPECT_EQ(outer.Duration(), 2.5f);
    for (int i = 0; i < 10; ++i) {
        // Moved on before the step, so a callback sees the time at the end of its frame. The inner
        // one, 0.5 s into a sequence that starts at 1 s, is due at 1.5.
        clock += 0.25f;
        Step(1, 0.25f);
        if (clock == 1.75f) {
            // The inner sequence is 0.75 s in, so its linear tween to 4 stands at 3.
            EXPECT_EQ(value, 3);
        }
    }
    EXPECT_EQ(calledAt, (std::vector<float>{1.5f}));
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(Sequence, BuildingAfterItPlaysIsRefused) {
    eng::LogCapture log;
    float a = 0, b = 0;
    SequenceHandle seq = Tweens::Sequence().Append(ToValue(a, 1, 1));
    // One update is enough to make the sequence count as playing; the Append below then logs a
    // message and leaves the duration at 1, not 2.
    Step();
    TweenHandle late = ToValue(b, 1, 1);
    seq.Append(late);
    EXPECT_TRUE(log.Contains("already plays"));
    EXPECT_EQ(seq.Duration(), 1);
    EXPECT_TRUE(late.IsActive());  // still plays on its own
    Step(70);
    EXPECT_EQ(b, 1);
}

}  // namespace
