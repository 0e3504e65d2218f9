#pragma once
// Shortest paths over a GridGraph by A*: eight neighbours, octile distance, no
// diagonal step past a blocked corner; the open list is a binary heap of jump
// points (see Search). One finder serves many searches; its scratch arrays are
// sized to the largest grid seen and reused, so a search allocates only its result.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/GridRegions.h"
#include "engine/pathfinding/Path.h"

namespace eng {

class PathFinder {
public:
    // GridStep costs in fixed point (straight 1, diagonal about sqrt 2): integer sums
    // make equal-cost paths compare exactly, which keeps results deterministic.
    static constexpr int64_t kStraightCost = 10000;
    static constexpr int64_t kDiagonalCost = 14142;

    // A goal on a blocked node or outside the grid is moved to the node nearest
    // to it among those the start can reach. Errors: the start is outside the
    // grid, the grid has no walkable node, or the goal's node is walkable but
    // cut off from the start.
    Path FindPath(const GridGraph& grid, Vec3 from, Vec3 to);

private:
    struct OpenNode {
        int64_t f;
        int64_t h;
        int32_t index;
    };
    // True when the goal was reached; then trail_ holds the nodes from goal back to start.
    bool Search(const GridGraph& grid, int start, int goal);
    void Trace(const GridGraph& grid, int goal);
    void PrepareScratch(int cellCount);
    static Path Failure(std::string message);

    GridRegions regions_;
    std::vector<int64_t> cost_;    // best known cost from the start
    std::vector<int32_t> parent_;  // jump point we came from
    std::vector<uint32_t> mark_;   // 2*search: seen in this search, 2*search+1: closed
    std::vector<OpenNode> open_;   // binary heap, stale entries skipped when popped
    std::vector<int32_t> trail_;   // node indices of the result, goal first
    uint32_t search_ = 0;
};

}  // namespace eng
