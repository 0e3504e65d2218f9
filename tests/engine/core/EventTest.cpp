/*
 * Exercises Event's handler list when it changes around a call: an owner that dies, a handler that
 * clears and adds while running, and a slot with no handlers.
 */
#include "engine/core/Event.h"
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
    // The handler tied to the dead owner no longer counts; the one added without an owner stays.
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
    // The replacement handler must wait for the next Invoke; run at once, it would add 1 and give
    // 2.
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
