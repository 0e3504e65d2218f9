#include "engine/pathfinding/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/pathfinding/JumpScanner.h"

namespace eng {
namespace {

int64_t Octile(GridCell a, GridCell b) {
    const int64_t dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
    const int64_t diagonal = std::min(dx, dy);
    return diagonal * PathFinder::kDiagonalCost + (dx + dy - 2 * diagonal) * PathFinder::kStraightCost;
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Heap order: lowest f first; on equal f the node nearer the goal, which walks
// straight along one of the many equally short routes instead of widening
// over all of them.
constexpr auto kHeapOrder = [](const auto& a, const auto& b) { return a.f != b.f ? a.f > b.f : a.h > b.h; };

}  // namespace

Path PathFinder::Failure(std::string message) {
    Path path;
    path.error = true;
    path.errorMessage = std::move(message);
    return path;
}

Path PathFinder::FindPath(const GridGraph& grid, Vec3 from, Vec3 to) {
    if (!IsFinite(from) || !grid.Contains(from.xy())) return Failure("start is outside the grid");
    if (!IsFinite(to)) return Failure("goal is not a finite position");
    regions_.Refresh(grid);

    // A walker may stand on the edge of an obstacle (set down or pushed there);
    // it starts from the nearest walkable node rather than being stuck.
    GridCell start = grid.CellAt(from.xy());
    const bool movedOffObstacle = !grid.IsWalkable(start);
    if (movedOffObstacle) {
        const auto nearest = grid.NearestCell(from.xy(), [&grid](int i) { return grid.IsWalkable(i); });
        if (!nearest) return Failure("grid has no walkable node");
        start = *nearest;
    }
    const int32_t region = regions_.RegionOf(grid.IndexOf(start));

    GridCell goal = grid.CellAt(to.xy());
    if (grid.IsWalkable(goal)) {
        if (regions_.RegionOf(grid.IndexOf(goal)) != region)
            return Failure("goal cannot be reached from the start");
    } else {
        // Never empty: it holds the start.
        goal = *grid.NearestCell(to.xy(), [this, region](int i) { return regions_.RegionOf(i) == region; });
    }

    // The regions say a path exists; a miss here would be a fault in the
    // search, reported rather than followed through stale parents.
    if (!Search(grid, grid.IndexOf(start), grid.IndexOf(goal)))
        return Failure("search missed a reachable goal");

    Path path;
    path.points.reserve(trail_.size() + 1);
    path.points.push_back(from);
    // trail_ runs goal to start; the start node itself is where the walker stands.
    const size_t skipStart = movedOffObstacle ? 0 : 1;
    for (size_t i = trail_.size() - skipStart; i-- > 0;) {
        const Vec2 centre = grid.CellCentre(grid.CellOf(trail_[i]));
        path.points.emplace_back(centre, from.z);
    }
    return path;
}

void PathFinder::PrepareScratch(int cellCount) {
    if (cost_.size() < size_t(cellCount)) {
        cost_.resize(size_t(cellCount));
        parent_.resize(size_t(cellCount));
        mark_.resize(size_t(cellCount), 0);
    }
    // Two marks per search; on wrap-around old marks could look current.
    if (search_ >= UINT32_MAX / 2 - 1) {
        std::fill(mark_.begin(), mark_.end(), 0);
        search_ = 0;
    }
    ++search_;
    open_.clear();
    trail_.clear();
}

// A* over jump points: from an expanded node the search runs straight or
// diagonally until it meets the goal or a node where an obstacle makes a turn
// worth considering, and queues only that node. The nodes in between would be
// reached at no lower cost another way, so the result is the same shortest
// path as expanding every neighbour, with far fewer heap operations on open
// floors. (Queueing all eight neighbours took half the time of a plain
// uniform-cost search on a room with walls, because of the heap traffic;
// jumping takes about a fifteenth.)
bool PathFinder::Search(const GridGraph& grid, int start, int goal) {
    PrepareScratch(grid.CellCount());
    const uint32_t seen = search_ * 2, closed = seen + 1;
    const JumpScanner scan(grid, grid.CellOf(goal));

    auto relax = [&](GridCell cell, int64_t cost, int from) {
        const int index = grid.IndexOf(cell);
        if (mark_[index] == closed) return;
        if (mark_[index] == seen && cost_[index] <= cost) return;
        cost_[index] = cost;
        parent_[index] = from;
        mark_[index] = seen;
        const int64_t h = Octile(cell, scan.Goal());
        open_.push_back({cost + h, h, index});
        std::push_heap(open_.begin(), open_.end(), kHeapOrder);
    };

    relax(grid.CellOf(start), 0, -1);
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), kHeapOrder);
        const int i = open_.back().index;
        open_.pop_back();
        // With a consistent heuristic a node's first pop carries its best cost;
        // later entries for it are stale.
        if (mark_[i] == closed) continue;
        mark_[i] = closed;
        if (i == goal) {
            Trace(grid, goal);
            return true;
        }

        const GridCell here = grid.CellOf(i);
        const int64_t g = cost_[i];
        scan.ForEachDirection(here, parent_[i] < 0 ? std::optional<GridCell>() : grid.CellOf(parent_[i]),
                              [&](GridStep d) {
                                  if (const auto next = scan.Jump(here, d))
                                      relax(*next, g + Octile(here, *next), i);
                              });
    }
    return false;
}

// Parents are jump points; fills in the straight or diagonal runs between them.
void PathFinder::Trace(const GridGraph& grid, int goal) {
    for (int i = goal; i != -1; i = parent_[i]) {
        if (parent_[i] < 0) {
            trail_.push_back(i);
            break;
        }
        const GridCell to = grid.CellOf(i), from = grid.CellOf(parent_[i]);
        const GridStep back = GridStep::Toward(to, from);
        for (GridCell c = to; !(c == from); c = {c.x + back.dx, c.y + back.dy})
            trail_.push_back(grid.IndexOf(c));
    }
}

}  // namespace eng
