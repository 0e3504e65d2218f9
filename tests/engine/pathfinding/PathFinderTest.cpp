/*
 * Runs PathFinder over small drawn grids and random ones, and checks both the route and its cost.
 * Drawn cases pin down single rules: no cut corners, what happens when the start or goal is
 * blocked, and which error is given. The random cases compare the finder's cost with that of a
 * slow reference search. Several tests reuse one finder across requests, so state it keeps between
 * searches is tested as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "GridFixtures.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/PathFinder.h"

namespace {

using eng::GridCell;
using eng::GridGraph;
using eng::Path;
using eng::PathFinder;
using eng::Vec2;
using eng::Vec3;
using pathtest::At;
using pathtest::CellsOf;
using pathtest::CheckedCost;
using pathtest::TextGrid;

TEST(PathFinder, GoesAroundAWallThroughItsGap) {
    const GridGraph grid = TextGrid({
        "..........",
        "....#.....",
        "....#.....",
        "....#.....",
        "....#.....",
        "....#.....",
    });
    PathFinder finder;
    // The start is off its node's centre and at z = 3, to show that the path begins at the exact
    // point and carries the start's z throughout, though the goal is given with z = 0.
    const Vec3 from{1.2f, 0.7f, 3.0f};
    const Path path = finder.FindPath(grid, from, At(8, 0));
    ASSERT_FALSE(path.error) << path.errorMessage;
    EXPECT_EQ(path.points.front(), from);
    EXPECT_EQ(path.points.back(), At(8, 0) + Vec3(0, 0, 3.0f));
    for (const Vec3& p : path.points) EXPECT_EQ(p.z, 3.0f);
    const std::vector<GridCell> cells = CellsOf(grid, path);
    // The wall fills column 4 from y = 0 to 4, so (4, 5) in the top row is the one way through.
    EXPECT_NE(std::find(cells.begin(), cells.end(), GridCell{4, 5}), cells.end()) << "did not pass the gap";
    // Costs are compared rather than nodes, since several routes may be equally short.
    EXPECT_EQ(CheckedCost(grid, path), pathtest::ReferenceCost(grid, {1, 0}, {8, 0}));
}

TEST(PathFinder, NeverCutsABlockedCorner) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        GridCell from, to;
        std::vector<GridCell> cells;  // empty: no path
    };
    // All three go from (1, 0) to (0, 1), past the corner nodes (0, 0) and (1, 1). With (0, 0)
    // blocked the diagonal is forbidden and the route takes two straight steps through (1, 1);
    // with both blocked there is no way.
    const Case cases[] = {
        {"one corner blocked", {"..", "#."}, {1, 0}, {0, 1}, {{1, 0}, {1, 1}, {0, 1}}},
        {"both corners blocked", {".#", "#."}, {1, 0}, {0, 1}, {}},
        {"open diagonal", {"..", ".."}, {1, 0}, {0, 1}, {{1, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridGraph grid = TextGrid(c.rows);
        PathFinder finder;
        const Path path = finder.FindPath(grid, At(c.from.x, c.from.y), At(c.to.x, c.to.y));
        EXPECT_EQ(path.error, c.cells.empty());
        if (!path.error) {
            EXPECT_EQ(CellsOf(grid, path), c.cells);
        }
    }
}

// The goals here lie on blocked nodes or off the grid, and such a goal is replaced by the nearest
// node that the start can reach. A goal on a walkable node that is cut off is an error instead, as
// the sealed pocket in the next test shows.
TEST(PathFinder, UnreachableGoalEndsAtTheNearestReachableNode) {
    // The left room (x 0..2) is sealed off from the start at the right.
    const GridGraph grid = TextGrid({
        "...#######",
        "...#......",
        "...#.####.",
        "...#.####.",
        "####......",
    });
    struct Case {
        const char* name;
        Vec3 goal;
        GridCell end;
    };
    // Nearness is judged from the goal point. For (3.3, 2.5) the centre of (2, 2) is 0.8 away and
    // that of (4, 2) is 1.2 away, yet (4, 2) is the answer because (2, 2) is in the sealed room.
    const Case cases[] = {
        {"inside the wall block, near its bottom", {6.4f, 1.3f, 0}, {6, 0}},
        {"inside the wall block, near its top", {6.5f, 2.7f, 0}, {6, 3}},
        {"beyond the right edge", {14.0f, 2.4f, 0}, {9, 2}},
        {"beyond the top edge", {8.5f, 9.0f, 0}, {8, 3}},
        // Nearer walkable nodes lie in the sealed room; they do not count.
        {"in the wall next to the sealed room", {3.3f, 2.5f, 0}, {4, 2}},
        {"beyond the left edge", {-5.0f, 3.5f, 0}, {4, 3}},
    };
    PathFinder finder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Path path = finder.FindPath(grid, At(9, 0), c.goal);
        ASSERT_FALSE(path.error) << path.errorMessage;
        EXPECT_EQ(grid.CellAt(path.points.back().xy()), c.end);
        EXPECT_EQ(CheckedCost(grid, path), pathtest::ReferenceCost(grid, {9, 0}, c.end));
    }
}

TEST(PathFinder, ReportsErrorsForImpossibleRequests) {
    const GridGraph grid = TextGrid({
        ".....",
        ".###.",
        ".#.#.",
        ".###.",
        ".....",
    });
    struct Case {
        const char* name;
        Vec3 from, to;
        const char* message;
    };
    // A start off the grid is refused, while a finite goal off the grid is not. NaN lies in no
    // node, so as a start it counts as outside; a goal that is not finite has a message of its
    // own.
    const Case cases[] = {
        {"goal in a sealed pocket", At(0, 0), At(2, 2), "goal cannot be reached from the start"},
        {"start in a sealed pocket", At(2, 2), At(0, 0), "goal cannot be reached from the start"},
        {"start left of the grid", {-0.5f, 2, 0}, At(0, 0), "start is outside the grid"},
        {"start above the grid", {2, 5.5f, 0}, At(0, 0), "start is outside the grid"},
        {"start not a number", {NAN, 2, 0}, At(0, 0), "start is outside the grid"},
        {"goal not a number", At(0, 0), {2, INFINITY, 0}, "goal is not a finite position"},
    };
    PathFinder finder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Path path = finder.FindPath(grid, c.from, c.to);
        EXPECT_TRUE(path.error);
        EXPECT_EQ(path.errorMessage, c.message);
        // A failed path carries no points, not even the start.
        EXPECT_TRUE(path.points.empty());
    }

    GridGraph walled = TextGrid({"##", "##"});
    const Path none = finder.FindPath(walled, At(0, 0), At(1, 1));
    EXPECT_TRUE(none.error);
    EXPECT_EQ(none.errorMessage, "grid has no walkable node");
}

TEST(PathFinder, StartOnAnObstacleStepsOffToTheNearestWalkableNode) {
    const GridGraph grid = TextGrid({
        ".....",
        ".....",
        "..##.",
        ".....",
    });
    PathFinder finder;
    // This point is in the blocked node (3, 1). The centre of (4, 1) is about 0.6 away and that of
    // (3, 2) about 1.0, so the path steps right, not up.
    const Vec3 from{3.9f, 1.6f, 0};  // on the right end of the block, near (4, 1)
    const Path path = finder.FindPath(grid, from, At(0, 3));
    ASSERT_FALSE(path.error) << path.errorMessage;
    ASSERT_GE(path.points.size(), 2u);
    // The real position stays the first point even though it is on an obstacle; the walkable node
    // comes second.
    EXPECT_EQ(path.points[0], from);
    EXPECT_EQ(grid.CellAt(path.points[1].xy()), (GridCell{4, 1}));
    EXPECT_EQ(grid.CellAt(path.points.back().xy()), (GridCell{0, 3}));
}

TEST(PathFinder, GoalInTheStartNodeGivesTheStartAlone) {
    const GridGraph grid = TextGrid({"...", "..."});
    PathFinder finder;
    // Both points lie in node (1, 0). The result is a success with one point, and the goal's exact
    // position is not added.
    const Path path = finder.FindPath(grid, {1.2f, 0.3f, 0}, {1.8f, 0.9f, 0});
    ASSERT_FALSE(path.error);
    EXPECT_EQ(path.points, std::vector<Vec3>{Vec3(1.2f, 0.3f, 0)});
}

TEST(PathFinder, RescanAfterAnObstacleMovesChangesThePath) {
    // Centred on (5, 2.5), the 10 x 5 grid has its lowest corner at the origin, which At relies
    // on.
    GridGraph grid({{5, 2.5f}, 10, 5, 1.0f});
    // One box-shaped obstacle; the test plays the physics query.
    Vec2 boxMin, boxMax;
    // The box is captured by reference, so changing boxMin and boxMax and calling scan again moves
    // the obstacle.
    auto scan = [&] {
        grid.Scan([&](Vec2 c, Vec2 half) {
            // Strict comparisons mean that touching edges do not block: a box from x = 4 to 6
            // blocks columns 4 and 5, and one starting at y = 1 leaves row 0 open.
            return c.x + half.x > boxMin.x && c.x - half.x < boxMax.x && c.y + half.y > boxMin.y &&
                   c.y - half.y < boxMax.y;
        });
    };
    PathFinder finder;  // the same finder throughout: what it caches must follow the grid
    auto pathCells = [&] { return CellsOf(grid, finder.FindPath(grid, At(0, 2), At(9, 2))); };

    boxMin = {10, 0}, boxMax = {10, 0};  // off the grid: straight across
    scan();
    const std::vector<GridCell> open = pathCells();
    // Ten nodes are columns 0 to 9 in a straight line, both ends included.
    EXPECT_EQ(open.size(), 10u);

    boxMin = {4, 1}, boxMax = {6, 5};  // a wall down from the top, open below y = 1
    scan();
    const std::vector<GridCell> around = pathCells();
    EXPECT_NE(around, open);
    for (const GridCell c : around) EXPECT_TRUE(grid.IsWalkable(c));
    // The way round also takes ten nodes, because diagonal steps make up the height; the middle
    // one is in column 5, beneath the wall.
    EXPECT_EQ(around[around.size() / 2].y, 0) << "should pass under the wall";

    boxMin = {4, 0}, boxMax = {6, 5};  // now it splits the room
    scan();
    // The goal node itself is walkable but cut off, so this is an error rather than a path to the
    // nearest node.
    EXPECT_TRUE(finder.FindPath(grid, At(0, 2), At(9, 2)).error);

    boxMin = {4, 0}, boxMax = {6, 4};  // moved down: the way is over the top
    scan();
    const Path over = finder.FindPath(grid, At(0, 2), At(9, 2));
    ASSERT_FALSE(over.error) << over.errorMessage;
    EXPECT_EQ(grid.CellAt(over.points[over.points.size() / 2].xy()).y, 4);
}

TEST(PathFinder, RandomGridsGiveShortestValidPaths) {
    // The fixed seed gives the same grids on each run, so a failure can be repeated from the round
    // and nodes in its trace.
    std::mt19937 rng(7);
    PathFinder finder;  // reused across grids of different sizes
    const int blockedPercent[] = {0, 10, 25, 40};
    for (int round = 0; round < 80; ++round) {
        // Widths run from 5 to 30 and heights from 3 to 15.
        const int w = 5 + int(rng() % 26), h = 3 + int(rng() % 13);
        GridGraph grid({{0, 0}, w, h, 0.5f});
        // The percentage sets the number of bars, not of blocked nodes: a 10 x 10 grid at 25 gets
        // 25 bars of one to four nodes, which may overlap. A bar may also run past the edge, so
        // SetWalkable has to put up with nodes off the grid.
        for (int i = 0; i < w * h * blockedPercent[round % 4] / 100; ++i) {
            // Single nodes and short bars, so there are corners and corridors.
            const GridCell c{int(rng() % w), int(rng() % h)};
            const int length = 1 + int(rng() % 4);
            const bool across = rng() % 2;
            for (int k = 0; k < length; ++k)
                grid.SetWalkable({c.x + (across ? k : 0), c.y + (across ? 0 : k)}, false);
        }
        for (int pair = 0; pair < 6; ++pair) {
            const GridCell a{int(rng() % w), int(rng() % h)}, b{int(rng() % w), int(rng() % h)};
            // Blocked ends are skipped because the finder would move them to other nodes, while
            // the reference cost is defined between walkable nodes.
            if (!grid.IsWalkable(a) || !grid.IsWalkable(b)) continue;
            SCOPED_TRACE(testing::Message() << "round " << round << " from (" << a.x << ", " << a.y
                                            << ") to (" << b.x << ", " << b.y << ")");
            const Path path = finder.FindPath(grid, Vec3(grid.CellCentre(a)), Vec3(grid.CellCentre(b)));
            const int64_t best = pathtest::ReferenceCost(grid, a, b);
            // The reference gives -1 when there is no path, so the finder must fail in just those
            // cases.
            ASSERT_EQ(path.error, best < 0) << path.errorMessage;
            if (!path.error) {
                EXPECT_EQ(grid.CellAt(path.points.back().xy()), b);
                EXPECT_EQ(CheckedCost(grid, path), best);
            }
        }
    }
}

}  // namespace
