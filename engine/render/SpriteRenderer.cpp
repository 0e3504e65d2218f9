/*
 * Draws a sprite as one quad in world space. WorldBounds and Submit both go through UpdateCorners,
 * which recomputes the corners only when the sprite or the transform's world version has changed,
 * so culling and drawing share one computation.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace eng {

void SpriteRenderer::Reflect(Reflector& r) {
    r.Field("sprite", sprite.ref, AssetKind::Sprite);
    r.Field("color", color);
    ReflectDrawable(r);
}

bool SpriteRenderer::UpdateCorners() {
    const Sprite* s = sprite.Resolve();
    if (!s) return false;
    uint64_t version = transform().worldVersion();
    if (s == cornersSprite_ && version == cornersVersion_) return true;
    const Affine2& m = transform().worldMatrix();
    float w = s->w / Sprite::kPixelsPerUnit, h = s->h / Sprite::kPixelsPerUnit;
    // Puts the pivot at the local origin: a 200 x 100 sprite with pivot 0.5, 0.5 spans -1..1 by
    // -0.5..0.5 before the matrix.
    float x0 = -s->pivot.x * w, y0 = -s->pivot.y * h;
    corners_[0] = m.Apply({x0, y0});
    corners_[1] = m.Apply({x0 + w, y0});
    corners_[2] = m.Apply({x0 + w, y0 + h});
    corners_[3] = m.Apply({x0, y0 + h});
    cornersSprite_ = s;
    cornersVersion_ = version;
    return true;
}

bool SpriteRenderer::WorldBounds(WorldRect& out) {
    if (!UpdateCorners()) {
        out = WorldRect::Empty();  // nothing to draw: outside every view
        // True, because false would mean unknown bounds and keep the drawable from being culled.
        return true;
    }
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    out = {corners_[0].x, corners_[0].y, corners_[0].x, corners_[0].y};
    for (const Vec2& c : corners_) {
        out.xMin = std::min(out.xMin, c.x);
        out.yMin = std::min(out.yMin, c.y);
        out.xMax = std::max(out.xMax, c.x);
        out.yMax = std::max(out.yMax, c.y);
    }
    return true;
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!UpdateCorners()) return;
    const Sprite* s = cornersSprite_;
    // Same order as corners_: bottom left, bottom right, top right, top left.
    const Vec2 uvs[4] = {s->Uv(0, 0), s->Uv(1, 0), s->Uv(1, 1), s->Uv(0, 1)};
    list.AddQuad(s->texture, corners_, uvs, color, s->opaque);
}

}  // namespace eng
