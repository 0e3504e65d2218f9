/*
 * Loops a button's scale between 1 and kScale, and puts it back to 1 on stopping.
 */
#include "game/economy/BuyPulse.h"

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace game::BuyPulse {

void Stop(eng::Button* button) {
    if (!button) return;
    eng::Tweens::KillTweensOf(button->gameObject().handle());
    button->transform().SetLocalScale({1, 1, 1});
}

void Start(eng::Button* button) {
    if (!button) return;
    // Stopping first makes a restart in mid-pulse swing from 1 again, not from the scale reached
    // so far.
    Stop(button);
    eng::Tweens::Scale(button->transform(), {kScale, kScale, 1}, kHalfCycleSeconds)
        .SetEase(eng::Ease::Linear)
        .SetLoops(eng::kLoopForever, eng::LoopType::Yoyo);
}

}  // namespace game::BuyPulse
