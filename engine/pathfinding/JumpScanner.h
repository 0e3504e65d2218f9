#pragma once
// The straight and diagonal runs of a jump-point search over a GridGraph, with
// the same moves as a plain search: eight neighbours, and a diagonal step only
// when both straight nodes beside it are walkable (no cutting corners).
#include <optional>

#include "engine/pathfinding/GridGraph.h"

namespace eng {

// One step: dx and dy are each -1, 0 or 1, not both 0.
struct GridStep {
    int dx = 0, dy = 0;
    // The step that heads from `from` along the straight or diagonal line to `to`.
    static GridStep Toward(GridCell from, GridCell to) { return {Sign(to.x - from.x), Sign(to.y - from.y)}; }

private:
    static int Sign(int v) { return (v > 0) - (v < 0); }
};

class JumpScanner {
public:
    JumpScanner(const GridGraph& grid, GridCell goal)
        : grid_(grid), goal_(goal), width_(grid.Width()), height_(grid.Height()) {}

    GridCell Goal() const { return goal_; }

    // The directions worth searching from `at`, reached from `parent` (none at
    // the start: all eight). Straight on, plus turns an obstacle forces.
    template <typename Visit>
    void ForEachDirection(GridCell at, std::optional<GridCell> parent, Visit visit) const {
        if (!parent) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy) visit(GridStep{dx, dy});
            return;
        }
        const GridStep d = GridStep::Toward(*parent, at);
        if (d.dx && d.dy) {
            visit(GridStep{d.dx, 0});
            visit(GridStep{0, d.dy});
            visit(d);
            return;
        }
        visit(d);
        for (int side : {-1, 1}) {
            const GridStep q{d.dx ? 0 : side, d.dy ? 0 : side};
            if (IsForced(at, d, q)) {
                visit(q);
                visit(GridStep{d.dx + q.dx, d.dy + q.dy});
            }
        }
    }

    // The first node from `from` along `d` worth queueing: the goal, or (for a
    // straight run) one with a forced turn, or (for a diagonal run) one from
    // which a straight run finds such a node. None when the run hits a wall.
    std::optional<GridCell> Jump(GridCell from, GridStep d) const;

private:
    bool Free(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && grid_.IsWalkable(y * width_ + x);
    }
    bool CanStep(GridCell c, GridStep d) const {
        return Free(c.x + d.dx, c.y + d.dy) &&
               (!(d.dx && d.dy) || (Free(c.x + d.dx, c.y) && Free(c.x, c.y + d.dy)));
    }
    // Moving straight along d into `at`: the side node at + q can only be
    // reached cheaply through `at` when the node behind it is blocked.
    bool IsForced(GridCell at, GridStep d, GridStep q) const {
        return Free(at.x + q.dx, at.y + q.dy) && !Free(at.x + q.dx - d.dx, at.y + q.dy - d.dy);
    }
    std::optional<GridCell> JumpStraight(GridCell from, GridStep d) const;

    const GridGraph& grid_;
    GridCell goal_;
    int width_, height_;
};

}  // namespace eng
