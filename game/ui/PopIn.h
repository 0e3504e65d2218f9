#pragma once
// Shows a part of a screen by growing it from nothing to its size in the
// layout with a small overshoot, the way things come in, never there at once.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace game {

inline void PopIn(eng::Component& part, float seconds) {
    eng::Transform& t = part.transform();
    const eng::Vec3 size = t.localScale();
    t.SetLocalScale({0, 0, size.z});
    part.gameObject().SetActive(true);
    eng::Tweens::Scale(t, size, seconds).SetEase(eng::Ease::OutBack);
}

}  // namespace game
