/*
 * Builds one Box2D circle; the angle parameter is unnamed because turning a circle changes
 * nothing.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "engine/core/Reflect.h"

namespace eng {

void CircleCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r.Field("radius", radius);
}

void CircleCollider2D::BuildShape(float sx, float sy, Vec2 local, float,
                                  const std::function<void(const b2Shape&)>& add) const {
    // Radius 0.5 at scale 2 by 3 gives 1.5.
    float rr = radius * std::max(sx, sy);
    if (rr <= 0) return;
    b2CircleShape circle;
    circle.m_radius = rr;
    circle.m_p.Set(local.x, local.y);
    add(circle);
}

}  // namespace eng
