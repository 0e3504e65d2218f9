#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "GridFixtures.h"
#include "engine/pathfinding/GridGraph.h"

namespace {

using eng::GridCell;
using eng::GridGraph;
using eng::GridShape;
using eng::Vec2;

// 8 x 4 nodes of 0.5 units centred on (10, -2): x from 8 to 12, y from -3 to -1.
const GridShape kRoom{{10, -2}, 8, 4, 0.5f};

TEST(GridGraph, WorldPointsMapToTheirNodes) {
    const GridGraph grid(kRoom);
    struct Case {
        Vec2 world;
        GridCell cell;
        bool inside;
    };
    const Case cases[] = {
        {{8.0f, -3.0f}, {0, 0}, true},  // lowest corner
        {{8.26f, -2.74f}, {0, 0}, true},
        {{8.5f, -2.5f}, {1, 1}, true},   // a node's low edge belongs to it
        {{12.0f, -1.0f}, {7, 3}, true},  // the far edges are still inside
        {{11.9f, -2.1f}, {7, 1}, true},
        {{7.99f, -2.0f}, {-1, 2}, false},
        {{12.01f, -2.0f}, {8, 2}, false},
        {{10.0f, 5.0f}, {4, 16}, false},
        {{NAN, -2.0f}, {-1, -1}, false},
        {{1e30f, -2.0f}, {1 << 28, 2}, false},  // far away stays representable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.world.x << ", " << c.world.y << ")");
        EXPECT_EQ(grid.CellAt(c.world), c.cell);
        EXPECT_EQ(grid.Contains(c.world), c.inside);
    }
    EXPECT_EQ(grid.CellCentre({0, 0}), Vec2(8.25f, -2.75f));
    EXPECT_EQ(grid.CellCentre({7, 3}), Vec2(11.75f, -1.25f));
    EXPECT_EQ(grid.CellAt(grid.CellCentre({5, 2})), (GridCell{5, 2}));
}

TEST(GridGraph, ScanBlocksWhatTheTestReportsObstructed) {
    GridGraph grid(kRoom);
    std::vector<Vec2> halves;
    // An obstacle covering x in [9, 10]; a node is blocked if its square overlaps it.
    grid.Scan([&](Vec2 centre, Vec2 half) {
        halves.push_back(half);
        return centre.x + half.x > 9.0f && centre.x - half.x < 10.0f;
    });
    ASSERT_EQ(halves.size(), 32u);
    EXPECT_EQ(halves.front(), Vec2(0.25f, 0.25f));
    for (int x = 0; x < 8; ++x) EXPECT_EQ(grid.IsWalkable(GridCell{x, 1}), x < 2 || x > 3) << "column " << x;

    // A rescan replaces the old flags rather than adding to them.
    grid.Scan([](Vec2 centre, Vec2) { return centre.x > 11.5f; });
    for (int x = 0; x < 8; ++x) EXPECT_EQ(grid.IsWalkable(GridCell{x, 1}), x < 7) << "column " << x;
}

TEST(GridGraph, SetShapeMovesTheGridAndClearsObstacles) {
    GridGraph grid(kRoom);
    grid.SetWalkable({2, 2}, false);
    const auto before = grid.Revision();
    grid.SetShape({{0, 0}, 20, 4, 1.0f});
    EXPECT_NE(grid.Revision(), before);
    EXPECT_EQ(grid.CellCount(), 80);
    EXPECT_TRUE(grid.IsWalkable(GridCell{2, 2}));
    EXPECT_EQ(grid.CellAt({-9.5f, 1.5f}), (GridCell{0, 3}));
}

TEST(GridGraph, InvalidShapeIsRejectedAndTheOldOneKept) {
    GridGraph grid(kRoom);
    grid.SetWalkable({1, 1}, false);
    const GridShape bad[] = {
        {{0, 0}, 0, 4, 1.0f}, {{0, 0}, 4, -1, 1.0f},  {{0, 0}, 4, 4, 0.0f},
        {{0, 0}, 4, 4, NAN},  {{NAN, 0}, 4, 4, 1.0f}, {{0, 0}, 1 << 16, 1 << 16, 1.0f},
    };
    for (const GridShape& shape : bad) {
        EXPECT_THROW(grid.SetShape(shape), std::invalid_argument);
        EXPECT_EQ(grid.Width(), 8);
        EXPECT_FALSE(grid.IsWalkable(GridCell{1, 1}));
    }
    EXPECT_THROW(GridGraph({{0, 0}, 0, 0, 1.0f}), std::invalid_argument);
}

TEST(GridGraph, NearestCellFindsTheClosestAcceptedNode) {
    GridGraph grid({{5, 5}, 10, 10, 1.0f});
    // Only column 9 and node (0, 0) are accepted.
    auto accept = [&grid](int i) {
        const GridCell c = grid.CellOf(i);
        return c.x == 9 || c == GridCell{0, 0};
    };
    struct Case {
        Vec2 world;
        GridCell nearest;
    };
    const Case cases[] = {
        {{6.2f, 4.5f}, {9, 4}},    // inside the grid, several rings out
        {{2.0f, 1.5f}, {0, 0}},    // nearer the lone node than the column
        {{40.0f, 7.3f}, {9, 7}},   // far beyond the right edge
        {{-3.0f, -3.0f}, {0, 0}},  // beyond the lowest corner
        {{9.5f, 30.0f}, {9, 9}},   // beyond the top edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.world.x << ", " << c.world.y << ")");
        const auto found = grid.NearestCell(c.world, accept);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, c.nearest);
    }
    EXPECT_FALSE(grid.NearestCell({3, 3}, [](int) { return false; }).has_value());
    EXPECT_FALSE(grid.NearestCell({NAN, 3}, accept).has_value());
}

}  // namespace
