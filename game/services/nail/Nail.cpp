/*
 * Animates one claw in three calls made in order by the paw's trim sequence: tilt the tip, drop
 * it, fade the rest.
 */
#include "game/services/nail/Nail.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void Nail::Reflect(eng::Reflector& r) {
    r.Field("trans", trans);
    r.Field("img", img);
    r.Field("PosScrisor", PosScrisor);
}

void Nail::CutNailStep1() {
    if (trans) trans->transform().SetEulerAngles({0, 0, kTipTilt});
}

void Nail::CutNailStep2() {
    if (!trans) return;
    eng::Transform& tip = trans->transform();
    const eng::Vec3 claw = transform().localPosition();
    const float z = tip.localPosition().z;
    // The claw's local place is used in the tip's local space: a claw at (100, 50) puts the tip at
    // (120, 70), from where it falls straight down to y -300.
    tip.SetLocalPosition({claw.x + 20, claw.y + 20, z});
    eng::Tweens::LocalMove(tip, {claw.x + 20, kFallY, z}, kFallSeconds).SetEase(eng::Ease::Linear);
}

void Nail::Complete() {
    if (!img) return;
    eng::Tweens::KillTweensOf(img->gameObject().handle());
    eng::Tweens::Fade(*img, 0, kFadeSeconds);
}

}  // namespace game
