/*
 * Ties the component's settings to a Box2D body that exists only from OnEnable to OnDisable.
 * Setters store the value in a member and pass it on when there is a body, so a change made while
 * disabled takes effect once OnEnable builds the next body from the members. The velocity is read
 * from the body while there is one and from pendingVelocity_ otherwise.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics2D.h"

namespace eng {
namespace {
constexpr const char* kBodyTypeNames[] = {"Static", "Kinematic", "Dynamic"};

b2BodyType ToBox2D(BodyType t) {
    switch (t) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
    }
    return b2_dynamicBody;
}
}  // namespace

void Rigidbody2D::Reflect(Reflector& r) {
    r.Enum("bodyType", bodyType_, kBodyTypeNames);
    r.Field("gravityScale", gravityScale_);
    r.Field("freezeRotation", freezeRotation);
    r.Field("mass", mass);
    r.Field("neverSleep", neverSleep_);
    if (!r.IsReading()) {
        Vec2 v = velocity();
        r.State("velocityX", v.x);
        r.State("velocityY", v.y);
    }
    // New values reach a live body here; without one, OnEnable picks them up. SetType recomputes
    // the mass, so ApplyMass has to come after it.
    if (r.IsReading() && body_) {
        body_->SetType(ToBox2D(bodyType_));
        body_->SetGravityScale(gravityScale_);
        body_->SetSleepingAllowed(!neverSleep_);
        ApplyMass();
    }
}

void Rigidbody2D::OnEnable() {
    b2BodyDef def;
    def.type = ToBox2D(bodyType_);
    Vec3 p = transform().position();
    def.position.Set(p.x, p.y);
    // Box2D takes radians: a z angle of 90 degrees becomes about 1.571.
    def.angle = transform().eulerAngles().z * kDegToRad;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation;
    def.linearVelocity.Set(pendingVelocity_.x, pendingVelocity_.y);
    def.bullet = false;
    def.allowSleep = !neverSleep_;
    body_ = Physics2D::world().CreateBody(&def);
    writtenVersion_ = transform().worldVersion();
    Physics2D::Register(this);
}

void Rigidbody2D::OnDisable() {
    // Has to run while the body still exists; OnEnable gives this velocity to the next body.
    pendingVelocity_ = velocity();
    Physics2D::Unregister(this);
    if (body_) Physics2D::world().DestroyBody(body_);
    body_ = nullptr;
}

void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType_ = type;
    if (body_) {
        body_->SetType(ToBox2D(type));
        body_->SetAwake(true);
        ApplyMass();
    }
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || mass <= 0 || body_->GetType() != b2_dynamicBody) return;
    b2MassData data;
    body_->GetMassData(&data);
    // Inertia grows with the mass: shapes weighing 2 under a set mass of 6 give a scale of 3 and
    // three times the inertia. A computed mass of 0 gives 1 and avoids the division.
    float scale = data.mass > 0 ? mass / data.mass : 1;
    data.I *= scale;
    data.mass = mass;
    body_->SetMassData(&data);
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    pendingVelocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    // Without a body the impulse is dropped, not kept for later as SetVelocity keeps its value.
    if (!body_) return;
    Physics2D::SyncTransforms();
    body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Rigidbody2D::SetNeverSleep(bool never) {
    neverSleep_ = never;
    if (body_) body_->SetSleepingAllowed(!never);
}

void Rigidbody2D::SetGravityScale(float g) {
    gravityScale_ = g;
    if (body_) body_->SetGravityScale(g);
}

}  // namespace eng
