#include "game/minigames/MinigameProcessBar.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Slider.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tweens.h"

namespace game {

void MinigameProcessBar::Reflect(eng::Reflector& r) {
    r.Field("timeCount", timeCount);
    r.Field("slide", slide);
}

void MinigameProcessBar::Setup(float time) {
    timeCount = time;
    if (slide) {
        eng::Tweens::KillTweensOf(slide);
        slide->SetValue(0);
    }
}

void MinigameProcessBar::ChangeValue(float val) {
    // Earlier glides are left to run: the drive game calls this every frame,
    // and a glide killed by the next call before its first step would hold
    // the bar still. The newest glide writes last, so the bar follows.
    if (slide) eng::Tweens::Value(*slide, val, kGlideSeconds).SetEase(eng::Ease::Linear);
}

}  // namespace game
