/*
 * Starts one endless rotation tween on trans, or on this object when trans is unset, and keeps its
 * handle for the state dump.
 */
#include "game/ui/RotateAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void RotateAnim::Reflect(eng::Reflector& r) {
    r.Field("trans", trans);
    r.Field("targetRotate", targetRotate);
    r.Field("time", time);
    r.State("spin", spin_.IsActive());
}

void RotateAnim::Start() {
    eng::Transform& t = trans ? trans->transform() : transform();
    // Linear easing keeps the speed even from loop to loop; the defaults give 180 degrees per
    // second.
    spin_ = eng::Tweens::RotateBy(t, targetRotate, time)
                .SetEase(eng::Ease::Linear)
                .SetLoops(eng::kLoopForever, eng::LoopType::Restart);
}

}  // namespace game
