/*
 * Counts the seconds the star is selected and, when they reach timeWait, starts one full turn
 * whose end calls Complete on the module. Init clears the count and the latch, so the star can be
 * earned again in the next play.
 */
#include "game/services/injection/Star.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/Sfx.h"
#include "game/services/injection/ActionModule.h"

namespace game {

void Star::Reflect(eng::Reflector& r) {
    TargetItem::Reflect(r);
    r.Field("timeWait", timeWait);
    r.State("timeCount", timeCount);
    r.State("callOneTime", callOneTime);
    r.Field("popAway", popAway);
}

void Star::Init() {
    TargetItem::Init();
    timeCount = 0;
    callOneTime = false;
}

void Star::SelectedUpdate() {
    timeCount += eng::Time::deltaTime();
    // The latch matters because timeCount stays above timeWait: without it each further selected
    // frame would start another turn.
    if (callOneTime || timeCount < timeWait) return;
    callOneTime = true;
    eng::Log::Info("RotateStar");
    eng::Tweens::RotateBy(transform(), {0, 0, 360}, kTurnSeconds).OnComplete([this] {
        if (!actionModuleContain) {
            eng::Log::Error("null ActionModuleContain");
            return;
        }
        actionModuleContain->Complete();
    });
    if (popAway) PopAway();
}

void Star::PopAway() {
    const eng::Vec3 size = transform().localScale();
    eng::Transform& t = transform();
    // The swell starts at 2 - 0.1 - 0.2 = 1.7 s and the shrink at 1.8 s, so the star reaches
    // nothing at 2 s, as the turn ends.
    eng::Tweens::Sequence()
        .Insert(kTurnSeconds - kSwellSeconds - kShrinkSeconds,
                eng::Tweens::Scale(t, size * kSwell, kSwellSeconds).OnStart([] { Sfx::Play(kPopSound); }))
        .Append(eng::Tweens::Scale(t, {0, 0, 0}, kShrinkSeconds).SetEase(eng::Ease::InBack))
        .SetLink(gameObject().handle());
}

}  // namespace game
