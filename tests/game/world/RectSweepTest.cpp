/*
 * Compares RectSweep with a plain scan over the same random rectangles. Both must name the same
 * indices in ascending order, and one result vector serves all queries, so Overlapping must
 * replace its contents.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/world/RectSweep.h"

using eng::WorldRect;

namespace {

// Strict comparisons: rectangles that share just an edge do not meet.
bool Meets(const WorldRect& a, const WorldRect& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

}  // namespace

TEST(RectSweep, FindsExactlyTheRectsABoxMeetsWhateverTheirWidthsAndOrder) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(-30, 30), y(-10, 10), w(0.1f, 3), wide(5, 20);
    game::RectSweep sweep;
    std::vector<WorldRect> all;
    for (int i = 0; i < 300; ++i) {
        // One in 25 is drawn 5 to 20 wide among widths up to 3, so a long rectangle can start far
        // left of a query and still reach it.
        const float x0 = x(rng), y0 = y(rng), width = i % 25 == 0 ? wide(rng) : w(rng);
        WorldRect r{x0, y0, x0 + width, y0 + w(rng)};
        if (i % 40 == 0) r = WorldRect::Empty();
        if (i % 30 == 0 && i > 0) r = {all[size_t(i) - 1].xMax, y0, all[size_t(i) - 1].xMax + 1, y0 + 1};  // edge to edge
        EXPECT_EQ(sweep.Add(r), all.size());
        all.push_back(r);
    }
    std::vector<size_t> found;
    for (int q = 0; q < 200; ++q) {
        const float x0 = x(rng), y0 = y(rng);
        const WorldRect box{x0, y0, x0 + w(rng), y0 + w(rng)};
        std::vector<size_t> expected;
        for (size_t i = 0; i < all.size(); ++i)
            if (!all[i].empty() && Meets(box, all[i])) expected.push_back(i);
        sweep.Overlapping(box, found);
        EXPECT_EQ(found, expected) << "query " << q;
    }
}
