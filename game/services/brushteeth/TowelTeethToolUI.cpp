/*
 * Connects the towel to the pet: a hit on a CharacterBrushTeeth hands over this tool's transform
 * for the pet to animate, and the step raised afterwards is the completion of the whole service,
 * AcCompleteUI.
 */
#include "game/services/brushteeth/TowelTeethToolUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/app/GameManager.h"
#include "game/services/brushteeth/CharacterBrushTeeth.h"

namespace game {

void TowelTeethToolUI::Reflect(eng::Reflector& r) {
    ReflectStandard(r);
    r.Field("target", target);
}

bool TowelTeethToolUI::PlayOn(eng::GameObject& hit) {
    return PlayOnTarget<CharacterBrushTeeth>(
        hit, [this](CharacterBrushTeeth& pet) { pet.PlayWithTowelTeeth(transform()); });
}

void TowelTeethToolUI::RaiseNextStep() {
    if (GameManager* gm = GameManager::Ins()) gm->AcCompleteUI.InvokeIfAny();
}

}  // namespace game
