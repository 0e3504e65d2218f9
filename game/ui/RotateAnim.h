#pragma once
// Spins a UI element forever: adds targetRotate (degrees, on the world axes)
// over `time` seconds, linear, and starts again.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class GameObject;
}

namespace game {

class RotateAnim : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "RotateAnim";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    eng::GameObject* trans = nullptr;  // none: this object
    eng::Vec3 targetRotate{0, 0, -360};
    float time = 2;

protected:
    void Start() override;

private:
    eng::TweenHandle spin_;
};

}  // namespace game
