/*
 * Draws the text as a single textured quad. Submit finds how many pixels a canvas unit covers, has
 * the raster made at that size, then divides its dimensions back into units to place it in the
 * rect.
 */
#include "engine/canvas/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/DrawList.h"

namespace eng {

void Text::Reflect(Reflector& r) {
    r.Field("text", text);
    ReflectDrawable(r);
    r.Field("font", font);
    r.Field("fontSize", fontSize);
    r.Enum("alignment", alignment, kTextAnchorNames);
    r.Field("wrap", wrap);
}

void Text::Submit(DrawList& list) {
    const Affine2& m = transform().worldMatrix();
    Affine2 toPixels = list.view() * m;
    // The length of the transformed y axis, so rotation doesn't affect it; zero means flattened,
    // and would divide by zero below.
    float pixelsPerUnit = std::hypot(toPixels.c, toPixels.d);
    if (pixelsPerUnit <= 0) return;
    UIRect r = rectTransform().rect();
    TextStyle style{font, static_cast<int>(std::lround(fontSize * pixelsPerUnit)),
                    wrap ? std::max(1, static_cast<int>(std::floor(r.width * pixelsPerUnit))) : 0, HorizontalOf(alignment)};
    if (!raster_.Update(text, style)) return;
    float w = static_cast<float>(raster_.width()) / pixelsPerUnit, h = static_cast<float>(raster_.height()) / pixelsPerUnit;
    Vec2 pivot = PivotOf(alignment);
    // The block's anchor point sits on the same point of the rect.
    float x0 = r.x + pivot.x * r.width - pivot.x * w;
    // For a rect 100 high, text 40 high and pivot.y 1, y0 is r.y + 60, so the tops meet.
    float y0 = r.y + pivot.y * r.height - pivot.y * h;
    const Vec2 pos[4] = {m.Apply({x0, y0}), m.Apply({x0 + w, y0}), m.Apply({x0 + w, y0 + h}), m.Apply({x0, y0 + h})};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    list.AddQuad(raster_.texture(), pos, uv, color);
}

}  // namespace eng
