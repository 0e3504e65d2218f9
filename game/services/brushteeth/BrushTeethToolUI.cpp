/*
 * Carries the toothbrush's part of the service: a hit on the target hides the brush and starts the
 * pet's own brushing, and the next step is raised through GameManager's towel slot.
 */
#include "game/services/brushteeth/BrushTeethToolUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tweens.h"
#include "game/app/GameManager.h"
#include "game/services/brushteeth/CharacterBrushTeeth.h"

namespace game {

void BrushTeethToolUI::Reflect(eng::Reflector& r) {
    ReflectStandard(r);
    r.Field("target", target);
}

void BrushTeethToolUI::Ready() {
    // Tweens still running on the brush are ended before the base makes it ready.
    eng::Tweens::KillTweensOf(gameObject().handle());
    DragToolUI::Ready();
}

bool BrushTeethToolUI::PlayOn(eng::GameObject& hit) {
    return PlayOnTarget<CharacterBrushTeeth>(hit, [this](CharacterBrushTeeth& pet) {
        // The pick-up growth must not bring it back.
        eng::Tweens::KillTweensOf(gameObject().handle());
        // Scaled to nothing but left active, since the pet is handed this transform to work with.
        transform().SetLocalScale({0, 0, 1});
        pet.PlayWithBrushTeeth(transform());
    });
}

void BrushTeethToolUI::RaiseNextStep() {
    if (GameManager* gm = GameManager::Ins()) gm->AcSetupTowelTeeth.InvokeIfAny();
}

}  // namespace game
