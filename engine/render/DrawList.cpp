#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace eng {

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.resize(1);
}

SDL_Color DrawList::ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, int vertexCount) {
    const SDL_Rect& c = clip();
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && SDL_RectEquals(&last.clip, &c)) {
            last.vertexCount += vertexCount;
            return last;
        }
    }
    batches_.push_back({texture, c, static_cast<int>(vertices_.size()), vertexCount, static_cast<int>(indices_.size()), 0});
    return batches_.back();
}

void DrawList::AddQuad(const Texture* texture, const Vec2 (&positions)[4], const Vec2 (&uvs)[4], Color tint) {
    if (tint.a <= 0 || clipEmpty()) return;
    Batch& b = BatchFor(texture, 4);
    int base = static_cast<int>(vertices_.size()) - b.firstVertex;
    SDL_Color color = ToSdl(tint);
    for (int i = 0; i < 4; ++i) {
        Vec2 p = view_.Apply(positions[i]);
        vertices_.push_back({{p.x, p.y}, color, {uvs[i].x, uvs[i].y}});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    b.indexCount += 6;
}

void DrawList::AddMesh(const Texture* texture, std::span<const Vec2> positions, std::span<const Vec2> uvs,
                       std::span<const int> indices, Color tint, std::span<const Color> colors) {
    if (tint.a <= 0 || clipEmpty() || positions.empty() || indices.empty()) return;
    const int n = static_cast<int>(positions.size());
    Batch& b = BatchFor(texture, n);
    int base = static_cast<int>(vertices_.size()) - b.firstVertex;
    SDL_Color flat = ToSdl(tint);
    for (int i = 0; i < n; ++i) {
        Vec2 p = view_.Apply(positions[i]);
        Vec2 uv = i < static_cast<int>(uvs.size()) ? uvs[i] : Vec2{};
        SDL_Color c = flat;
        if (i < static_cast<int>(colors.size())) {
            const Color& v = colors[i];
            c = ToSdl({v.r * tint.r, v.g * tint.g, v.b * tint.b, v.a * tint.a});
        }
        vertices_.push_back({{p.x, p.y}, c, {uv.x, uv.y}});
    }
    for (int i : indices) indices_.push_back(base + std::clamp(i, 0, n - 1));
    b.indexCount += static_cast<int>(indices.size());
}

void DrawList::PushClip(const SDL_Rect& pixels) {
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&clips_.back(), &pixels, &inside)) inside = {0, 0, 0, 0};
    clips_.push_back(inside);
}

void DrawList::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

int DrawList::Execute(SDL_Renderer* renderer) const {
    int calls = 0;
    for (const Batch& b : batches_) {
        SDL_Texture* t = nullptr;
        if (b.texture && !(t = b.texture->sdl())) continue;  // never draw a missing texture as a flat block
        SDL_RenderSetClipRect(renderer, &b.clip);
        SDL_RenderGeometry(renderer, t, &vertices_[b.firstVertex], b.vertexCount, &indices_[b.firstIndex], b.indexCount);
        ++calls;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    return calls;
}

}  // namespace eng
