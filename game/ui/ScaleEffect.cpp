/*
 * Starts one endless scale tween on trans, or on this object when trans is unset, and keeps its
 * handle for the state dump.
 */
#include "game/ui/ScaleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void ScaleEffect::Reflect(eng::Reflector& r) {
    r.Field("trans", trans);
    r.Field("targetScale", targetScale);
    r.Field("time", time);
    r.State("pulse", pulse_.IsActive());
}

void ScaleEffect::Start() {
    eng::Transform& t = trans ? trans->transform() : transform();
    // Yoyo plays each second loop backwards, so a full pulse lasts twice time, 1.2 seconds by
    // default.
    pulse_ = eng::Tweens::Scale(t, targetScale, time)
                 .SetEase(eng::Ease::OutBack)
                 .SetLoops(eng::kLoopForever, eng::LoopType::Yoyo);
}

}  // namespace game
