#pragma once
// Pops its object in with a small overshoot every time it is shown, so
// windows and cards never appear abruptly.
#include "engine/core/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class PopIn : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "PopIn";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    float fromScale = 0.6f;
    float time = 0.35f;
    float delay = 0;

protected:
    void OnEnable() override;

private:
    eng::TweenHandle pop_;
};

}  // namespace game
