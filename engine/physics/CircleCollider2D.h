#pragma once
// A circle; a non-uniform scale grows it by the larger axis.
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    static constexpr const char* kTypeName = "CircleCollider2D";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;
    float radius = 0.5f;

protected:
    void BuildShape(float sx, float sy, Vec2 local, float angle,
                    const std::function<void(const b2Shape&)>& add) const override;
};

}  // namespace eng
