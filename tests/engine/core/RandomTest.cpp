#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Random.h"

using namespace eng;

TEST(Random, RangesIntExcludesTopFloatIncludesBoth) {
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

// Seeded runs must play the same with every standard library (desktop,
// browser, Android): these are the draws every build has to give.
TEST(Random, SeededDrawsArePinned) {
    Random::InitState(7);
    std::vector<int> rolls;
    for (int i = 0; i < 8; ++i) rolls.push_back(Random::Range(0, 100));
    EXPECT_EQ(rolls, (std::vector<int>{15, 92, 21, 86, 83, 47, 87, 79}));
    EXPECT_EQ(Random::Range(-5, 5), 3);
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), -824578887);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 2.5f), 2.26924801f);
    std::mt19937 own(99);
    EXPECT_EQ(Random::Range(own, 10, 20), 11);
}

TEST(Random, WideSpansAreNotBiasedTowardsTheLowEnd) {
    // A span of 3 * 2^30: folding every draw into it would make its first
    // third twice as likely as the others.
    std::mt19937 engine(3);
    const int lowest = INT_MIN, top = 1 << 30;
    int firstThird = 0;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        int v = Random::Range(engine, lowest, top);
        ASSERT_LT(v, top);
        firstThird += v < -(1 << 30);
    }
    EXPECT_NEAR(static_cast<double>(firstThird) / draws, 1.0 / 3.0, 0.02);
}
