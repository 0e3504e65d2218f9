#include "engine/canvas/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace eng {
namespace {

Vec2 UvOf(const Sprite* s, float u, float v) { return s ? s->Uv(u, v) : Vec2{u, 1 - v}; }
const Texture* TextureOf(const Sprite* s) { return s ? s->texture : nullptr; }

// Where a ray from the centre of the unit square at this angle leaves it.
Vec2 Boundary(float degrees) {
    float r = degrees * kDegToRad;
    float dx = std::cos(r), dy = std::sin(r);
    float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

std::vector<Vec2> RadialFan(int origin, float amount, bool clockwise) {
    static constexpr float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float dir = clockwise ? -1.0f : 1.0f;
    float sweep = amount * 360.0f;
    std::vector<Vec2> pts{{0.5f, 0.5f}, Boundary(start)};
    // The square's corners lie at 45 degrees plus a multiple of 90.
    float first = dir > 0 ? 45 + 90 * std::floor((start - 45) / 90 + 1) : 45 + 90 * std::ceil((start - 45) / 90 - 1);
    for (float a = first; std::abs(a - start) < sweep; a += dir * 90) pts.push_back(Boundary(a));
    pts.push_back(Boundary(start + dir * sweep));
    return pts;
}

}  // namespace

void ImageMesh::Polygon(DrawList& list, const Affine2& world, const UIRect& rect, const Sprite* sprite, Color color,
                        std::span<const Vec2> unit) {
    if (unit.size() < 3) return;
    std::vector<Vec2> pos, uv;
    std::vector<int> idx;
    for (Vec2 u : unit) {
        pos.push_back(world.Apply({rect.x + u.x * rect.width, rect.y + u.y * rect.height}));
        uv.push_back(UvOf(sprite, u.x, u.y));
    }
    for (int i = 1; i + 1 < static_cast<int>(unit.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    list.AddMesh(TextureOf(sprite), pos, uv, idx, color);
}

void ImageMesh::Simple(DrawList& list, const Affine2& world, const UIRect& r, const Sprite* sprite, Color color) {
    // A screen-sized textured triangle comes out of the software rasteriser
    // with a seam along its diagonal and an open corner; big images are drawn
    // as a grid of smaller quads instead.
    constexpr float kMaxCell = 480;
    const int nx = std::clamp(static_cast<int>(std::ceil(std::abs(r.width) / kMaxCell)), 1, 8);
    const int ny = std::clamp(static_cast<int>(std::ceil(std::abs(r.height) / kMaxCell)), 1, 8);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const float u0 = static_cast<float>(i) / nx, u1 = static_cast<float>(i + 1) / nx;
            const float v0 = static_cast<float>(j) / ny, v1 = static_cast<float>(j + 1) / ny;
            const float x0 = r.x + r.width * u0, x1 = r.x + r.width * u1, y0 = r.y + r.height * v0, y1 = r.y + r.height * v1;
            const Vec2 pos[4] = {world.Apply({x0, y0}), world.Apply({x1, y0}), world.Apply({x1, y1}),
                                 world.Apply({x0, y1})};
            const Vec2 uv[4] = {UvOf(sprite, u0, v0), UvOf(sprite, u1, v0), UvOf(sprite, u1, v1),
                                UvOf(sprite, u0, v1)};
            list.AddQuad(TextureOf(sprite), pos, uv, color, sprite && sprite->opaque);
        }
}

void ImageMesh::Sliced(DrawList& list, const Affine2& world, const UIRect& r, const Sprite& s, Color color) {
    float l = s.border[0], t = s.border[1], rt = s.border[2], b = s.border[3];
    // Art is at one pixel per canvas unit; squeeze the borders when they do not fit.
    float kx = l + rt > r.width && l + rt > 0 ? r.width / (l + rt) : 1;
    float ky = t + b > r.height && t + b > 0 ? r.height / (t + b) : 1;
    const float xs[4] = {r.x, r.x + l * kx, r.xMax() - rt * kx, r.xMax()};
    const float ys[4] = {r.y, r.y + b * ky, r.yMax() - t * ky, r.yMax()};
    const float us[4] = {0, l / s.w, 1 - rt / s.w, 1};
    const float vs[4] = {0, b / s.h, 1 - t / s.h, 1};
    // Nine quads rather than one mesh: an upright cell is blitted by the
    // software renderer, where a big centre cell as two triangles shows a
    // seam along its diagonal.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const Vec2 pos[4] = {world.Apply({xs[i], ys[j]}), world.Apply({xs[i + 1], ys[j]}),
                                 world.Apply({xs[i + 1], ys[j + 1]}), world.Apply({xs[i], ys[j + 1]})};
            const Vec2 uv[4] = {s.Uv(us[i], vs[j]), s.Uv(us[i + 1], vs[j]), s.Uv(us[i + 1], vs[j + 1]),
                                s.Uv(us[i], vs[j + 1])};
            list.AddQuad(s.texture, pos, uv, color, s.opaque);
        }
}

void ImageMesh::Filled(DrawList& list, const Affine2& world, const UIRect& rect, const Sprite* sprite, Color color,
                       FillMethod method, int origin, float amount, bool clockwise) {
    amount = Clamp01(amount);
    if (amount <= 0) return;
    if (amount >= 1) {
        Simple(list, world, rect, sprite, color);
        return;
    }
    if (method == FillMethod::Radial360) {
        std::vector<Vec2> fan = RadialFan(origin, amount, clockwise);
        Polygon(list, world, rect, sprite, color, fan);
        return;
    }
    float a0 = 0, a1 = amount;  // along the fill axis, in 0..1
    if (origin == 1) {
        a0 = 1 - amount;
        a1 = 1;
    }
    if (method == FillMethod::Horizontal) {
        const Vec2 quad[4] = {{a0, 0}, {a1, 0}, {a1, 1}, {a0, 1}};
        Polygon(list, world, rect, sprite, color, quad);
    } else {
        const Vec2 quad[4] = {{0, a0}, {1, a0}, {1, a1}, {0, a1}};
        Polygon(list, world, rect, sprite, color, quad);
    }
}

}  // namespace eng
