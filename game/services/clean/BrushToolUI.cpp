/*
 * Hands its transform to the bath pet's brushing sequence on a hit, and raises AcSetupTakeAShower
 * as its next step, which CleanUI answers by offering the shower. The event is skipped when there
 * is no GameManager.
 */
#include "game/services/clean/BrushToolUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/app/GameManager.h"
#include "game/services/clean/CharacterTargetUI.h"

namespace game {

void BrushToolUI::Reflect(eng::Reflector& r) {
    ReflectStandard(r);
    r.Field("target", target);
}

bool BrushToolUI::PlayOn(eng::GameObject& hit) {
    return PlayOnTarget<CharacterTargetUI>(
        hit, [this](CharacterTargetUI& pet) { pet.PlayWithBrush(transform()); });
}

void BrushToolUI::RaiseNextStep() {
    if (GameManager* gm = GameManager::Ins()) gm->AcSetupTakeAShower.InvokeIfAny();
}

}  // namespace game
