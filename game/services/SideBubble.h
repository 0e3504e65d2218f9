#pragma once
// A decoration bubble beside an overlay button (the heart by the club, the
// coin by the shop). The room moves under it, so it steps aside for the room:
// while a pet's face or a speech bubble lies under its place it pops out, and
// it pops back in once they have moved on. Sliding it elsewhere was rejected:
// the bubble points at its button, and anywhere else it points at nothing.
#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class GameObject;
}

namespace game {

class SideBubble : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "SideBubble";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kOutSeconds = 0.2f;
    static constexpr float kInSeconds = 0.3f;
    // Once out, it waits for the room to be this much clearer (world units) before it
    // comes back, so a face lingering on its edge does not make it blink.
    static constexpr float kClearMargin = 0.3f;

    eng::GameObject* picture = nullptr;  // what pops; this object keeps the place

    bool IsOut() const { return out_; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    // Whether anything of the room lies over this place grown by margin.
    bool Covered(float margin) const;
    eng::WorldRect Place() const;

    bool out_ = false;
    eng::TweenHandle pop_;
};

}  // namespace game
