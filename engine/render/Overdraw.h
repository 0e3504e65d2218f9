#pragma once
// Finds one target's draw calls whose every pixel a later opaque rectangle
// paints over and marks them hidden, so they are never rasterised; and sums
// the fill of what is left (pixels written, in target areas). Boxes, not
// pixels: a call is hidden when its box lies inside one later cover.
#include <span>

#include "engine/render/DrawList.h"

namespace eng {

struct OverdrawFigures {
    float fill = 0;
    int hiddenCalls = 0;
    bool clearHidden = false;
};

class Overdraw {
public:
    // lists: the target's lists in the order drawn, after a fill of clear
    // when it is given (a call of its own).
    static OverdrawFigures Cull(std::span<DrawList* const> lists, const PixelRect* clear, float targetArea);
};

}  // namespace eng
