#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace eng {

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.resize(1);
    blend_ = BlendMode::Alpha;
}

SDL_Color DrawList::ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, int vertexCount) {
    const SDL_Rect& c = clip();
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && last.blend == blend_ && SDL_RectEquals(&last.clip, &c)) {
            last.vertexCount += vertexCount;
            return last;
        }
    }
    batches_.push_back(
        {texture, c, blend_, static_cast<int>(vertices_.size()), vertexCount, static_cast<int>(indices_.size()), 0});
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

// A convex polygon of at most 4 corners cut by 4 edges has at most 8.
struct ClipPolygon {
    ClipVertex v[12];
    int n = 0;
};

// Cuts a convex polygon to the rectangle, keeping texture coordinates and
// colours exact (they are affine across a triangle). SDL's software
// rasteriser misbehaves on triangles reaching far outside the target, and a
// transition's covering circle does exactly that.
ClipPolygon ClipToRect(const ClipPolygon& in, const SDL_Rect& r) {
    const float edges[4] = {float(r.x), float(r.y), float(r.x + r.w), float(r.y + r.h)};
    ClipPolygon poly = in, out;
    for (int e = 0; e < 4 && poly.n > 0; ++e) {
        auto inside = [&](const ClipVertex& v) {
            switch (e) {
                case 0: return v.x >= edges[0];
                case 1: return v.y >= edges[1];
                case 2: return v.x <= edges[2];
                default: return v.y <= edges[3];
            }
        };
        auto cut = [&](const ClipVertex& p, const ClipVertex& q) {
            float t = (e % 2 == 0) ? (edges[e] - p.x) / (q.x - p.x) : (edges[e] - p.y) / (q.y - p.y);
            return Mix(p, q, t);
        };
        out.n = 0;
        for (int i = 0; i < poly.n; ++i) {
            const ClipVertex& cur = poly.v[i];
            const ClipVertex& prev = poly.v[(i + poly.n - 1) % poly.n];
            if (inside(cur)) {
                if (!inside(prev)) out.v[out.n++] = cut(prev, cur);
                out.v[out.n++] = cur;
            } else if (inside(prev)) {
                out.v[out.n++] = cut(prev, cur);
            }
        }
        poly = out;
    }
    return poly;
}

bool InsideRect(const SDL_Vertex* v, int n, const SDL_Rect& r) {
    for (int i = 0; i < n; ++i)
        if (v[i].position.x < r.x || v[i].position.y < r.y || v[i].position.x > r.x + r.w ||
            v[i].position.y > r.y + r.h)
            return false;
    return true;
}

}  // namespace

void DrawList::AddPolygon(const Texture* texture, const SDL_Vertex* polygon, int count) {
    if (count < 3) return;
    if (!InsideRect(polygon, count, clip())) {
        ClipPolygon poly;
        for (int i = 0; i < count && i < 4; ++i) poly.v[poly.n++] = ToClip(polygon[i]);
        poly = ClipToRect(poly, clip());
        if (poly.n < 3) return;
        SDL_Vertex clipped[12];
        for (int i = 0; i < poly.n; ++i) clipped[i] = FromClip(poly.v[i]);
        AddFan(texture, clipped, poly.n);
        return;
    }
    AddFan(texture, polygon, count);
}

void DrawList::AddFan(const Texture* texture, const SDL_Vertex* polygon, int count) {
    Batch& b = BatchFor(texture, count);
    int base = static_cast<int>(vertices_.size()) - b.firstVertex;
    vertices_.insert(vertices_.end(), polygon, polygon + count);
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
    b.indexCount += 3 * (count - 2);
}

void DrawList::AddQuad(const Texture* texture, const Vec2 (&positions)[4], const Vec2 (&uvs)[4], Color tint) {
    if (tint.a <= 0 || clipEmpty()) return;
    SDL_Color color = ToSdl(tint);
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = view_.Apply(positions[i]);
        quad[i] = {{p.x, p.y}, color, {uvs[i].x, uvs[i].y}};
    }
    AddPolygon(texture, quad, 4);
}

void DrawList::AddMesh(const Texture* texture, std::span<const Vec2> positions, std::span<const Vec2> uvs,
                       std::span<const int> indices, Color tint, std::span<const Color> colors) {
    if (tint.a <= 0 || clipEmpty() || positions.empty() || indices.empty()) return;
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
    if (InsideRect(mesh_.data(), n, clip())) {
        Batch& b = BatchFor(texture, n);
        int base = static_cast<int>(vertices_.size()) - b.firstVertex;
        vertices_.insert(vertices_.end(), mesh_.begin(), mesh_.end());
        for (int i : indices) indices_.push_back(base + std::clamp(i, 0, n - 1));
        b.indexCount += static_cast<int>(indices.size());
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
        SDL_Texture* t = nullptr;
        if (b.texture && !(t = b.texture->sdl())) continue;  // never draw a missing texture as a flat block
        // A texture is shared by every draw of it, so its mode is set per batch.
        if (t)
            SDL_SetTextureBlendMode(t, ToSdl(b.blend));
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
