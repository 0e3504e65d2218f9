/*
 * Runs from a node in one direction until a step is blocked or a node worth queueing turns up.
 */
#include "engine/pathfinding/JumpScanner.h"

namespace eng {

std::optional<GridCell> JumpScanner::JumpStraight(GridCell c, GridStep d) const {
    // For d = (1, 0) these are (0, -1) and (0, 1), the two sides of the run.
    const GridStep left{d.dx ? 0 : -1, d.dy ? 0 : -1}, right{-left.dx, -left.dy};
    while (CanStep(c, d)) {
        c = {c.x + d.dx, c.y + d.dy};
        if (c == goal_ || IsForced(c, d, left) || IsForced(c, d, right)) return c;
    }
    return std::nullopt;
}

std::optional<GridCell> JumpScanner::Jump(GridCell c, GridStep d) const {
    if (!(d.dx && d.dy)) return JumpStraight(c, d);
    while (CanStep(c, d)) {
        c = {c.x + d.dx, c.y + d.dy};
        if (c == goal_ || JumpStraight(c, {d.dx, 0}) || JumpStraight(c, {0, d.dy})) return c;
    }
    return std::nullopt;
}

}  // namespace eng
