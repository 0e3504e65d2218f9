#pragma once
// Pulses a UI element forever: scales it to targetScale over `time` seconds
// (OutBack) and back again.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class GameObject;
}

namespace game {

class ScaleEffect : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "ScaleEffect";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    eng::GameObject* trans = nullptr;  // none: this object
    eng::Vec3 targetScale{1.1f, 1.1f, 1};
    float time = 0.6f;

protected:
    void Start() override;

private:
    eng::TweenHandle pulse_;
};

}  // namespace game
