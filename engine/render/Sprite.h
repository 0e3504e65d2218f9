#pragma once
// A named rectangle of an atlas page (or of any texture). Art is authored at
// 100 pixels per world unit and at 1 pixel per canvas unit.
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Texture;

struct Sprite {
    static constexpr float kPixelsPerUnit = 100;

    std::string name;
    const Texture* texture = nullptr;
    int page = 0;
    float x = 0, y = 0, w = 0, h = 0;  // texture pixels, y from the top
    Vec2 pivot{0.5f, 0.5f};            // 0..1 of the image, y from the bottom
    float border[4] = {0, 0, 0, 0};    // nine-slice: left, top, right, bottom (pixels)

    bool hasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
    // Texture coordinates of a point given in 0..1 of the sprite, v up.
    Vec2 Uv(float u, float v) const;
};

}  // namespace eng
