#pragma once
// A shape in the physics world. It belongs to the nearest Rigidbody2D above
// it (itself included), else to a static body of its own. Sizes are in world
// units before scale; the shape follows the object's world scale and is off
// at scale 0.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace eng {

class Rigidbody2D;

class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{};

    void Reflect(Reflector& r) override;
    // The body's object when attached to one, else this collider's own.
    GameObject& attachedObject() const;
    void MarkDirty() { dirty_ = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Builds the shape in the body's frame; scale is the world scale, local
    // the collider's centre in the body frame, angle relative to the body.
    virtual void BuildShape(float scaleX, float scaleY, Vec2 local, float angle,
                            const std::function<void(const b2Shape&)>& add) const = 0;

private:
    friend class Physics2D;
    void Release();
    Rigidbody2D* rigidbody_ = nullptr;
    b2Body* ownBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    bool dirty_ = true;
    Vec3 builtScale_{};
    Vec2 builtLocal_{};
    float builtAngle_ = 0;
    bool builtTrigger_ = false;
    uint64_t ownWrittenVersion_ = 0;
    uint64_t order_ = 0;  // creation order, the last tie-break of hit order
};

}  // namespace eng
