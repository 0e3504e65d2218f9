/*
 * Turns a camera's position and size into a mapping between world units and pixels. target()
 * decides the viewport, and the rest follows from it, computed afresh on each call, so nothing
 * here needs refreshing after a move.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Atlas.h"
#include "engine/render/RenderTexture.h"

namespace eng {

void Camera::Reflect(Reflector& r) {
    r.Field("orthographicSize", orthographicSize);
    r.Field("backgroundColor", backgroundColor);
    r.Field("depth", depth);
    r.Field("cullingMask", cullingMask);
    r.Field("targetTexture", targetTexture, AssetKind::Texture);
}

void Camera::OnEnable() { cameras_.push_back(this); }
void Camera::OnDisable() { std::erase(cameras_, this); }

Camera* Camera::main() {
    for (Camera* c : cameras_)
        if (!c->target()) return c;
    return nullptr;
}

RenderTexture* Camera::target() const {
    if (target_) return target_;
    if (targetTexture.name.empty()) return nullptr;
    // A name held by a plain texture casts to null, so the camera then counts as drawing to the
    // screen.
    return dynamic_cast<RenderTexture*>(Atlas::GetTexture(targetTexture.name));
}

Viewport Camera::viewport() const {
    if (RenderTexture* t = target()) return {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
    return Screen::viewport();
}

WorldRect Camera::viewBounds() const {
    Viewport v = viewport();
    float halfH = orthographicSize;
    float halfW = v.h > 0 ? halfH * v.w / v.h : 0;
    Vec3 p = transform().position();
    return {p.x - halfW, p.y - halfH, p.x + halfW, p.y + halfH};
}

Affine2 Camera::WorldToPixel() const {
    Viewport v = viewport();
    float k = orthographicSize > 0 ? v.h / (2 * orthographicSize) : 0;
    Vec3 p = transform().position();
    // Negative k flips y, as pixels run downwards. With size 9.6 and a viewport 1920 tall, k is
    // 100, and a point 9.6 above the camera lands on v.y, the top edge.
    return {k, 0, 0, -k, v.x + v.w / 2 - p.x * k, v.y + v.h / 2 + p.y * k};
}

Vec2 Camera::WorldToScreen(Vec3 world) const { return WorldToPixel().Apply(world.xy()); }

Vec3 Camera::ScreenToWorld(Vec2 screenPixels) const {
    Vec2 w = WorldToPixel().Inverse().Apply(screenPixels);
    return {w.x, w.y, 0};
}

}  // namespace eng
