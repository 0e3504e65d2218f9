/*
 * Scales a button down and back, with away_ recording whether the scale still has to return to 1.
 */
#include "game/audio/PressLook.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void PressLook::Down(eng::Transform& t) {
    release_.Kill();
    t.SetLocalScale({kPressedScale, kPressedScale, kPressedScale});
    away_ = true;
}

void PressLook::Up(eng::Transform& t) {
    release_.Kill();
    // away_ stays true until the spring ends, so Settle can still restore a button hidden halfway.
    release_ = eng::Tweens::Scale(t, 1.0f, kReleaseSeconds)
                   .SetEase(eng::Ease::OutBack)
                   .SetUpdate(true)
                   .OnComplete([this] { away_ = false; });
}

void PressLook::Settle(eng::Transform& t) {
    if (!away_) return;
    release_.Kill();
    t.SetLocalScale({1, 1, 1});
    away_ = false;
}

}  // namespace game
