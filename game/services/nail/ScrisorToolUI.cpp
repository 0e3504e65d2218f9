/*
 * Passes a drop on the hand view to PlayWithScrisor and animates the two blades. CutAnim can be
 * called again for each snip, while Complete fades the blades out; with RaiseNextStep empty,
 * nothing here waits for that fade.
 */
#include "game/services/nail/ScrisorToolUI.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/Sfx.h"
#include "game/services/nail/CharacterHandUI.h"

namespace game {
namespace {

constexpr int kSfxSnip = 35;

}  // namespace

void ScrisorToolUI::Reflect(eng::Reflector& r) {
    InteractiveObjectUI::Reflect(r);
    ReflectFlags(r);
    r.Field("ImgPiece1", ImgPiece1);
    r.Field("ImgPiece2", ImgPiece2);
    r.Field("target", target);
}

bool ScrisorToolUI::PlayOn(eng::GameObject& hit) {
    return PlayOnTarget<CharacterHandUI>(hit,
                                         [this](CharacterHandUI& paw) { paw.PlayWithScrisor(transform()); });
}

void ScrisorToolUI::CutAnim() {
    const std::pair<eng::Image*, float> blades[] = {{ImgPiece1, kSnipAngle}, {ImgPiece2, -kSnipAngle}};
    for (auto [blade, angle] : blades) {
        if (!blade) continue;
        eng::Transform& t = blade->transform();
        // A snip may begin before the last one has ended. Stopping the old tween and returning to
        // 0 keeps the blade from starting at a leftover angle and drifting.
        eng::Tweens::KillTweensOf(blade->gameObject().handle());
        t.SetLocalEulerAngles({0, 0, 0});
        // The signs are opposite: one blade turns to 10 degrees and the other to -10, so they
        // stand 20 apart at the widest. The yoyo brings them back to 0.
        eng::Tweens::LocalRotate(t, {0, 0, angle}, kSnipSeconds, eng::RotateMode::Beyond360)
            .SetEase(eng::Ease::Linear)
            .SetLoops(2, eng::LoopType::Yoyo);
    }
    Sfx::Play(kSfxSnip);
}

void ScrisorToolUI::Complete() {
    InteractiveObjectUI::Complete();
    for (eng::Image* blade : {ImgPiece1, ImgPiece2})
        if (blade) eng::Tweens::Fade(*blade, 0, 1).SetEase(eng::Ease::Linear);
}

}  // namespace game
