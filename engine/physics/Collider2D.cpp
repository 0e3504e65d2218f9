/*
 * Ties a collider's place in the physics world to being enabled. Enabling only registers it and
 * marks it dirty; a later sync builds the shape.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

void Collider2D::Reflect(Reflector& r) {
    r.Field("isTrigger", isTrigger);
    r.Field("offset", offset);
    // Sync does not compare offset or a subclass's size, so the flag must force the rebuild.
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
        // The body is the rigidbody's, so just these fixtures go and the mass is applied again.
        for (b2Fixture* f : fixtures_) rigidbody_->body()->DestroyFixture(f);
        rigidbody_->ApplyMass();
    }
    ownBody_ = nullptr;
    fixtures_.clear();
    rigidbody_ = nullptr;
}

}  // namespace eng
