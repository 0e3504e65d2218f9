/*
 * Passes a drop on the pet to PlayWithBandage and, on completion, raises AcCompleteUI to end the
 * service. Complete raises it directly after the base call, with no tween in between; without a
 * GameManager nothing is raised.
 */
#include "game/services/treatment/BandageTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/app/GameManager.h"
#include "game/services/treatment/CharacterTreatmentUI.h"

namespace game {

void BandageTool::Reflect(eng::Reflector& r) {
    ReflectFlags(r);
    r.Field("target", target);
}

void BandageTool::Complete() {
    InteractiveObjectUI::Complete();
    RaiseNextStep();
}

bool BandageTool::PlayOn(eng::GameObject& hit) {
    return PlayOnTarget<CharacterTreatmentUI>(
        hit, [this](CharacterTreatmentUI& pet) { pet.PlayWithBandage(transform()); });
}

void BandageTool::RaiseNextStep() {
    if (GameManager* gm = GameManager::Ins()) gm->AcCompleteUI.InvokeIfAny();
}

}  // namespace game
