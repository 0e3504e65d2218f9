#pragma once
// Places sprites on as few pages as it can, each sprite inside a padding border.
#include <vector>

namespace artbaker {

struct PackSize {
    int width = 0;
    int height = 0;
};

struct PackPlacement {
    int page = 0;
    int x = 0;  // top-left of the sprite itself, inside its padding
    int y = 0;
};

struct PackResult {
    std::vector<PackPlacement> placements;  // one per input size, same order
    std::vector<PackSize> pages;            // each page cropped to what it uses
};

class AtlasPacker {
  public:
    AtlasPacker(int maxPageSize, int padding) : maxPageSize_(maxPageSize), padding_(padding) {}

    bool Fits(PackSize size) const;
    // Every size must pass Fits. Sizes marked in `first` (same order; empty:
    // none) are placed on each page before the others, so sprites drawn
    // together (a pet's parts) share a page and batch into one draw. Sizes of
    // different `groups` (same order; empty: all one) never share a page, so
    // a screen's own art is uploaded only once that screen draws it; lower
    // groups take the lower pages.
    PackResult Pack(const std::vector<PackSize>& sizes, const std::vector<bool>& first = {},
                    const std::vector<int>& groups = {}) const;

  private:
    void PackPages(const std::vector<PackSize>& sizes, std::vector<int> remaining, const std::vector<bool>& first,
                   PackResult& result) const;

    int maxPageSize_;
    int padding_;
};

}  // namespace artbaker
