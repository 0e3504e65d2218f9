/*
 * Draws a texture over the rect, repeating it without relying on texture wrapping. Submit cuts
 * uvRect into Pieces along x and y and adds one quad for each pair, so every quad samples inside a
 * single repeat.
 */
#include "engine/canvas/RawImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

namespace eng {
namespace {

// Splits [a, b] at whole numbers: the texture repeats in each piece.
struct Span {
    float from, to;  // 0..1 of the rect
    float t0, t1;    // texture coordinate inside one repeat
};

// For a = 0.25, b = 1.5 the pieces are 0 to 0.6 of the rect showing 0.25 to 1, then 0.6 to 1
// showing 0 to 0.5. An empty or reversed range gives no pieces, so nothing is drawn.
std::vector<Span> Pieces(float a, float b) {
    constexpr int kMaxRepeats = 64;
    std::vector<Span> out;
    if (b <= a) return out;
    // Floor, not truncation, keeps negative offsets right: -0.25 starts in cell -1 at texture
    // coordinate 0.75.
    float cell = std::floor(a);
    for (int n = 0; n < kMaxRepeats && cell < b; ++n, cell += 1) {
        float lo = std::max(a, cell), hi = std::min(b, cell + 1);
        if (hi > lo) out.push_back({(lo - a) / (b - a), (hi - a) / (b - a), lo - cell, hi - cell});
    }
    return out;
}

}  // namespace

void RawImage::Reflect(Reflector& r) {
    r.Field("texture", texture, AssetKind::Texture);
    ReflectDrawable(r);
    // Goes through a list so that its length can be checked; a wrong length is logged and keeps
    // the old uvRect.
    std::vector<float> uv{uvRect.x, uvRect.y, uvRect.w, uvRect.h};
    r.Field("uvRect", uv);
    if (r.IsReading()) {
        if (uv.size() == 4)
            uvRect = {uv[0], uv[1], uv[2], uv[3]};
        else
            Log::Error(gameObject().Path() + ": RawImage uvRect needs [x, y, w, h]");
    }
}

const Texture* RawImage::resolvedTexture() const {
    if (texture_) return texture_;
    return texture.name.empty() ? nullptr : Atlas::GetTexture(texture.name);
}

void RawImage::Submit(DrawList& list) {
    const Texture* t = resolvedTexture();
    // Without a name, a null texture still goes on to AddQuad.
    if (!t && !texture.name.empty()) return;
    const Affine2& m = transform().worldMatrix();
    UIRect r = rectTransform().rect();
    for (const Span& sx : Pieces(uvRect.x, uvRect.x + uvRect.w))
        for (const Span& sy : Pieces(uvRect.y, uvRect.y + uvRect.h)) {
            float x0 = r.x + sx.from * r.width, x1 = r.x + sx.to * r.width;
            float y0 = r.y + sy.from * r.height, y1 = r.y + sy.to * r.height;
            const Vec2 pos[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})};
            // Texture rows run down; uv y runs up.
            const Vec2 uv[4] = {{sx.t0, 1 - sy.t0}, {sx.t1, 1 - sy.t0}, {sx.t1, 1 - sy.t1}, {sx.t0, 1 - sy.t1}};
            list.AddQuad(t, pos, uv, color);
        }
}

}  // namespace eng
