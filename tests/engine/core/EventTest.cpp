#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {
class EventTest : public testing_support::EngineTest {};
}

TEST_F(EventTest, HandlerOfDestroyedOwnerIsNotCalled) {
    Event<> slot;
    GameObject* owner = GameObject::Create("owner");
    int owned = 0, free = 0;
    slot.Add([&] { ++owned; }, owner->handle());
    slot.Add([&] { ++free; });
    slot.Invoke();
    GameObject::Destroy(owner);
    Frames(1);
    EXPECT_EQ(slot.Count(), 1);
    slot.Invoke();
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(free, 2);
}

TEST_F(EventTest, HandlersMayClearOrAddDuringInvoke) {
    Event<int> removeHeart;
    int calls = 0;
    removeHeart.Add([&](int) {
        ++calls;
        removeHeart.Clear();
        removeHeart.Add([&](int n) { calls += n; });
    });
    removeHeart.Add([&](int) { ++calls; });  // cleared by the first: never runs
    removeHeart.Invoke(1);
    EXPECT_EQ(calls, 1);
    removeHeart.Invoke(10);
    EXPECT_EQ(calls, 11);
}

TEST_F(EventTest, InvokeIfAnyOnlyRaisesAHeldSlot) {
    Event<> slot;
    EXPECT_FALSE(slot.InvokeIfAny());
    int n = 0;
    slot += [&] { ++n; };
    EXPECT_TRUE(slot.InvokeIfAny());
    EXPECT_EQ(n, 1);
}

TEST_F(EventTest, RandomRangesIntExcludesTopFloatIncludesBoth) {
    Random::InitState(7);
    bool sawTopInt = false, sawBottomInt = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawTopInt |= v == 2;
        sawBottomInt |= v == 0;
        float f = Random::Range(2.0f, 2.5f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawTopInt && sawBottomInt);
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    int first = Random::Range(0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), first) << "seeded runs repeat";
}
