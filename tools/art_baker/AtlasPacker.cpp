/*
 * Wraps stb_rect_pack to spread sprites over pages. Pack checks the sizes and splits them by
 * group; PackPages then fills page after page for one group, appending to the shared result, so
 * page numbers run on from group to group.
 */
#include "tools/art_baker/AtlasPacker.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace artbaker {

// Padding counts on both sides: with 2048 px pages and a padding of 2, the longest side allowed is
// 2044. Empty sizes are refused.
bool AtlasPacker::Fits(PackSize size) const {
    return size.width > 0 && size.height > 0 && size.width + 2 * padding_ <= maxPageSize_ &&
           size.height + 2 * padding_ <= maxPageSize_;
}

PackResult AtlasPacker::Pack(const std::vector<PackSize>& sizes, const std::vector<bool>& first,
                             const std::vector<int>& groups) const {
    PackResult result;
    result.placements.resize(sizes.size());
    std::map<int, std::vector<int>> byGroup;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (!Fits(sizes[i])) throw std::invalid_argument("sprite does not fit on a page");
        // Sizes beyond the end of groups fall into group 0. The map is walked in ascending order,
        // which gives lower groups the lower pages.
        byGroup[i < groups.size() ? groups[i] : 0].push_back(static_cast<int>(i));
    }
    for (auto& [group, ids] : byGroup) PackPages(sizes, std::move(ids), first, result);
    return result;
}

void AtlasPacker::PackPages(const std::vector<PackSize>& sizes, std::vector<int> remaining,
                            const std::vector<bool>& first, PackResult& result) const {
    auto isFirst = [&first](int id) { return static_cast<std::size_t>(id) < first.size() && first[static_cast<std::size_t>(id)]; };

    // One node per pixel of page width lets stb_rect_pack work without rounding widths up. The
    // array is reused, as each page initialises it again.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(maxPageSize_));
    // Fill one page as far as it goes, then start the next with what is left.
    while (!remaining.empty()) {
        stbrp_context context;
        stbrp_init_target(&context, maxPageSize_, maxPageSize_, nodes.data(), static_cast<int>(nodes.size()));
        const int page = static_cast<int>(result.pages.size());
        PackSize used;
        std::vector<int> left;
        // The `first` sprites go in first; the rest fill the space around them.
        for (const bool leading : {true, false}) {
            std::vector<stbrp_rect> rects;
            for (const int id : remaining) {
                if (isFirst(id) != leading) continue;
                const PackSize& s = sizes[static_cast<std::size_t>(id)];
                stbrp_rect r{};
                r.id = id;
                r.w = s.width + 2 * padding_;
                r.h = s.height + 2 * padding_;
                rects.push_back(r);
            }
            if (rects.empty()) continue;
            // Both passes use the same context, so the second packs around what the first has
            // placed.
            stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
            for (const stbrp_rect& r : rects) {
                if (!r.was_packed) {
                    left.push_back(r.id);
                    continue;
                }
                // A 100 px sprite with padding 2 takes 104 px: placed at 0, its own x is 2 and the
                // page is used up to 104.
                result.placements[static_cast<std::size_t>(r.id)] = {page, r.x + padding_, r.y + padding_};
                used.width = std::max(used.width, r.x + r.w);
                used.height = std::max(used.height, r.y + r.h);
            }
        }
        // An empty page takes any size that Fits; this guards the loop against a packer bug.
        if (left.size() == remaining.size()) throw std::logic_error("packer placed nothing on an empty page");
        result.pages.push_back(used);
        // Restores input order, since the two passes append leading sprites before the others.
        std::sort(left.begin(), left.end());
        remaining.swap(left);
    }
}

}  // namespace artbaker
