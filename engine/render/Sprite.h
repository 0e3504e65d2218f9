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
    float x = 0, y = 0;                // top-left on the texture, in its pixels, y from the top
    float w = 0, h = 0;                // size as authored (pixels at the reference scale)
    float pw = 0, ph = 0;              // size on the texture when baked at another scale (0: w, h)
    Vec2 pivot{0.5f, 0.5f};            // 0..1 of the image, y from the bottom
    float border[4] = {0, 0, 0, 0};    // nine-slice: left, top, right, bottom (authored pixels)
    bool opaque = false;               // every pixel fully opaque: drawn without blending

    bool hasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
    // Texture coordinates of a point given in 0..1 of the sprite, v up.
    Vec2 Uv(float u, float v) const;
};

}  // namespace eng
