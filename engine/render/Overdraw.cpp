/*
 * Walks a target's batches from last drawn to first, remembering large opaque boxes on the way,
 * and hides a batch whose bounds lie inside one of them. The clear is drawn first, so it is tested
 * last. Whatever stays visible adds to the fill.
 */
#include "engine/render/Overdraw.h"

#include <algorithm>
#include <array>

namespace eng {
namespace {

// The largest covers drawn after the call in question; a few suffice, since
// what hides whole draws is a backdrop or a panel.
class LaterCovers {
public:
    // With areas 9, 4, 7 and 5 kept, a 6 replaces the 4 and a 3 is dropped.
    void Add(const PixelRect& box) {
        auto smallest = std::min_element(boxes_.begin(), boxes_.begin() + count_,
                                         [](const PixelRect& a, const PixelRect& b) { return a.area() < b.area(); });
        if (count_ < kKept) {
            boxes_[count_++] = box;
        } else if (smallest->area() < box.area()) {
            *smallest = box;
        }
    }
    bool Hide(const PixelRect& box) const {
        return std::any_of(boxes_.begin(), boxes_.begin() + count_, [&](const PixelRect& c) { return c.covers(box); });
    }

private:
    static constexpr int kKept = 4;
    std::array<PixelRect, kKept> boxes_{};
    int count_ = 0;
};

}  // namespace

OverdrawFigures Overdraw::Cull(std::span<DrawList* const> lists, const PixelRect* clear, float targetArea) {
    OverdrawFigures f;
    // Shared by all the lists, so a cover in a later list also hides batches in earlier ones.
    LaterCovers later;
    for (auto list = lists.rbegin(); list != lists.rend(); ++list) {
        const std::vector<DrawList::Batch>& batches = (*list)->batches();
        const std::vector<DrawList::Cover>& covers = (*list)->covers();
        // Moves backwards in step with i, which relies on covers being stored in ascending batch
        // order.
        auto cover = covers.rbegin();
        for (int i = static_cast<int>(batches.size()) - 1; i >= 0; --i) {
            const DrawList::Batch& b = batches[size_t(i)];
            if (b.area > 0 && later.Hide(b.bounds)) {
                (*list)->Hide(size_t(i));
                ++f.hiddenCalls;
            } else {
                f.fill += b.area;
            }
            // A batch's own covers hide only what comes before it.
            for (; cover != covers.rend() && cover->batch == i; ++cover) later.Add(cover->box);
        }
    }
    if (clear && later.Hide(*clear)) {
        f.clearHidden = true;
        ++f.hiddenCalls;
    } else if (clear) {
        f.fill += clear->area();
    }
    // From pixels to target areas: 150 pixels on a target of 100 give 1.5.
    if (targetArea > 0) f.fill /= targetArea;
    return f;
}

}  // namespace eng
