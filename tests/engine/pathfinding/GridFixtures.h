#pragma once
// Small grids drawn as text, and an independent check of a path's steps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/Path.h"
#include "engine/pathfinding/PathFinder.h"

namespace eng {
inline void PrintTo(const GridCell& c, std::ostream* os) {
    *os << "(" << c.x << ", " << c.y << ")";
}
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace eng

namespace pathtest {

// Rows top first; '#' is blocked. Node size 1 with the lowest corner at the
// origin, so node (x, y) has its centre at (x + 0.5, y + 0.5).
inline eng::GridGraph TextGrid(const std::vector<std::string>& rows) {
    const int height = int(rows.size()), width = int(rows[0].size());
    eng::GridGraph grid({{width * 0.5f, height * 0.5f}, width, height, 1.0f});
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) grid.SetWalkable({x, height - 1 - row}, rows[row][x] != '#');
    return grid;
}

inline eng::Vec3 At(int x, int y) {
    return {x + 0.5f, y + 0.5f, 0};
}

inline std::vector<eng::GridCell> CellsOf(const eng::GridGraph& grid, const eng::Path& path) {
    std::vector<eng::GridCell> cells;
    for (const eng::Vec3& p : path.points) cells.push_back(grid.CellAt(p.xy()));
    return cells;
}

// Checks every step joins neighbours over walkable nodes without cutting a
// blocked corner, and returns the path's cost in the finder's units.
inline int64_t CheckedCost(const eng::GridGraph& grid, const eng::Path& path) {
    const std::vector<eng::GridCell> cells = CellsOf(grid, path);
    int64_t cost = 0;
    for (size_t i = 1; i < cells.size(); ++i) {
        const eng::GridCell a = cells[i - 1], b = cells[i];
        const int dx = b.x - a.x, dy = b.y - a.y;
        EXPECT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy))
            << "step " << i << " is not to a neighbour";
        EXPECT_TRUE(grid.IsWalkable(b)) << "step " << i << " enters a blocked node";
        if (dx && dy) {
            EXPECT_TRUE(grid.IsWalkable({a.x + dx, a.y}) && grid.IsWalkable({a.x, a.y + dy}))
                << "step " << i << " cuts a corner";
            cost += eng::PathFinder::kDiagonalCost;
        } else {
            cost += eng::PathFinder::kStraightCost;
        }
    }
    return cost;
}

// The cheapest cost between two walkable nodes by plain relaxation until
// nothing changes (slow, obviously right), or -1 when there is no path.
inline int64_t ReferenceCost(const eng::GridGraph& grid, eng::GridCell from, eng::GridCell to) {
    constexpr int64_t kNone = std::numeric_limits<int64_t>::max();
    std::vector<int64_t> best(size_t(grid.CellCount()), kNone);
    best[grid.IndexOf(from)] = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (int y = 0; y < grid.Height(); ++y)
            for (int x = 0; x < grid.Width(); ++x) {
                const int64_t here = best[grid.IndexOf({x, y})];
                if (here == kNone) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const eng::GridCell n{x + dx, y + dy};
                        if ((!dx && !dy) || !grid.IsWalkable(n)) continue;
                        if (dx && dy && !(grid.IsWalkable({x + dx, y}) && grid.IsWalkable({x, y + dy})))
                            continue;
                        const int64_t c = here + (dx && dy ? eng::PathFinder::kDiagonalCost
                                                           : eng::PathFinder::kStraightCost);
                        if (c < best[grid.IndexOf(n)]) {
                            best[grid.IndexOf(n)] = c;
                            changed = true;
                        }
                    }
            }
    }
    const int64_t cost = best[grid.IndexOf(to)];
    return cost == kNone ? -1 : cost;
}

}  // namespace pathtest
