/*
 * Turns the size and world scale into a single Box2D polygon.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include "engine/core/Reflect.h"

namespace eng {

void BoxCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r.Field("size", size);
}

void BoxCollider2D::BuildShape(float sx, float sy, Vec2 local, float angle,
                               const std::function<void(const b2Shape&)>& add) const {
    // SetAsBox takes half extents: size 2 by 1 at scale 3 by 1 gives hx 3, hy 0.5.
    float hx = size.x * sx * 0.5f, hy = size.y * sy * 0.5f;
    if (hx <= 0 || hy <= 0) return;
    b2PolygonShape box;
    box.SetAsBox(hx, hy, {local.x, local.y}, angle);
    add(box);
}

}  // namespace eng
