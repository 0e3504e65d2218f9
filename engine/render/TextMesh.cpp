/*
 * Draws text as one quad, rasterised for its size on screen. Submit measures the scale from local
 * units to pixels, asks the raster for that font size, then divides the bitmap's size by the same
 * scale. The list's view must therefore be set before Submit.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace eng {

void TextMesh::Reflect(Reflector& r) {
    r.Field("text", text);
    r.Field("font", font);
    r.Field("fontSize", fontSize);
    r.Field("color", color);
    r.Enum("anchor", anchor, kTextAnchorNames);
    ReflectDrawable(r);
}

void TextMesh::Submit(DrawList& list) {
    Affine2 toPixels = list.view() * transform().worldMatrix();
    // Length of the local y axis in pixels. At 50 pixels per unit, fontSize 40 is 0.4 units and so
    // a 20 pixel font.
    float pixelsPerUnit = std::hypot(toPixels.c, toPixels.d);
    float size = fontSize / Sprite::kPixelsPerUnit;
    // A zero scale asks for pixel size 0, which Update refuses, so the divisions below never meet
    // a zero.
    if (!raster_.Update(text, {font, static_cast<int>(std::lround(size * pixelsPerUnit)), 0, HorizontalOf(anchor)})) return;
    float w = static_cast<float>(raster_.width()) / pixelsPerUnit, h = static_cast<float>(raster_.height()) / pixelsPerUnit;
    Vec2 pivot = PivotOf(anchor);
    float x0 = -pivot.x * w, y0 = -pivot.y * h;
    const Affine2& m = transform().worldMatrix();
    const Vec2 corners[4] = {m.Apply({x0, y0}), m.Apply({x0 + w, y0}), m.Apply({x0 + w, y0 + h}), m.Apply({x0, y0 + h})};
    // v is 1 at the bottom corners because the bitmap's rows start at the top.
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    list.AddQuad(raster_.texture(), corners, uvs, color);
}

}  // namespace eng
