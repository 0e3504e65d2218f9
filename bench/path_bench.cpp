// Pathfinding speed: our search (through the request queue, as the game calls
// it) against a plain A* and a plain Dijkstra with the same moves, on the
// room's own grid size and on a large one, the same 1,000 requests each.
// Prints name=value lines; the large grid's figures carry no suffix.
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

constexpr int kRequests = 1000, kRepeats = 3;

// Walls hanging from the ceiling or standing on the floor, shelves and boxes:
// about a sixth of the room blocked, nearly all of the rest one connected space.
// The counts are those of a 400 x 80 grid, scaled to the grid's size.
GridGraph MakeRoom(std::mt19937& rng, int width, int height) {
    GridGraph grid({{0, 0}, width, height, 0.25f});
    const double scale = double(width) * height / (400.0 * 80.0);
    auto count = [scale](int n) { return std::max(1, int(n * scale + 0.5)); };
    auto block = [&](int x0, int y0, int x1, int y1) {
        for (int y = std::max(0, y0); y <= std::min(height - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(width - 1, x1); ++x) grid.SetWalkable({x, y}, false);
    };
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < count(24); ++i) {
        const int x = pick(0, width - 1), length = pick(height / 4, height / 2);
        if (i % 2)
            block(x, height - length, x + 1, height - 1);
        else
            block(x, 0, x + 1, length - 1);
    }
    for (int i = 0; i < count(12); ++i) {
        const int y = pick(std::min(10, height / 4), height - 1 - std::min(10, height / 4)), x = pick(0, width - 1);
        block(x, y, x + pick(8, 24), y);
    }
    for (int i = 0; i < count(160); ++i) {
        const int x = pick(0, width - 1), y = pick(0, height - 1);
        block(x, y, x + pick(1, 8), y + pick(1, 6));
    }
    return grid;
}

// Best-first search over every cell, stopping when the goal is settled; same
// steps and costs as ours. With the octile estimate it is a plain A* (no
// jumps), without it a uniform-cost (Dijkstra) search.
class PlainSearch {
public:
    PlainSearch(const GridGraph& grid, bool estimate)
        : grid_(grid),
          estimate_(estimate),
          cost_(size_t(grid.CellCount())),
          parent_(size_t(grid.CellCount())),
          mark_(size_t(grid.CellCount()), 0) {}

    // Returns the path's cost, or -1; fills `points` with node centres, start first.
    int64_t Find(GridCell from, GridCell to, std::vector<eng::Vec3>& points) {
        ++search_;
        const uint32_t seen = search_ * 2, closed = seen + 1;
        const int start = grid_.IndexOf(from), goal = grid_.IndexOf(to), w = grid_.Width(),
                  h = grid_.Height();
        constexpr int64_t s = eng::PathFinder::kStraightCost, g = eng::PathFinder::kDiagonalCost;
        auto estimate = [&](int n) -> int64_t {
            if (!estimate_) return 0;
            const int64_t dx = std::abs(n % w - to.x), dy = std::abs(n / w - to.y);
            return s * (dx + dy) + (g - 2 * s) * std::min(dx, dy);
        };
        open_.clear();
        auto relax = [&](int n, int64_t c, int p) {
            if (mark_[n] == closed || (mark_[n] == seen && cost_[n] <= c)) return;
            cost_[n] = c;
            parent_[n] = p;
            mark_[n] = seen;
            open_.push_back({c + estimate(n), n});
            std::push_heap(open_.begin(), open_.end(), std::greater<>());
        };
        relax(start, 0, -1);
        bool found = false;
        while (!open_.empty()) {
            std::pop_heap(open_.begin(), open_.end(), std::greater<>());
            const auto [f, i] = open_.back();
            open_.pop_back();
            const int64_t c = cost_[i];
            if (mark_[i] == closed || f != c + estimate(i)) continue;
            mark_[i] = closed;
            if (i == goal) {
                found = true;
                break;
            }
            const int x = i % w, y = i / w;
            const bool l = x > 0 && grid_.IsWalkable(i - 1), r = x < w - 1 && grid_.IsWalkable(i + 1);
            const bool d = y > 0 && grid_.IsWalkable(i - w), u = y < h - 1 && grid_.IsWalkable(i + w);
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
    bool estimate_;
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

struct Figures {
    int nodes = 0;
    double blockedShare = 0, largestRegionShare = 0;
    double oursMs = 0, astarMs = 0, dijkstraMs = 0;  // for all requests, best of the repeats
    int mismatches = 0;
};

// Times `find` over every request, best of the repeats, writing each path's cost.
template <class Find>
double BestMs(const Find& find, std::vector<int64_t>& costs) {
    double best = std::numeric_limits<double>::max();
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        const auto start = std::chrono::steady_clock::now();
        find(costs);
        best = std::min(best, MsSince(start));
    }
    return best;
}

Figures Measure(int width, int height) {
    std::mt19937 rng(20240601);
    const GridGraph grid = MakeRoom(rng, width, height);
    Figures f;
    f.nodes = grid.CellCount();
    int blocked = 0;
    for (int i = 0; i < grid.CellCount(); ++i) blocked += grid.IsWalkable(i) ? 0 : 1;
    eng::GridRegions regions;
    regions.Refresh(grid);
    std::vector<int> regionSize(size_t(grid.CellCount()), 0);
    for (int i = 0; i < grid.CellCount(); ++i)
        if (grid.IsWalkable(i)) ++regionSize[size_t(regions.RegionOf(i))];
    f.blockedShare = double(blocked) / grid.CellCount();
    f.largestRegionShare = double(*std::max_element(regionSize.begin(), regionSize.end())) / (grid.CellCount() - blocked);

    // Requests between walkable nodes that are connected, so every search does
    // real work (ours answers a cut-off goal at once, which would flatter it).
    PlainSearch dijkstra(grid, false), astar(grid, true);
    std::vector<eng::Vec3> scratch;
    std::vector<std::pair<GridCell, GridCell>> pairs;
    std::uniform_int_distribution<int> cellPick(0, grid.CellCount() - 1);
    while (int(pairs.size()) < kRequests) {
        const int a = cellPick(rng), b = cellPick(rng);
        if (!grid.IsWalkable(a) || !grid.IsWalkable(b)) continue;
        if (dijkstra.Find(grid.CellOf(a), grid.CellOf(b), scratch) >= 0)
            pairs.emplace_back(grid.CellOf(a), grid.CellOf(b));
    }

    std::vector<int64_t> ourCost(kRequests), astarCost(kRequests), dijkstraCost(kRequests);
    eng::PathRequests requests(grid);
    f.oursMs = BestMs(
        [&](std::vector<int64_t>& costs) {
            for (int i = 0; i < kRequests; ++i) {
                const auto [a, b] = pairs[size_t(i)];
                requests.Request(
                    eng::Vec3(grid.CellCentre(a)), eng::Vec3(grid.CellCentre(b)),
                    [&, i](eng::Path path) { costs[size_t(i)] = path.error ? -1 : CostOf(grid, path.points); });
            }
            requests.Process();
        },
        ourCost);
    auto plain = [&](PlainSearch& search) {
        return [&](std::vector<int64_t>& costs) {
            for (int i = 0; i < kRequests; ++i) {
                std::vector<eng::Vec3> points;  // each answer owns its points, as ours do
                costs[size_t(i)] = search.Find(pairs[size_t(i)].first, pairs[size_t(i)].second, points);
            }
        };
    };
    f.astarMs = BestMs(plain(astar), astarCost);
    f.dijkstraMs = BestMs(plain(dijkstra), dijkstraCost);
    for (int i = 0; i < kRequests; ++i)
        f.mismatches += (ourCost[size_t(i)] != dijkstraCost[size_t(i)] || astarCost[size_t(i)] != dijkstraCost[size_t(i)]) ? 1 : 0;
    return f;
}

void Print(const Figures& f, const char* suffix) {
    std::printf("grid_nodes%s=%d\n", suffix, f.nodes);
    std::printf("blocked_share%s=%.3f\n", suffix, f.blockedShare);
    std::printf("largest_region_share%s=%.3f\n", suffix, f.largestRegionShare);
    std::printf("ours_ms_per_request%s=%.4f\n", suffix, f.oursMs / kRequests);
    std::printf("astar_ms_per_request%s=%.4f\n", suffix, f.astarMs / kRequests);
    std::printf("dijkstra_ms_per_request%s=%.4f\n", suffix, f.dijkstraMs / kRequests);
    std::printf("vs_astar_ratio%s=%.3f\n", suffix, f.oursMs / f.astarMs);
    std::printf("vs_dijkstra_ratio%s=%.3f\n", suffix, f.oursMs / f.dijkstraMs);
    std::printf("path_cost_mismatches%s=%d\n", suffix, f.mismatches);
}

}  // namespace

int main() {
    const Figures room = Measure(102, 41);  // the room's own walk grid
    const Figures large = Measure(400, 80);
    std::printf("requests=%d\n", kRequests);
    Print(room, "_room");
    Print(large, "");
    return room.mismatches == 0 && large.mismatches == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
