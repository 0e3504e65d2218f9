/*
 * Places each sprite a skeleton shows as four corners, then queues them as quads or folds them
 * into a box. Submit and Bounds both fill the shared items_ buffer from the Skeleton, resolve
 * sprites through SpriteFor and place them with Corners. Cached sprites and boxes are renewed when
 * Atlas::version() changes.
 */
#include "engine/skeleton/SkeletonMesh.h"

#include <algorithm>

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"

namespace eng {
namespace {

void Grow(WorldRect& r, Vec2 p) {
    if (r.empty()) {
        r = {p.x, p.y, p.x, p.y};
        return;
    }
    r.xMin = std::min(r.xMin, p.x);
    r.yMin = std::min(r.yMin, p.y);
    r.xMax = std::max(r.xMax, p.x);
    r.yMax = std::max(r.yMax, p.y);
}

}  // namespace

// A slot's entry is reused while sprite name and atlas version both match. Otherwise prefix "big_"
// with sprite "ear" tries "big_ear" first, then "ear".
const Sprite* SkeletonMesh::SpriteFor(const DrawItem& item) {
    if (item.slot < 0) return nullptr;
    if (static_cast<size_t>(item.slot) >= cache_.size()) cache_.resize(item.slot + 1);
    CachedSprite& c = cache_[item.slot];
    if (c.atlasVersion != Atlas::version() || c.name != item.sprite) {
        c.name.assign(item.sprite);
        c.sprite = variant_.empty() ? nullptr : Atlas::FindSprite(variant_ + c.name);
        if (!c.sprite) c.sprite = Atlas::GetSprite(c.name);
        c.atlasVersion = Atlas::version();
    }
    return c.sprite;
}

// The early return keeps the caches alive, as SkeletonGraphic sets the variant on every Submit. A
// real change drops the boxes too, since another sprite may differ in size.
void SkeletonMesh::SetSpriteVariant(std::string prefix) {
    if (prefix == variant_) return;
    variant_ = std::move(prefix);
    cache_.clear();
    measured_ = {};
}

// With pivot (0.5, 0.5) and a width of 2 units, x runs from -1 to 1 before the transform. Submit
// pairs its uvs with this corner order.
void SkeletonMesh::Corners(const DrawItem& item, const Sprite& s, const Affine2& objectWorld, Vec2 (&out)[4]) const {
    const float w = s.w / Sprite::kPixelsPerUnit, h = s.h / Sprite::kPixelsPerUnit;
    const float x0 = -s.pivot.x * w, y0 = -s.pivot.y * h;
    const Affine2 m = objectWorld * item.world;
    out[0] = m.Apply({x0, y0});
    out[1] = m.Apply({x0 + w, y0});
    out[2] = m.Apply({x0 + w, y0 + h});
    out[3] = m.Apply({x0, y0 + h});
}

void SkeletonMesh::Submit(const Skeleton& skeleton, const Affine2& objectWorld, Color tint, DrawList& list) {
    skeleton.CollectDrawItems(items_);
    for (const DrawItem& item : items_) {
        const Sprite* s = SpriteFor(item);
        if (!s) continue;
        Color c{item.color.r * tint.r, item.color.g * tint.g, item.color.b * tint.b, item.color.a * tint.a};
        if (c.a <= 0) continue;
        Vec2 corners[4];
        Corners(item, *s, objectWorld, corners);
        const Vec2 uvs[4] = {s->Uv(0, 0), s->Uv(1, 0), s->Uv(1, 1), s->Uv(0, 1)};
        list.AddQuad(s->texture, corners, uvs, c);
    }
}

WorldRect SkeletonMesh::Bounds(const Skeleton& skeleton, const Affine2& objectWorld) {
    Measured& m = measured_;
    if (m.stamp != skeleton.PoseStamp() || m.atlasVersion != Atlas::version()) {
        skeleton.CollectDrawItems(items_);
        m = {skeleton.PoseStamp(), Atlas::version(), objectWorld, WorldRect::Empty(), WorldRect::Empty()};
        for (const DrawItem& item : items_) {
            const Sprite* s = SpriteFor(item);
            if (!s) continue;
            Vec2 corners[4];
            Corners(item, *s, objectWorld, corners);
            for (Vec2 p : corners) Grow(m.world, p);
            Corners(item, *s, Affine2{}, corners);
            for (Vec2 p : corners) Grow(m.local, p);
        }
    }
    // A box measured at another placement is derived from the local one: corners at -1 and 1 on
    // both axes, turned by 45 degrees, reach about 1.41 each way.
    if (objectWorld == m.objectWorld || m.local.empty()) return m.world;
    WorldRect moved = WorldRect::Empty();
    for (Vec2 p : {Vec2{m.local.xMin, m.local.yMin}, Vec2{m.local.xMax, m.local.yMin}, Vec2{m.local.xMax, m.local.yMax},
                   Vec2{m.local.xMin, m.local.yMax}})
        Grow(moved, objectWorld.Apply(p));
    return moved;
}

}  // namespace eng
