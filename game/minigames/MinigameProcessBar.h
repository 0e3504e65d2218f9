#pragma once
// The mini games' progress bar: a slider from 0 to 1 that glides to each
// new value.
#include "engine/core/Behaviour.h"

namespace eng {
class Slider;
}

namespace game {

class MinigameProcessBar : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "MinigameProcessBar";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kGlideSeconds = 0.2f;

    float timeCount = 0;
    eng::Slider* slide = nullptr;

    void Setup(float time);
    void ChangeValue(float val);
};

}  // namespace game
