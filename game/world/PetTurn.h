#pragma once
// Turns a pet's animation object round a point above its feet (the middle of
// the body for a somersault, the grip for a carried pet's swing), so that
// point stays where it is.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace game {

inline void TurnPetRound(eng::Transform& anim, eng::Vec3 rest, float degrees, float pivotHeight) {
    const float a = degrees * eng::kDegToRad;
    anim.SetLocalEulerAngles({0, 0, degrees});
    anim.SetLocalPosition(rest + eng::Vec3{pivotHeight * std::sin(a), pivotHeight * (1 - std::cos(a)), 0});
}

}  // namespace game
