#pragma once
// One image to draw for a skeleton, in skeleton space; the renderer
// multiplies `world` by its object's transform.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Affine2.h"

namespace eng {

struct DrawItem {
    // Points into the skin that holds the attachment: valid until the
    // skeleton's skins change or the skeleton is destroyed.
    std::string_view sprite;
    Affine2 world;  // places the sprite's pivot, rotation and scale
    Color color;
    int slot = 0;
};

}  // namespace eng
