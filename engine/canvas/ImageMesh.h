#pragma once
// The triangles of an image: the whole sprite over a rect, nine-sliced, or
// the part a fill amount shows. Positions are in the rect's local units and
// leave through the object's world matrix.
#include <span>

#include "engine/canvas/UIRect.h"
#include "engine/core/Affine2.h"

namespace eng {

class DrawList;
struct Sprite;

// Horizontal origins: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial360: 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class ImageMesh {
public:
    static void Simple(DrawList& list, const Affine2& world, const UIRect& rect, const Sprite* sprite, Color color);
    // Corners keep their size; borders shrink together when the rect is smaller.
    static void Sliced(DrawList& list, const Affine2& world, const UIRect& rect, const Sprite& sprite, Color color);
    static void Filled(DrawList& list, const Affine2& world, const UIRect& rect, const Sprite* sprite, Color color,
                       FillMethod method, int origin, float amount, bool clockwise);
    // A convex polygon in 0..1 of the rect, showing the same part of the sprite.
    static void Polygon(DrawList& list, const Affine2& world, const UIRect& rect, const Sprite* sprite, Color color,
                        std::span<const Vec2> unitPoints);
};

}  // namespace eng
