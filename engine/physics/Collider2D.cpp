#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

void Collider2D::Reflect(Reflector& r) {
    r.Field("isTrigger", isTrigger);
    r.Field("offset", offset);
    if (r.IsReading()) dirty_ = true;
}

GameObject& Collider2D::attachedObject() const {
    return rigidbody_ ? rigidbody_->gameObject() : gameObject();
}

void Collider2D::OnEnable() {
    dirty_ = true;
    Physics2D::Register(this);
}

void Collider2D::OnDisable() {
    Physics2D::Unregister(this);
    Release();
}

void Collider2D::Release() {
    if (ownBody_) {
        Physics2D::world().DestroyBody(ownBody_);  // takes its fixtures along
    } else if (rigidbody_ && rigidbody_->body()) {
        for (b2Fixture* f : fixtures_) rigidbody_->body()->DestroyFixture(f);
        rigidbody_->ApplyMass();
    }
    ownBody_ = nullptr;
    fixtures_.clear();
    rigidbody_ = nullptr;
}

namespace {
b2Vec2 V(Vec2 v) { return {v.x, v.y}; }
}  // namespace

void BoxCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r.Field("size", size);
}

void BoxCollider2D::BuildShape(float sx, float sy, Vec2 local, float angle,
                               const std::function<void(const b2Shape&)>& add) const {
    float hx = size.x * sx * 0.5f, hy = size.y * sy * 0.5f;
    if (hx <= 0 || hy <= 0) return;
    b2PolygonShape box;
    box.SetAsBox(hx, hy, V(local), angle);
    add(box);
}

void CircleCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r.Field("radius", radius);
}

void CircleCollider2D::BuildShape(float sx, float sy, Vec2 local, float,
                                  const std::function<void(const b2Shape&)>& add) const {
    float rr = radius * std::max(sx, sy);
    if (rr <= 0) return;
    b2CircleShape circle;
    circle.m_radius = rr;
    circle.m_p = V(local);
    add(circle);
}

void CapsuleCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r.Field("size", size);
}

void CapsuleCollider2D::BuildShape(float sx, float sy, Vec2 local, float angle,
                                   const std::function<void(const b2Shape&)>& add) const {
    float w = size.x * sx, h = size.y * sy;
    if (w <= 0 || h <= 0) return;
    float radius = w * 0.5f;
    float half = std::max(0.0f, h * 0.5f - radius);
    // Two end circles and a box between them, turned with the collider.
    float c = std::cos(angle), s = std::sin(angle);
    Vec2 up{-s * half, c * half};
    for (Vec2 centre : {local + up, local - up}) {
        b2CircleShape circle;
        circle.m_radius = radius;
        circle.m_p = V(centre);
        add(circle);
    }
    if (half > 0) {
        b2PolygonShape box;
        box.SetAsBox(radius, half, V(local), angle);
        add(box);
    }
}

}  // namespace eng
