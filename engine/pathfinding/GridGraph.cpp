/*
 * Stores one walkable byte per node and converts between world positions, cells and row-by-row
 * indices. SetShape validates a shape, then makes all nodes walkable; Scan resets an area and
 * blocks the nodes that obstacles hit. Both end in Touch, which takes a new revision so that data
 * derived from the grid can be seen to be stale. CellAt may return a cell off the grid, so callers
 * clip or check it before indexing. NearestCell starts from that cell and searches outwards.
 */
#include "engine/pathfinding/GridGraph.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace eng {
namespace {

// One counter serves all grids, so two grids never share a revision. The first value is 1, which
// leaves 0 free to mean "no grid seen yet".
uint64_t NextRevision() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

void Validate(const GridShape& shape) {
    if (shape.width < 1 || shape.height < 1)
        throw std::invalid_argument("grid needs at least one node, got " + std::to_string(shape.width) +
                                    " x " + std::to_string(shape.height));
    // The negated comparison also rejects NaN, which would pass a plain <= 0 test.
    if (!(shape.nodeSize > 0) || !std::isfinite(shape.nodeSize))
        throw std::invalid_argument("grid node size must be a positive number, got " +
                                    std::to_string(shape.nodeSize));
    if (!std::isfinite(shape.centre.x) || !std::isfinite(shape.centre.y))
        throw std::invalid_argument("grid centre must be a finite position");
    // Widened before multiplying, since 100000 x 100000 would overflow an int. Shapes that pass
    // have a CellCount that fits one.
    if (static_cast<int64_t>(shape.width) * shape.height > GridGraph::kMaxCells)
        throw std::invalid_argument("grid of " + std::to_string(shape.width) + " x " +
                                    std::to_string(shape.height) + " nodes is larger than " +
                                    std::to_string(GridGraph::kMaxCells));
}

// Points farther out than this many nodes are pinned to it, so the cast to int
// stays defined; nothing that far away can be nearer to one node than another.
constexpr double kFarNodes = 1 << 28;

// Rectangles that do not overlap give the all-zero one, so loops over the result do nothing.
CellRect Intersect(CellRect a, CellRect b) {
    CellRect r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    return r.Empty() ? CellRect{} : r;
}

int AxisCell(double local, double nodeSize, int count) {
    double node = std::floor(local / nodeSize);
    // With 4 nodes of 0.5, local 2.0 floors to 4 and becomes 3, while 2.1 also floors to 4 but
    // stays outside.
    if (node == count && local <= count * nodeSize) node = count - 1;  // the far edge is inside
    return static_cast<int>(std::clamp(node, -kFarNodes, kFarNodes));
}

}  // namespace

GridGraph::GridGraph(const GridShape& shape) {
    SetShape(shape);
}

void GridGraph::SetShape(const GridShape& shape) {
    Validate(shape);
    shape_ = shape;
    walkable_.assign(static_cast<size_t>(CellCount()), 1);
    Touch();
}

void GridGraph::Scan(const ObstacleTest& obstructed) {
    // Treats the test as a single obstacle that reaches the whole grid, so its index is ignored.
    Scan(Cells(), 1, [this](int) { return Cells(); }, [&obstructed](int, Vec2 c, Vec2 h) { return obstructed(c, h); });
}

// The area is cleared first and obstacles only ever block, so the caller must offer every obstacle
// that reaches the area, not just those that changed.
void GridGraph::Scan(CellRect area, int count, const ObstacleReach& reach, const ObstacleHit& hit) {
    area = Intersect(area, Cells());
    for (int y = area.y0; y < area.y1; ++y)
        std::fill_n(walkable_.begin() + IndexOf({area.x0, y}), area.x1 - area.x0, uint8_t{1});
    const float half = shape_.nodeSize * 0.5f;
    for (int i = 0; i < count; ++i) {
        const CellRect cells = Intersect(reach(i), area);
        for (int y = cells.y0; y < cells.y1; ++y)
            for (int x = cells.x0; x < cells.x1; ++x) {
                uint8_t& flag = walkable_[IndexOf({x, y})];
                // A node already blocked skips the hit test, as one obstacle is enough.
                if (flag && hit(i, CellCentre({x, y}), Vec2{half, half})) flag = 0;
            }
    }
    Touch();
}

CellRect GridGraph::CellsMeeting(Vec2 lo, Vec2 hi) const {
    // Written as negations so that NaN corners give an empty rectangle, as inverted boxes do.
    if (!(lo.x <= hi.x) || !(lo.y <= hi.y)) return {};
    const GridCell a = CellAt(lo), b = CellAt(hi);
    // The + 1 turns the last cell into an exclusive end: cells 2 to 4 become x0 = 2, x1 = 5.
    return Intersect({a.x, a.y, b.x + 1, b.y + 1}, Cells());
}

Vec2 GridGraph::Origin() const {
    return {shape_.centre.x - shape_.width * shape_.nodeSize * 0.5f,
            shape_.centre.y - shape_.height * shape_.nodeSize * 0.5f};
}

GridCell GridGraph::CellAt(Vec2 world) const {
    // (-1, -1) fails Contains, so a non-finite point counts as outside.
    if (!std::isfinite(world.x) || !std::isfinite(world.y)) return {-1, -1};
    const Vec2 origin = Origin();
    return {AxisCell(double(world.x) - origin.x, shape_.nodeSize, shape_.width),
            AxisCell(double(world.y) - origin.y, shape_.nodeSize, shape_.height)};
}

bool GridGraph::Contains(Vec2 world) const {
    return Contains(CellAt(world));
}

Vec2 GridGraph::CellCentre(GridCell cell) const {
    const Vec2 origin = Origin();
    return {origin.x + (cell.x + 0.5f) * shape_.nodeSize, origin.y + (cell.y + 0.5f) * shape_.nodeSize};
}

void GridGraph::SetWalkable(GridCell cell, bool walkable) {
    if (!Contains(cell)) return;
    uint8_t& flag = walkable_[IndexOf(cell)];
    // Writing the value already there keeps the revision, so derived data stays valid.
    if (flag == (walkable ? 1 : 0)) return;
    flag = walkable ? 1 : 0;
    Touch();
}

void GridGraph::Touch() {
    revision_ = NextRevision();
}

// Walks square rings of nodes outwards from the node under `world`. Every node
// on ring r is at least (r - 0.5) nodes from the point, so once that bound
// passes the best distance found, no later ring can do better.
std::optional<GridCell> GridGraph::NearestCell(Vec2 world,
                                               const std::function<bool(int index)>& accept) const {
    if (!std::isfinite(world.x) || !std::isfinite(world.y)) return std::nullopt;
    const GridCell g = CellAt(world);
    const int64_t w = shape_.width, h = shape_.height;
    // The first ring that can touch the grid.
    const int64_t firstRing =
        std::max<int64_t>({0, -int64_t(g.x), g.x - (w - 1), -int64_t(g.y), g.y - (h - 1)});

    std::optional<GridCell> best;
    double bestDistSq = std::numeric_limits<double>::infinity();
    auto consider = [&](int64_t x, int64_t y) {
        const GridCell cell{int(x), int(y)};
        if (!accept(IndexOf(cell))) return;
        const Vec2 c = CellCentre(cell);
        const double dx = double(c.x) - world.x, dy = double(c.y) - world.y;
        const double distSq = dx * dx + dy * dy;
        // Strictly less, so among equally near nodes the first one visited wins.
        if (distSq < bestDistSq) {
            bestDistSq = distSq;
            best = cell;
        }
    };

    for (int64_t r = firstRing;; ++r) {
        // For r = 3 and nodes of 0.5 the bound is 1.25: a best node at 1.25 or nearer ends the
        // search.
        const double bound = std::max(0.0, (double(r) - 0.5) * shape_.nodeSize);
        if (best && bound * bound >= bestDistSq) break;
        // Rings before r already covered the whole grid.
        if (r > firstRing && g.x - r + 1 <= 0 && g.x + r - 1 >= w - 1 && g.y - r + 1 <= 0 &&
            g.y + r - 1 >= h - 1)
            break;
        // Ring 0 is a single node; the row and column loops would visit it twice. It is reached
        // only when the point's cell is on the grid, so no clipping is needed.
        if (r == 0) {
            consider(g.x, g.y);
            continue;
        }
        const int64_t x0 = std::max<int64_t>(0, g.x - r), x1 = std::min<int64_t>(w - 1, g.x + r);
        for (int64_t y : {int64_t(g.y) - r, int64_t(g.y) + r})
            if (y >= 0 && y < h)
                for (int64_t x = x0; x <= x1; ++x) consider(x, y);
        // The columns leave out the corners, which the rows covered. Ring 2 around (5, 5) takes
        // rows 3 and 7 over x 3 to 7, then columns 3 and 7 over y 4 to 6.
        const int64_t y0 = std::max<int64_t>(0, g.y - r + 1), y1 = std::min<int64_t>(h - 1, g.y + r - 1);
        for (int64_t x : {int64_t(g.x) - r, int64_t(g.x) + r})
            if (x >= 0 && x < w)
                for (int64_t y = y0; y <= y1; ++y) consider(x, y);
    }
    return best;
}

}  // namespace eng
