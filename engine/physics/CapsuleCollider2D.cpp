/*
 * Builds an upright capsule from up to three Box2D shapes, all handed to the same callback.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

#include "engine/core/Reflect.h"

namespace eng {

void CapsuleCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r.Field("size", size);
}

void CapsuleCollider2D::BuildShape(float sx, float sy, Vec2 local, float angle,
                                   const std::function<void(const b2Shape&)>& add) const {
    float w = size.x * sx, h = size.y * sy;
    if (w <= 0 || h <= 0) return;
    float radius = w * 0.5f;
    // Half the straight part: size 0.5 by 1 at scale 1 gives radius 0.25 and half 0.25. A capsule
    // no taller than wide gets 0.
    float half = std::max(0.0f, h * 0.5f - radius);
    // Two end circles and a box between them, turned with the collider.
    float c = std::cos(angle), s = std::sin(angle);
    Vec2 up{-s * half, c * half};
    for (Vec2 centre : {local + up, local - up}) {
        b2CircleShape circle;
        circle.m_radius = radius;
        circle.m_p.Set(centre.x, centre.y);
        add(circle);
    }
    // Box2D needs a polygon with area, so no box is added when half is 0.
    if (half > 0) {
        b2PolygonShape box;
        box.SetAsBox(radius, half, {local.x, local.y}, angle);
        add(box);
    }
}

}  // namespace eng
