// Pathfinding speed: our A* (through the request queue, as the game calls it)
// against a plain Dijkstra with the same moves, on the same room-sized grid and
// the same 1,000 requests. Prints name=value lines.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/GridRegions.h"
#include "engine/pathfinding/PathFinder.h"
#include "engine/pathfinding/PathRequests.h"

namespace {

using eng::GridCell;
using eng::GridGraph;

constexpr int kWidth = 400, kHeight = 80, kRequests = 1000, kRepeats = 3;

// Walls hanging from the ceiling or standing on the floor, shelves and boxes:
// about a sixth of the room blocked, nearly all of the rest one connected space.
GridGraph MakeRoom(std::mt19937& rng) {
    GridGraph grid({{0, 0}, kWidth, kHeight, 0.25f});
    auto block = [&](int x0, int y0, int x1, int y1) {
        for (int y = std::max(0, y0); y <= std::min(kHeight - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(kWidth - 1, x1); ++x) grid.SetWalkable({x, y}, false);
    };
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < 24; ++i) {
        const int x = pick(0, kWidth - 1), length = pick(kHeight / 4, kHeight / 2);
        if (i % 2)
            block(x, kHeight - length, x + 1, kHeight - 1);
        else
            block(x, 0, x + 1, length - 1);
    }
    for (int i = 0; i < 12; ++i) {
        const int y = pick(10, kHeight - 11), x = pick(0, kWidth - 1);
        block(x, y, x + pick(8, 24), y);
    }
    for (int i = 0; i < 160; ++i) {
        const int x = pick(0, kWidth - 1), y = pick(0, kHeight - 1);
        block(x, y, x + pick(1, 8), y + pick(1, 6));
    }
    return grid;
}

// Uniform-cost search, stopping when the goal is settled; same steps and costs.
class Dijkstra {
public:
    explicit Dijkstra(const GridGraph& grid)
        : grid_(grid),
          cost_(size_t(grid.CellCount())),
          parent_(size_t(grid.CellCount())),
          mark_(size_t(grid.CellCount()), 0) {}

    // Returns the path's cost, or -1; fills `points` with node centres, start first.
    int64_t Find(GridCell from, GridCell to, std::vector<eng::Vec3>& points) {
        ++search_;
        const uint32_t seen = search_ * 2, closed = seen + 1;
        const int start = grid_.IndexOf(from), goal = grid_.IndexOf(to), w = grid_.Width(),
                  h = grid_.Height();
        open_.clear();
        auto relax = [&](int n, int64_t c, int p) {
            if (mark_[n] == closed || (mark_[n] == seen && cost_[n] <= c)) return;
            cost_[n] = c;
            parent_[n] = p;
            mark_[n] = seen;
            open_.push_back({c, n});
            std::push_heap(open_.begin(), open_.end(), std::greater<>());
        };
        relax(start, 0, -1);
        bool found = false;
        while (!open_.empty()) {
            std::pop_heap(open_.begin(), open_.end(), std::greater<>());
            const auto [c, i] = open_.back();
            open_.pop_back();
            if (mark_[i] == closed || c != cost_[i]) continue;
            mark_[i] = closed;
            if (i == goal) {
                found = true;
                break;
            }
            const int x = i % w, y = i / w;
            const bool l = x > 0 && grid_.IsWalkable(i - 1), r = x < w - 1 && grid_.IsWalkable(i + 1);
            const bool d = y > 0 && grid_.IsWalkable(i - w), u = y < h - 1 && grid_.IsWalkable(i + w);
            constexpr int64_t s = eng::PathFinder::kStraightCost, g = eng::PathFinder::kDiagonalCost;
            if (l) relax(i - 1, c + s, i);
            if (r) relax(i + 1, c + s, i);
            if (d) relax(i - w, c + s, i);
            if (u) relax(i + w, c + s, i);
            if (l && d && grid_.IsWalkable(i - w - 1)) relax(i - w - 1, c + g, i);
            if (r && d && grid_.IsWalkable(i - w + 1)) relax(i - w + 1, c + g, i);
            if (l && u && grid_.IsWalkable(i + w - 1)) relax(i + w - 1, c + g, i);
            if (r && u && grid_.IsWalkable(i + w + 1)) relax(i + w + 1, c + g, i);
        }
        points.clear();
        if (!found) return -1;
        for (int i = goal; i != -1; i = parent_[i]) points.emplace_back(grid_.CellCentre(grid_.CellOf(i)));
        std::reverse(points.begin(), points.end());
        return cost_[goal];
    }

private:
    const GridGraph& grid_;
    std::vector<int64_t> cost_;
    std::vector<int32_t> parent_;
    std::vector<uint32_t> mark_;
    std::vector<std::pair<int64_t, int>> open_;
    uint32_t search_ = 0;
};

int64_t CostOf(const GridGraph& grid, const std::vector<eng::Vec3>& points) {
    int64_t cost = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const GridCell a = grid.CellAt(points[i - 1].xy()), b = grid.CellAt(points[i].xy());
        cost += (a.x != b.x && a.y != b.y) ? eng::PathFinder::kDiagonalCost : eng::PathFinder::kStraightCost;
    }
    return cost;
}

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    std::mt19937 rng(20240601);
    const GridGraph grid = MakeRoom(rng);
    int blocked = 0;
    for (int i = 0; i < grid.CellCount(); ++i) blocked += grid.IsWalkable(i) ? 0 : 1;
    eng::GridRegions regions;
    regions.Refresh(grid);
    std::vector<int> regionSize(size_t(grid.CellCount()), 0);
    for (int i = 0; i < grid.CellCount(); ++i)
        if (grid.IsWalkable(i)) ++regionSize[size_t(regions.RegionOf(i))];
    const int largestRegion = *std::max_element(regionSize.begin(), regionSize.end());

    // Requests between walkable nodes that are connected, so both searches do
    // real work (ours answers a cut-off goal at once, which would flatter it).
    Dijkstra dijkstra(grid);
    std::vector<eng::Vec3> scratch;
    std::vector<std::pair<GridCell, GridCell>> pairs;
    std::uniform_int_distribution<int> cellPick(0, grid.CellCount() - 1);
    while (int(pairs.size()) < kRequests) {
        const int a = cellPick(rng), b = cellPick(rng);
        if (!grid.IsWalkable(a) || !grid.IsWalkable(b)) continue;
        if (dijkstra.Find(grid.CellOf(a), grid.CellOf(b), scratch) >= 0)
            pairs.emplace_back(grid.CellOf(a), grid.CellOf(b));
    }

    std::vector<int64_t> ourCost(kRequests), theirCost(kRequests);
    double ourMs = std::numeric_limits<double>::max(), theirMs = ourMs;
    eng::PathRequests requests(grid);
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRequests; ++i) {
            const auto [a, b] = pairs[size_t(i)];
            requests.Request(
                eng::Vec3(grid.CellCentre(a)), eng::Vec3(grid.CellCentre(b)),
                [&, i](eng::Path path) { ourCost[size_t(i)] = path.error ? -1 : CostOf(grid, path.points); });
        }
        requests.Process();
        ourMs = std::min(ourMs, MsSince(start));

        start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRequests; ++i) {
            std::vector<eng::Vec3> points;  // each answer owns its points, as ours do
            theirCost[size_t(i)] = dijkstra.Find(pairs[size_t(i)].first, pairs[size_t(i)].second, points);
        }
        theirMs = std::min(theirMs, MsSince(start));
    }

    int mismatches = 0;
    for (int i = 0; i < kRequests; ++i) mismatches += ourCost[size_t(i)] != theirCost[size_t(i)] ? 1 : 0;

    std::printf("grid_nodes=%d\n", grid.CellCount());
    std::printf("blocked_share=%.3f\n", double(blocked) / grid.CellCount());
    std::printf("largest_region_share=%.3f\n", double(largestRegion) / (grid.CellCount() - blocked));
    std::printf("requests=%d\n", kRequests);
    std::printf("astar_ms_per_request=%.4f\n", ourMs / kRequests);
    std::printf("dijkstra_ms_per_request=%.4f\n", theirMs / kRequests);
    std::printf("vs_dijkstra_ratio=%.3f\n", ourMs / theirMs);
    std::printf("path_cost_mismatches=%d\n", mismatches);
    return mismatches == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
