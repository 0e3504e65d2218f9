/*
 * Maps a point of a sprite, v up, to texture coordinates, v down; without a usable texture size it
 * only flips v.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace eng {

Vec2 Sprite::Uv(float u, float v) const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return {u, 1 - v};
    const float tw = pw > 0 ? pw : w, th = ph > 0 ? ph : h;
    return {(x + u * tw) / static_cast<float>(texture->width()), (y + (1 - v) * th) / static_cast<float>(texture->height())};
}

}  // namespace eng
