#pragma once
// A vertical capsule: size.x is the diameter, size.y the full height.
#include "engine/physics/Collider2D.h"

namespace eng {

class CapsuleCollider2D : public Collider2D {
public:
    static constexpr const char* kTypeName = "CapsuleCollider2D";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;
    Vec2 size{0.5f, 1};

protected:
    void BuildShape(float sx, float sy, Vec2 local, float angle,
                    const std::function<void(const b2Shape&)>& add) const override;
};

}  // namespace eng
