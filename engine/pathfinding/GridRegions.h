#pragma once
// Which walkable nodes of a grid can reach each other. Lets a search answer
// "no path" at once instead of exhausting the start's whole region, and lets a
// blocked goal be moved to the nearest node the start can actually reach.
#include <cstdint>
#include <vector>

#include "engine/pathfinding/GridGraph.h"

namespace eng {

class GridRegions {
public:
    static constexpr int32_t kBlocked = -1;

    // Relabels the grid if it changed since the last call.
    void Refresh(const GridGraph& grid);
    // Region id of a node (same id = mutually reachable), or kBlocked.
    int32_t RegionOf(int index) const { return labels_[index]; }

private:
    std::vector<int32_t> labels_;
    std::vector<int32_t> stack_;
    uint64_t revision_ = 0;
};

}  // namespace eng
