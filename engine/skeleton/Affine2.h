#pragma once
// A 2D affine transform as a 2x3 matrix:
//   x' = a * x + c * y + tx
//   y' = b * x + d * y + ty
// Bones, attachments and the renderers' object transforms all compose as these.
#include "engine/core/Math.h"

namespace eng {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2 Identity() { return {}; }
    // Translate * Rotate * Scale, the order of a bone or attachment pose.
    // Degrees, counter-clockwise.
    static Affine2 FromTRS(float x, float y, float rotationDeg, float scaleX, float scaleY);

    // (*this * o): o is applied first, then this.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 Translation() const { return {tx, ty}; }
    constexpr bool operator==(const Affine2&) const = default;
};

}  // namespace eng
