#pragma once
// The drive game's far background: its texture slides left while the road
// runs, after everything else has moved in the frame.
#include "engine/core/Behaviour.h"

namespace eng {
class RawImage;
}

namespace game {

class LoopingBG : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "LoopingBG";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    float scrollSpeed = 0.5f;
    float offset = 0;
    eng::RawImage* mat = nullptr;
    bool isStart = false;

protected:
    void LateUpdate() override;
};

}  // namespace game
