/*
 * Passes its transform to the bath pet's drying sequence on a hit. As the last bath tool it raises
 * AcCompleteUI, so no further tool is offered, and it does nothing there without a GameManager.
 */
#include "game/services/clean/TowelToolUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/app/GameManager.h"
#include "game/services/clean/CharacterTargetUI.h"

namespace game {

void TowelToolUI::Reflect(eng::Reflector& r) {
    ReflectStandard(r);
    r.Field("target", target);
}

bool TowelToolUI::PlayOn(eng::GameObject& hit) {
    return PlayOnTarget<CharacterTargetUI>(
        hit, [this](CharacterTargetUI& pet) { pet.PlayWithTowel(transform()); });
}

void TowelToolUI::RaiseNextStep() {
    if (GameManager* gm = GameManager::Ins()) gm->AcCompleteUI.InvokeIfAny();
}

}  // namespace game
