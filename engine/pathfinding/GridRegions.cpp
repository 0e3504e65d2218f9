#include "engine/pathfinding/GridRegions.h"

namespace eng {

// Flood fill over the four straight neighbours only: a diagonal step is allowed
// only when both straight nodes beside it are walkable, so it never joins nodes
// that straight steps could not join.
void GridRegions::Refresh(const GridGraph& grid) {
    if (grid.Revision() == revision_ && labels_.size() == size_t(grid.CellCount())) return;
    revision_ = grid.Revision();
    const int count = grid.CellCount(), width = grid.Width();
    labels_.assign(size_t(count), kBlocked);
    constexpr int32_t kUnlabelled = -2;
    for (int i = 0; i < count; ++i)
        if (grid.IsWalkable(i)) labels_[i] = kUnlabelled;

    int32_t next = 0;
    for (int seed = 0; seed < count; ++seed) {
        if (labels_[seed] != kUnlabelled) continue;
        labels_[seed] = next;
        stack_.assign(1, seed);
        while (!stack_.empty()) {
            const int i = stack_.back();
            stack_.pop_back();
            const int x = i % width;
            auto visit = [&](int n) {
                if (labels_[n] != kUnlabelled) return;
                labels_[n] = next;
                stack_.push_back(n);
            };
            if (x > 0) visit(i - 1);
            if (x < width - 1) visit(i + 1);
            if (i >= width) visit(i - width);
            if (i + width < count) visit(i + width);
        }
        ++next;
    }
}

}  // namespace eng
