#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace eng {

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    covers_.clear();
    clips_.resize(1);
    blend_ = BlendMode::Alpha;
    coversTarget_ = false;
}

SDL_Color DrawList::ToSdl(Color c) {
    // NaN reads as 0: a cast of it would be undefined.
    auto byte = [](float v) { return static_cast<Uint8>((v > 0 ? Clamp01(v) : 0.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, int vertexCount, bool opaque) {
    const SDL_Rect& c = clip();
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && last.blend == blend_ && last.opaque == opaque && SDL_RectEquals(&last.clip, &c)) {
            last.vertexCount += vertexCount;
            return last;
        }
    }
    constexpr float kFar = 1e30f;  // grows from nothing to the first shape's box
    batches_.push_back({texture, c, blend_, opaque, static_cast<int>(vertices_.size()), vertexCount,
                        static_cast<int>(indices_.size()), 0, 0, {kFar, kFar, -kFar, -kFar}});
    return batches_.back();
}


namespace {

struct ClipVertex {
    float x, y, u, v, r, g, b, a;
};

ClipVertex ToClip(const SDL_Vertex& v) {
    return {v.position.x, v.position.y, v.tex_coord.x, v.tex_coord.y, float(v.color.r), float(v.color.g),
            float(v.color.b), float(v.color.a)};
}

SDL_Vertex FromClip(const ClipVertex& c) {
    auto byte = [](float f) { return static_cast<Uint8>(std::clamp(f + 0.5f, 0.0f, 255.0f)); };
    return {{c.x, c.y}, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}, {c.u, c.v}};
}

ClipVertex Mix(const ClipVertex& p, const ClipVertex& q, float t) {
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t,
            p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

// A convex polygon of at most 4 corners cut by 10 half-planes has at most 14
// corners; a twisted quad (no longer convex) may gain more, which are dropped.
struct ClipPolygon {
    static constexpr int kCapacity = 24;
    ClipVertex v[kCapacity];
    int n = 0;
    void Add(const ClipVertex& c) {
        if (n < kCapacity) v[n++] = c;
    }
};

// One coordinate of a vertex: 0 x, 1 y, 2 u, 3 v.
float Coord(const ClipVertex& c, int axis) {
    switch (axis) {
        case 0: return c.x;
        case 1: return c.y;
        case 2: return c.u;
        default: return c.v;
    }
}

// Keeps the part of a convex polygon where Coord(axis) >= bound (or <= when
// !keepAbove). Texture coordinates and colours stay exact: they are affine
// across a triangle.
ClipPolygon ClipHalf(const ClipPolygon& in, int axis, float bound, bool keepAbove) {
    auto inside = [&](const ClipVertex& c) { return keepAbove ? Coord(c, axis) >= bound : Coord(c, axis) <= bound; };
    ClipPolygon out;
    for (int i = 0; i < in.n; ++i) {
        const ClipVertex& cur = in.v[i];
        const ClipVertex& prev = in.v[(i + in.n - 1) % in.n];
        auto cut = [&] { return Mix(prev, cur, (bound - Coord(prev, axis)) / (Coord(cur, axis) - Coord(prev, axis))); };
        if (inside(cur)) {
            if (!inside(prev)) out.Add(cut());
            out.Add(cur);
        } else if (inside(prev)) {
            out.Add(cut());
        }
    }
    return out;
}

ClipPolygon ClipBox(ClipPolygon poly, int axisX, int axisY, float x0, float y0, float x1, float y1) {
    poly = ClipHalf(poly, axisX, x0, true);
    poly = ClipHalf(poly, axisY, y0, true);
    poly = ClipHalf(poly, axisX, x1, false);
    return ClipHalf(poly, axisY, y1, false);
}

// Rounding in the cuts can leave a coordinate a hair outside its box.
void ClampInside(ClipPolygon& poly, const SDL_Rect& r, bool textured) {
    for (int i = 0; i < poly.n; ++i) {
        ClipVertex& c = poly.v[i];
        c.x = std::clamp(c.x, float(r.x), float(r.x + r.w));
        c.y = std::clamp(c.y, float(r.y), float(r.y + r.h));
        if (textured) c.u = std::clamp(c.u, 0.0f, 1.0f), c.v = std::clamp(c.v, 0.0f, 1.0f);
    }
}

bool Finite(const SDL_Vertex& v) {
    return std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.tex_coord.x) &&
           std::isfinite(v.tex_coord.y);
}

// SDL's software rasteriser interpolates texture coordinates in 32-bit fixed
// point: a texel coordinate times twice a triangle's area in pixels overflows
// past about 2^29 (a big-atlas sprite scaled to a third of the screen is
// enough) and it then reads far outside the texture. Geometry is cut into
// bands that keep every triangle well below that.
constexpr float kMaxAreaTimesTexel = float(1 << 26);

struct Extent {
    float x0, y0, x1, y1;
    bool inside(const SDL_Rect& r) const { return x0 >= r.x && y0 >= r.y && x1 <= r.x + r.w && y1 <= r.y + r.h; }
};

Extent Bounds(const SDL_Vertex* v, int n) {
    Extent e{v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y};
    for (int i = 1; i < n; ++i) {
        e.x0 = std::min(e.x0, v[i].position.x), e.x1 = std::max(e.x1, v[i].position.x);
        e.y0 = std::min(e.y0, v[i].position.y), e.y1 = std::max(e.y1, v[i].position.y);
    }
    return e;
}

bool UvsInside(const SDL_Vertex* v, int n) {
    for (int i = 0; i < n; ++i)
        if (v[i].tex_coord.x < 0 || v[i].tex_coord.x > 1 || v[i].tex_coord.y < 0 || v[i].tex_coord.y > 1) return false;
    return true;
}

// The largest texel coordinate the rasteriser may see, for uvs in 0..1; flat
// colours are interpolated the same way, with 255 as their largest value.
float TexelLimit(const Texture* texture) {
    return texture ? float(std::max({texture->width(), texture->height(), 1})) : 255.0f;
}

bool SafeAsIs(const Texture* texture, const SDL_Vertex* v, int n, const SDL_Rect& clip) {
    Extent e = Bounds(v, n);
    // A triangle inside a box covers at most half of it: twice its area is at most the box's.
    return e.inside(clip) && (!texture || UvsInside(v, n)) &&
           (e.x1 - e.x0) * (e.y1 - e.y0) * TexelLimit(texture) <= kMaxAreaTimesTexel;
}

// SDL's software renderer blits a quad whose two triangles make an upright
// rectangle listed clockwise from its top-left corner, and rasterises anything
// else triangle by triangle, many times slower and with a fixed-point limit
// (hence the bands above). Sprites arrive from the bottom-left, so an upright,
// unflipped rectangle inside the clip and the texture is put in that order,
// on whole pixels: a blit rounds its rectangle, and tiles that share an edge
// must round it the same way or a seam shows. False (v untouched) otherwise.
// Far below a texel of the largest page (1 / 4096).
constexpr float kUvSlack = 1e-5f;

bool AsPlainBlit(SDL_Vertex* v, const SDL_Rect& clip) {
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    Extent e = Bounds(v, 4);
    if (!e.inside(clip) || !UvsInside(v, 4) || e.x1 - e.x0 < 0.5f || e.y1 - e.y0 < 0.5f) return false;
    SDL_Vertex ordered[4];
    const float corners[4][2] = {{e.x0, e.y0}, {e.x1, e.y0}, {e.x1, e.y1}, {e.x0, e.y1}};
    for (int c = 0; c < 4; ++c) {
        int match = -1;
        for (int i = 0; i < 4 && match < 0; ++i)
            if (near(v[i].position.x, corners[c][0]) && near(v[i].position.y, corners[c][1])) match = i;
        if (match < 0) return false;
        ordered[c] = v[match];
    }
    SDL_FPoint &tl = ordered[0].tex_coord, &tr = ordered[1].tex_coord, &br = ordered[2].tex_coord,
               &bl = ordered[3].tex_coord;
    // A quad cut at the screen's edge gets its new corners' uvs from two
    // separate cuts, a hair apart: still one rectangle of the texture.
    auto same = [](float a, float b) { return std::fabs(a - b) <= kUvSlack; };
    if (!(same(tl.x, bl.x) && same(tr.x, br.x) && same(tl.y, tr.y) && same(bl.y, br.y) && tl.x < tr.x && tl.y < bl.y))
        return false;
    bl.x = tl.x, br.x = tr.x, tr.y = tl.y, br.y = bl.y;
    const float x0 = std::round(e.x0), x1 = std::round(e.x1), y0 = std::round(e.y0), y1 = std::round(e.y1);
    if (x0 == x1 || y0 == y1) return false;
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    for (int c = 0; c < 4; ++c) {
        ordered[c].position = {xs[c], ys[c]};
        v[c] = ordered[c];
    }
    return true;
}

}  // namespace

// A flat, fully opaque rectangle over all of the list's first clip (the
// viewport), drawn while no narrower clip is pushed: a screen's backdrop.
bool DrawList::IsOpaqueCover(const SDL_Vertex* v, const SDL_Rect& current) const {
    if (clips_.size() != 2 || !SDL_RectEquals(&clips_[1], &current) || current.w <= 0 || current.h <= 0) return false;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 0; i < 4; ++i) {
        if (v[i].color.a != 255) return false;
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    // Upright: every corner on the box's edges in both directions.
    auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    for (int i = 0; i < 4; ++i)
        if (!(near(v[i].position.x, x0) || near(v[i].position.x, x1)) || !(near(v[i].position.y, y0) || near(v[i].position.y, y1)))
            return false;
    const float slack = 0.5f;  // a covering backdrop may miss the edge by float noise
    return x0 <= current.x + slack && y0 <= current.y + slack && x1 >= current.x + current.w - slack &&
           y1 >= current.y + current.h - slack;
}

void DrawList::AddPolygon(const Texture* texture, const SDL_Vertex* polygon, int count, bool opaque) {
    if (count < 3) return;
    for (int i = 0; i < count; ++i)
        if (!Finite(polygon[i])) return;
    const SDL_Rect& c = clip();
    // Only a plain layer hides what is under it; a multiplied or added one shows it.
    if (!texture && count == 4 && blend_ == BlendMode::Alpha && IsOpaqueCover(polygon, c)) {
        // Nothing drawn so far can show through: it is dropped.
        vertices_.clear();
        indices_.clear();
        batches_.clear();
        covers_.clear();
        coversTarget_ = true;
    }
    SDL_Vertex blit[4];
    if (blitRects_ && count == 4 && texture) {
        std::copy(polygon, polygon + 4, blit);
        if (AsPlainBlit(blit, c)) {
            AddFan(texture, blit, 4, opaque);
            return;
        }
    }
    if (SafeAsIs(texture, polygon, count, c)) {
        AddFan(texture, polygon, count, opaque);
        return;
    }
    ClipPolygon poly;
    for (int i = 0; i < count && i < 4; ++i) poly.Add(ToClip(polygon[i]));
    poly = ClipBox(poly, 0, 1, float(c.x), float(c.y), float(c.x + c.w), float(c.y + c.h));
    // Parts mapped outside the texture would be read from outside it: they are dropped.
    if (texture) poly = ClipBox(poly, 2, 3, 0, 0, 1, 1);
    if (poly.n < 3) return;
    ClampInside(poly, c, texture != nullptr);
    if (blitRects_ && poly.n == 4 && texture) {
        for (int k = 0; k < 4; ++k) blit[k] = FromClip(poly.v[k]);
        if (AsPlainBlit(blit, c)) {
            AddFan(texture, blit, 4, opaque);
            return;
        }
    }

    float top = poly.v[0].y, bottom = top, left = poly.v[0].x, right = left;
    for (int i = 1; i < poly.n; ++i) {
        top = std::min(top, poly.v[i].y), bottom = std::max(bottom, poly.v[i].y);
        left = std::min(left, poly.v[i].x), right = std::max(right, poly.v[i].x);
    }
    // Bands are cut on whole pixel rows, between pixel centres, so every row
    // is drawn by exactly one band and no seam shows.
    float band = std::floor(std::max(1.0f, kMaxAreaTimesTexel / (std::max(right - left, 1.0f) * TexelLimit(texture))));
    float first = std::floor(top);
    int bands = std::max(1, static_cast<int>(std::ceil((bottom - first) / band)));
    for (int i = 0; i < bands; ++i) {
        ClipPolygon part = poly;
        if (i > 0) part = ClipHalf(part, 1, first + band * float(i), true);
        if (i + 1 < bands) part = ClipHalf(part, 1, first + band * float(i + 1), false);
        if (part.n < 3) continue;
        SDL_Vertex out[ClipPolygon::kCapacity];
        for (int k = 0; k < part.n; ++k) out[k] = FromClip(part.v[k]);
        AddFan(texture, out, part.n, opaque);
    }
}

void DrawList::AddFan(const Texture* texture, const SDL_Vertex* polygon, int count, bool opaque) {
    Batch& b = BatchFor(texture, count, opaque);
    int base = static_cast<int>(vertices_.size()) - b.firstVertex;
    vertices_.insert(vertices_.end(), polygon, polygon + count);
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
    b.indexCount += 3 * (count - 2);
    float twiceArea = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint &p = polygon[i].position, &q = polygon[(i + 1) % count].position;
        twiceArea += p.x * q.y - q.x * p.y;
    }
    bool solid = texture ? opaque : blend_ == BlendMode::Alpha && std::all_of(polygon, polygon + count, [](const SDL_Vertex& v) {
        return v.color.a == 255;
    });
    Tally(polygon, count, std::fabs(twiceArea) / 2, solid && count == 4);
}

void DrawList::Tally(const SDL_Vertex* polygon, int count, float area, bool opaque) {
    Batch& b = batches_.back();
    Extent e = Bounds(polygon, count);
    b.area += area;
    b.bounds = {std::min(b.bounds.x0, e.x0), std::min(b.bounds.y0, e.y0), std::max(b.bounds.x1, e.x1),
                std::max(b.bounds.y1, e.y1)};
    const PixelRect box{e.x0, e.y0, e.x1, e.y1};
    // Only an upright rectangle fills its whole box.
    if (!opaque || area < box.area() * 0.999f) return;
    AddCover(box, static_cast<int>(batches_.size()) - 1);
}

// Pieces of one backdrop in one batch (bands, tiles, overlapping strips) grow
// into one rectangle wherever two line up and touch, in whatever order they
// come.
void DrawList::AddCover(PixelRect box, int batch) {
    constexpr size_t kLooked = 16;  // the batch's last few pieces are enough
    auto touch = [](float a0, float a1, float b0, float b1) { return a0 <= b1 && b0 <= a1; };
    for (bool grown = true; grown;) {
        grown = false;
        for (size_t k = covers_.size(), looked = 0; k-- > 0 && covers_[k].batch == batch && looked < kLooked; ++looked) {
            const PixelRect& c = covers_[k].box;
            if (c.contains(box)) return;
            const bool column = c.x0 == box.x0 && c.x1 == box.x1 && touch(c.y0, c.y1, box.y0, box.y1);
            const bool row = c.y0 == box.y0 && c.y1 == box.y1 && touch(c.x0, c.x1, box.x0, box.x1);
            if (!column && !row && !box.contains(c)) continue;
            box = {std::min(c.x0, box.x0), std::min(c.y0, box.y0), std::max(c.x1, box.x1), std::max(c.y1, box.y1)};
            covers_.erase(covers_.begin() + long(k));
            grown = true;
            break;
        }
    }
    covers_.push_back({box, batch});
}

bool DrawList::coversTarget() const {
    if (coversTarget_) return true;
    if (clips_.size() < 2) return false;
    const SDL_Rect& t = clips_[1];
    const PixelRect target{float(t.x), float(t.y), float(t.x + t.w), float(t.y + t.h)};
    return std::any_of(covers_.begin(), covers_.end(), [&](const Cover& c) { return c.box.covers(target); });
}

void DrawList::AddQuad(const Texture* texture, const Vec2 (&positions)[4], const Vec2 (&uvs)[4], Color tint,
                       bool opaque) {
    if (!(tint.a > 0) || clipEmpty()) return;
    SDL_Color color = ToSdl(tint);
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = view_.Apply(positions[i]);
        quad[i] = {{p.x, p.y}, color, {uvs[i].x, uvs[i].y}};
    }
    AddPolygon(texture, quad, 4, opaque && texture && color.a == 255 && blend_ == BlendMode::Alpha);
}

void DrawList::AddMesh(const Texture* texture, std::span<const Vec2> positions, std::span<const Vec2> uvs,
                       std::span<const int> indices, Color tint, std::span<const Color> colors) {
    if (!(tint.a > 0) || clipEmpty() || positions.empty() || indices.empty()) return;
    const int n = static_cast<int>(positions.size());
    SDL_Color flat = ToSdl(tint);
    mesh_.clear();
    for (int i = 0; i < n; ++i) {
        Vec2 p = view_.Apply(positions[i]);
        Vec2 uv = i < static_cast<int>(uvs.size()) ? uvs[i] : Vec2{};
        SDL_Color c = flat;
        if (i < static_cast<int>(colors.size())) {
            const Color& v = colors[i];
            c = ToSdl({v.r * tint.r, v.g * tint.g, v.b * tint.b, v.a * tint.a});
        }
        mesh_.push_back({{p.x, p.y}, c, {uv.x, uv.y}});
    }
    bool finite = std::all_of(mesh_.begin(), mesh_.end(), Finite);
    if (finite && SafeAsIs(texture, mesh_.data(), n, clip())) {
        Batch& b = BatchFor(texture, n, false);
        int base = static_cast<int>(vertices_.size()) - b.firstVertex;
        vertices_.insert(vertices_.end(), mesh_.begin(), mesh_.end());
        float area = 0;
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            const SDL_FPoint &p = mesh_[std::clamp(indices[t], 0, n - 1)].position,
                             &q = mesh_[std::clamp(indices[t + 1], 0, n - 1)].position,
                             &r = mesh_[std::clamp(indices[t + 2], 0, n - 1)].position;
            area += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
        }
        for (int i : indices) indices_.push_back(base + std::clamp(i, 0, n - 1));
        b.indexCount += static_cast<int>(indices.size());
        Tally(mesh_.data(), n, area, false);
        return;
    }
    // Some of it reaches outside: cut it triangle by triangle.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        SDL_Vertex tri[3];
        for (int k = 0; k < 3; ++k) tri[k] = mesh_[std::clamp(indices[t + k], 0, n - 1)];
        AddPolygon(texture, tri, 3);
    }
}

void DrawList::PushClip(const SDL_Rect& pixels) {
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&clips_.back(), &pixels, &inside)) inside = {0, 0, 0, 0};
    clips_.push_back(inside);
}

void DrawList::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

SDL_BlendMode DrawList::ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
        default: return SDL_BLENDMODE_BLEND;
    }
}

int DrawList::Execute(SDL_Renderer* renderer) const {
    int calls = 0;
    for (const Batch& b : batches_) {
        if (b.hidden) continue;
        SDL_Texture* t = nullptr;
        if (b.texture && !(t = b.texture->sdl())) continue;  // never draw a missing texture as a flat block
        // A texture is shared by every draw of it, so its mode is set per batch.
        if (t)
            SDL_SetTextureBlendMode(t, b.opaque ? SDL_BLENDMODE_NONE : ToSdl(b.blend));
        else
            SDL_SetRenderDrawBlendMode(renderer, ToSdl(b.blend));
        SDL_RenderSetClipRect(renderer, &b.clip);
        SDL_RenderGeometry(renderer, t, &vertices_[b.firstVertex], b.vertexCount, &indices_[b.firstIndex], b.indexCount);
        ++calls;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return calls;
}

}  // namespace eng
