/*
 * Runs coroutines and named delayed calls on a Host behaviour and checks when they resume and what
 * stops them. A routine runs up to its first wait inside StartCoroutine and is then resumed by the
 * frames that Frames and Seconds simulate. The results come back through pointers and references
 * to the test's locals, which therefore have to outlive the routines.
 */
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DelayedCalls.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Adds nothing to Behaviour; it is there to own routines and delayed calls.
class Host : public Behaviour {};

class RoutineTest : public testing_support::EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

// The arguments are copied into the coroutine's frame, but done still points at the caller's
// variable, which must live until the routine ends or is stopped.
Routine WaitThenSet(float seconds, bool realtime, bool* done) {
    if (realtime)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await WaitForSeconds(seconds);
    *done = true;
}

}  // namespace

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroAndRealtimeWaitDoesNot) {
    bool scaledDone = false, realDone = false;
    Time::SetTimeScale(0);
    host->StartCoroutine(WaitThenSet(1, false, &scaledDone));
    host->StartCoroutine(WaitThenSet(1, true, &realDone));
    Seconds(5);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(1);
    // The five frozen seconds counted for nothing: 0.95 s is still short of the one second wait,
    // and the next 0.05 s completes it.
    Seconds(0.95);
    EXPECT_FALSE(scaledDone);
    Seconds(0.05);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, OneSecondWaitResumesOnFrameSixty) {
    bool done = false;
    host->StartCoroutine(WaitThenSet(1, false, &done));
    Frames(59);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, SatisfiedWaitStillYieldsToTheNextFrame) {
    std::vector<int> frames;
    // The vector comes in as a parameter and not as a capture, because captures stay in the lambda
    // object while parameters are kept in the coroutine's frame.
    auto routine = [](std::vector<int>* out) -> Routine {
        out->push_back(Time::frameCount());
        co_await WaitUntil([] { return true; });
        out->push_back(Time::frameCount());
        co_await WaitForSeconds(0);
        out->push_back(Time::frameCount());
        co_await WaitFrames(2);
        out->push_back(Time::frameCount());
    };
    host->StartCoroutine(routine(&frames));
    Frames(5);
    // The first entry is written before any frame runs. The condition that already holds and the
    // zero wait cost one frame each, giving 1 and 2, and WaitFrames(2) then leads to 4.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 4}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsRoutinesAndDelayedCalls) {
    bool done = false, invoked = false;
    host->StartCoroutine(WaitThenSet(0.5f, false, &done));
    host->Invoke("Later", 0.5f, [&] { invoked = true; });
    host->gameObject().SetActive(false);
    // Switched back on with no frame between, so the routine and the call must be dropped by the
    // deactivation itself and not merely paused.
    host->gameObject().SetActive(true);
    Seconds(1);
    EXPECT_FALSE(done);
    EXPECT_FALSE(invoked);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);

    host->StartCoroutine(WaitThenSet(0.5f, false, &done));
    GameObject::Destroy(&host->gameObject());
    Seconds(1);
    EXPECT_FALSE(done);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, StopByHandleAndChildRoutines) {
    bool a = false, b = false;
    RoutineHandle h = host->StartCoroutine(WaitThenSet(1, false, &a));
    host->StartCoroutine(WaitThenSet(1, false, &b));
    host->StopCoroutine(h);
    EXPECT_FALSE(RoutineScheduler::IsRunning(h));
    Seconds(1.1);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);

    std::vector<int> order;
    auto child = [](std::vector<int>* out) -> Routine {
        co_await WaitForSeconds(0.5f);
        out->push_back(1);
    };
    // Here child is a capture, kept in the parent object and not in the coroutine's frame, so
    // parent must outlive the routine's use of it.
    auto parent = [child](std::vector<int>* out) -> Routine {
        co_await child(out);
        out->push_back(2);
    };
    host->StartCoroutine(parent(&order));
    Seconds(0.4);
    EXPECT_TRUE(order.empty());
    Seconds(0.2);
    // After 0.6 s in all the child's 0.5 s wait is over; awaiting it holds the parent back, so 1
    // comes before 2.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObjectMidStep) {
    bool after = false;
    auto selfDestroy = [](Host* h, bool* flag) -> Routine {
        co_await NextFrame();
        GameObject::Destroy(&h->gameObject());
        *flag = true;  // the step finishes; the object goes at the end of the frame
        co_await NextFrame();
        *flag = false;
    };
    host->StartCoroutine(selfDestroy(host, &after));
    Frames(3);
    // Had the routine been resumed after its object went, the flag would be false again.
    EXPECT_TRUE(after);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, DelayedCallsByNameRunOnceAndCancel) {
    int a = 0, b = 0;
    host->Invoke("A", 1.5f, [&] { ++a; });
    host->Invoke("B", 1.5f, [&] { ++b; });
    EXPECT_TRUE(host->IsInvoking("A"));
    host->CancelInvoke("B");
    Seconds(1.45);
    EXPECT_EQ(a, 0);
    Seconds(0.1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // Longer than another 1.5 s delay, so a repeating call would show up as a second count.
    Seconds(2);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(host->IsInvoking("A"));
}
