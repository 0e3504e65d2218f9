/*
 * Finds the rects that overlap a box by walking a list of indexes sorted by left side. Add keeps
 * that list and the widest width up to date, and Overlapping uses both to bound its walk.
 */
#include "game/world/RectSweep.h"

#include <algorithm>

namespace game {

size_t RectSweep::Add(const eng::WorldRect& rect) {
    const size_t number = rects_.size();
    rects_.push_back(rect);
    if (rect.empty()) return number;
    const auto at = std::upper_bound(byLeft_.begin(), byLeft_.end(), rect.xMin,
                                     [&](float x, size_t i) { return x < rects_[i].xMin; });
    byLeft_.insert(at, number);
    widest_ = std::max(widest_, rect.xMax - rect.xMin);
    return number;
}

void RectSweep::Overlapping(const eng::WorldRect& box, std::vector<size_t>& out) const {
    out.clear();
    // None left of box.xMin - widest_ can reach it.
    auto it = std::lower_bound(byLeft_.begin(), byLeft_.end(), box.xMin - widest_,
                               [&](size_t i, float x) { return rects_[i].xMin < x; });
    // With widest_ 2 and a box from 5 to 6, the walk starts at the first xMin of 3 or more and
    // stops at 6.
    for (; it != byLeft_.end() && rects_[*it].xMin < box.xMax; ++it) {
        const eng::WorldRect& r = rects_[*it];
        if (box.xMin < r.xMax && r.yMin < box.yMax && box.yMin < r.yMax) out.push_back(*it);
    }
    // The walk yields numbers in left-side order, so they are sorted back into the order added.
    std::sort(out.begin(), out.end());
}

}  // namespace game
