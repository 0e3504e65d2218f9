/*
 * Restarts a scale tween from fromScale to full size at each enable.
 */
#include "game/economy/PopIn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void PopIn::Reflect(eng::Reflector& r) {
    r.Field("fromScale", fromScale);
    r.Field("time", time);
    r.Field("delay", delay);
}

void PopIn::OnEnable() {
    // A tween still running from an earlier enable would fight over the same scale.
    pop_.Kill();
    transform().SetLocalScale({fromScale, fromScale, 1});
    pop_ = eng::Tweens::Scale(transform(), {1, 1, 1}, time).SetDelay(delay).SetEase(eng::Ease::OutBack);
}

}  // namespace game
