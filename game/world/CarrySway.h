#pragma once
// A carried pet hangs from the finger like a pendulum: dragged sideways its
// feet trail behind the motion, and it swings back to hanging straight once
// the finger stops or lets go.
#include "engine/core/Math.h"

namespace eng {
class Transform;
}

namespace game {

class CarrySway {
public:
    // Degrees of lean per world unit a second of sideways speed, and the most.
    static constexpr float kDegreesPerSpeed = 2.5f;
    static constexpr float kMaxDegrees = 20;
    // The swing's spring (per second squared) and damping (per second):
    // about one visible overshoot, settled within half a second.
    static constexpr float kStiffness = 120;
    static constexpr float kDamping = 14;
    // Where the pet is held, above its feet, in its own units.
    static constexpr float kGripHeight = 2.0f;
    // Below this lean and swing speed the pet hangs straight again.
    static constexpr float kRestDegrees = 0.05f;

    // One physics step of dt seconds; the pet's root is at x now.
    // `carried` false lets the swing die out.
    void Step(float dt, float x, bool carried);
    // Poses the animation object (resting at its local origin) at the lean.
    void Apply(eng::Transform& anim) const;
    void Reset();
    bool AtRest() const { return !swinging_; }

private:
    float degrees_ = 0, velocity_ = 0, lastX_ = 0;
    bool swinging_ = false, tracking_ = false;
};

}  // namespace game
