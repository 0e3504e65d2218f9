#include "tools/art_baker/AtlasPacker.h"

#include <algorithm>
#include <stdexcept>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace artbaker {

bool AtlasPacker::Fits(PackSize size) const {
    return size.width > 0 && size.height > 0 && size.width + 2 * padding_ <= maxPageSize_ &&
           size.height + 2 * padding_ <= maxPageSize_;
}

PackResult AtlasPacker::Pack(const std::vector<PackSize>& sizes) const {
    PackResult result;
    result.placements.resize(sizes.size());

    std::vector<int> remaining(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (!Fits(sizes[i])) throw std::invalid_argument("sprite does not fit on a page");
        remaining[i] = static_cast<int>(i);
    }

    std::vector<stbrp_node> nodes(static_cast<std::size_t>(maxPageSize_));
    // Fill one page as far as it goes, then start the next with what is left.
    while (!remaining.empty()) {
        std::vector<stbrp_rect> rects(remaining.size());
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            const PackSize& s = sizes[static_cast<std::size_t>(remaining[i])];
            rects[i] = stbrp_rect{};
            rects[i].id = remaining[i];
            rects[i].w = s.width + 2 * padding_;
            rects[i].h = s.height + 2 * padding_;
        }
        stbrp_context context;
        stbrp_init_target(&context, maxPageSize_, maxPageSize_, nodes.data(), static_cast<int>(nodes.size()));
        stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

        const int page = static_cast<int>(result.pages.size());
        PackSize used;
        std::vector<int> left;
        for (const stbrp_rect& r : rects) {
            if (!r.was_packed) {
                left.push_back(r.id);
                continue;
            }
            result.placements[static_cast<std::size_t>(r.id)] = {page, r.x + padding_, r.y + padding_};
            used.width = std::max(used.width, r.x + r.w);
            used.height = std::max(used.height, r.y + r.h);
        }
        // An empty page takes any size that Fits; this guards the loop against a packer bug.
        if (left.size() == remaining.size()) throw std::logic_error("packer placed nothing on an empty page");
        result.pages.push_back(used);
        std::sort(left.begin(), left.end());
        remaining.swap(left);
    }
    return result;
}

}  // namespace artbaker
