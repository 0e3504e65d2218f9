#pragma once
// The drive road's lane lines: their texture runs left without end.
#include "engine/core/Behaviour.h"

namespace eng {
class RawImage;
}

namespace game {

class LineRunningEffect : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "LineRunningEffect";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kRunOffset = -10;
    static constexpr float kRunSeconds = 20;

    eng::RawImage* mat = nullptr;

protected:
    void Start() override;
};

}  // namespace game
