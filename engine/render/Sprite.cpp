#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace eng {

Vec2 Sprite::Uv(float u, float v) const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return {u, 1 - v};
    return {(x + u * w) / static_cast<float>(texture->width()), (y + (1 - v) * h) / static_cast<float>(texture->height())};
}

}  // namespace eng
