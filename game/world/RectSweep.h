#pragma once
// Rects kept in order of their left sides, so the ones meeting a box are found
// without visiting the rest: a big room's bubbles and faces, asked once per
// bubble per frame.
#include <cstddef>
#include <vector>

#include "engine/render/Camera.h"

namespace game {

class RectSweep {
public:
    // The rect's number is its place in the order added; an empty rect takes
    // a number but meets nothing.
    size_t Add(const eng::WorldRect& rect);
    const eng::WorldRect& operator[](size_t number) const { return rects_[number]; }
    size_t size() const { return rects_.size(); }

    // Numbers of the rects whose insides meet box's (touching edges do not),
    // ascending.
    void Overlapping(const eng::WorldRect& box, std::vector<size_t>& out) const;

private:
    std::vector<eng::WorldRect> rects_;
    std::vector<size_t> byLeft_;  // numbers of the non-empty rects by xMin
    float widest_ = 0;
};

}  // namespace game
