/*
 * A damped spring leans a carried pet against its sideways speed: Step advances the angle and
 * Apply poses the pet at it.
 */
#include "game/world/CarrySway.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/world/PetTurn.h"

namespace game {

void CarrySway::Step(float dt, float x, bool carried) {
    if (!(dt > 0)) return;
    // The first carried step counts as standing still, since lastX_ may date from an earlier
    // carry. A speed of 4 aims for -10 degrees; 8 reaches the limit.
    const float speed = tracking_ && carried ? (x - lastX_) / dt : 0;
    lastX_ = x;
    tracking_ = carried;
    if (!carried && !swinging_) return;
    // Moving right, the feet trail to the left: a clockwise (negative) lean.
    const float target = std::clamp(-speed * kDegreesPerSpeed, -kMaxDegrees, kMaxDegrees);
    velocity_ += (kStiffness * (target - degrees_) - kDamping * velocity_) * dt;
    degrees_ += velocity_ * dt;
    swinging_ = carried || std::fabs(degrees_) > kRestDegrees || std::fabs(velocity_) > kRestDegrees;
    if (!swinging_) degrees_ = velocity_ = 0;
}

void CarrySway::Apply(eng::Transform& anim) const { TurnPetRound(anim, {0, 0, 0}, degrees_, kGripHeight); }

void CarrySway::Reset() { *this = CarrySway(); }

}  // namespace game
