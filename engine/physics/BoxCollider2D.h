#pragma once
// A box, size in world units before scale, turned with its object.
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    static constexpr const char* kTypeName = "BoxCollider2D";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;
    Vec2 size{1, 1};

protected:
    void BuildShape(float sx, float sy, Vec2 local, float angle,
                    const std::function<void(const b2Shape&)>& add) const override;
};

}  // namespace eng
