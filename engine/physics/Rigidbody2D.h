#pragma once
// A body the physics world moves (dynamic), moves by velocity (kinematic) or
// keeps still (static). Colliders on its object and children are its shapes.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

enum class BodyType { Static, Kinematic, Dynamic };

class Rigidbody2D : public Component {
public:
    static constexpr const char* kTypeName = "Rigidbody2D";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    BodyType bodyType() const { return bodyType_; }
    void SetBodyType(BodyType type);
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    void AddImpulse(Vec2 impulse);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float g);
    bool freezeRotation = true;
    // A body at rest falls asleep, and a sleeping body misses the triggers
    // that move into it (a road scrolling under a car standing still).
    bool neverSleep() const { return neverSleep_; }
    void SetNeverSleep(bool never);
    // Kilograms when above 0; else the shapes' area at density 1 decides.
    float mass = 0;

    b2Body* body() const { return body_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    friend class Collider2D;
    // Box2D recomputes the mass from the shapes whenever they or the type
    // change; a set mass is put back each time.
    void ApplyMass();
    BodyType bodyType_ = BodyType::Dynamic;
    float gravityScale_ = 1;
    bool neverSleep_ = false;
    Vec2 pendingVelocity_{};
    b2Body* body_ = nullptr;
    uint64_t writtenVersion_ = 0;  // transform version the body last wrote or read
};

}  // namespace eng
