#pragma once
// The walkable grid of a room: square nodes over a world-space rectangle in the
// x/y plane, each walkable or blocked. It knows nothing of physics: Scan asks a
// caller-supplied test whether each node's rectangle is obstructed.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// Where the grid lies: width x height nodes of nodeSize world units, centred on centre.
struct GridShape {
    Vec2 centre;
    int width = 1;       // nodes along x
    int height = 1;      // nodes along y
    float nodeSize = 1;  // world units per node side
};

// A node's column and row; (0, 0) is the node at the rectangle's lowest x and y.
struct GridCell {
    int x = 0, y = 0;
    bool operator==(const GridCell&) const = default;
};

// A rectangle of nodes: columns x0 to x1 - 1, rows y0 to y1 - 1.
struct CellRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    bool operator==(const CellRect&) const = default;
};

class GridGraph {
public:
    // True when the world rectangle (centre, half extents) of a node is obstructed.
    using ObstacleTest = std::function<bool(Vec2 centre, Vec2 halfExtents)>;
    // The nodes obstacle i can obstruct at most, and whether it obstructs a node's rectangle.
    using ObstacleReach = std::function<CellRect(int obstacle)>;
    using ObstacleHit = std::function<bool(int obstacle, Vec2 centre, Vec2 halfExtents)>;

    // Throws std::invalid_argument for a shape with no nodes, a node size that is
    // not a positive finite number, or more nodes than kMaxCells.
    explicit GridGraph(const GridShape& shape);

    // Moves or resizes the grid (the room widened). Every node is walkable until
    // the next Scan. On an invalid shape throws and keeps the old shape and flags.
    void SetShape(const GridShape& shape);
    // Marks every node blocked where `obstructed` says so, walkable elsewhere.
    void Scan(const ObstacleTest& obstructed);
    // Rescans the nodes in `area` alone: each is blocked when one of `count`
    // obstacles reaching it obstructs it, walkable otherwise. Testing each
    // obstacle only over its reach keeps a scan's cost to the cells it covers.
    void Scan(CellRect area, int count, const ObstacleReach& reach, const ObstacleHit& hit);

    int Width() const { return shape_.width; }
    int Height() const { return shape_.height; }
    int CellCount() const { return shape_.width * shape_.height; }
    CellRect Cells() const { return {0, 0, shape_.width, shape_.height}; }
    // The nodes whose squares meet the world box lo..hi, within the grid (one
    // touched only along an edge may be left out).
    CellRect CellsMeeting(Vec2 lo, Vec2 hi) const;

    // The node whose square holds `world`; it may lie outside the grid (check
    // Contains). A point on the rectangle's far edges belongs to the last node.
    GridCell CellAt(Vec2 world) const;
    bool Contains(GridCell cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < shape_.width && cell.y < shape_.height;
    }
    bool Contains(Vec2 world) const;
    Vec2 CellCentre(GridCell cell) const;

    int IndexOf(GridCell cell) const { return cell.y * shape_.width + cell.x; }
    GridCell CellOf(int index) const { return {index % shape_.width, index / shape_.width}; }

    bool IsWalkable(GridCell cell) const { return Contains(cell) && walkable_[IndexOf(cell)] != 0; }
    bool IsWalkable(int index) const { return walkable_[index] != 0; }
    void SetWalkable(GridCell cell, bool walkable);

    // Changes whenever the shape or any flag changes; unique across all grids,
    // so data derived from a grid can tell whether it is stale.
    uint64_t Revision() const { return revision_; }

    // The node nearest to `world` (by distance to its centre) among those that
    // `accept` takes (called with node indices), or none if it takes none. Works
    // for points outside the grid too.
    std::optional<GridCell> NearestCell(Vec2 world, const std::function<bool(int index)>& accept) const;

    static constexpr int kMaxCells = 1 << 24;

private:
    Vec2 Origin() const;  // world position of the rectangle's lowest corner
    void Touch();

    GridShape shape_;
    std::vector<uint8_t> walkable_;  // one byte per node, row by row
    uint64_t revision_ = 0;
};

}  // namespace eng
