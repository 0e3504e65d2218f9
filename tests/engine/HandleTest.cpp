/*
 * Releases a pool slot and allocates again, checking that the old handle is dead though its index
 * returns.
 */
#include <gtest/gtest.h>

#include "engine/core/Handle.h"

TEST(HandlePool, StaleHandleIsDetectedAfterSlotReuse) {
    eng::HandlePool pool;
    eng::Handle a = pool.Allocate();
    pool.Release(a);
    eng::Handle b = pool.Allocate();
    EXPECT_EQ(a.index, b.index);
    EXPECT_FALSE(pool.Alive(a));
    EXPECT_TRUE(pool.Alive(b));
    EXPECT_FALSE(pool.Alive(eng::Handle{}));
}
