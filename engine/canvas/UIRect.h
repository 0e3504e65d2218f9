#pragma once
// A rectangle in an object's local units, y up.
#include "engine/core/Math.h"

namespace eng {

struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;  // (x, y) is the bottom-left corner
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    bool operator==(const UIRect&) const = default;
};

}  // namespace eng
