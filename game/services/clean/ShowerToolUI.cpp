/*
 * Starts the water on a hit, gives the shower's transform to the pet's sequence and shuts the
 * water off on completion. The pet decides how long that lasts; this tool only reacts to Complete.
 */
#include "game/services/clean/ShowerToolUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/particles/ParticleSystem.h"
#include "game/app/GameManager.h"
#include "game/services/clean/CharacterTargetUI.h"

namespace game {

void ShowerToolUI::Reflect(eng::Reflector& r) {
    ReflectStandard(r);
    r.Field("particleWater", particleWater);
    r.Field("RaycastObject", RaycastObject);
    r.Field("target", target);
}

eng::Vec2 ShowerToolUI::HitPoint() const {
    // Only x and y of the world position are used. Without a RaycastObject the tool's usual hit
    // point applies.
    return RaycastObject ? RaycastObject->transform().position().xy() : DragToolUI::HitPoint();
}

bool ShowerToolUI::PlayOn(eng::GameObject& hit) {
    return PlayOnTarget<CharacterTargetUI>(hit, [this](CharacterTargetUI& pet) {
        if (particleWater) {
            // The particles are optional: without them the shower still plays on the pet and
            // completes.
            particleWater->gameObject().SetActive(true);  // the stream shows with it
            particleWater->Play();
        }
        pet.PlayWithShower(transform());
    });
}

void ShowerToolUI::Complete() {
    // The base completion runs first; the water is then stopped and its object hidden, undoing
    // both steps taken in PlayOn.
    DragToolUI::Complete();
    // The water goes off at once, stream and all, as the shower starts to fade.
    if (particleWater) {
        particleWater->Stop();
        particleWater->gameObject().SetActive(false);
    }
}

void ShowerToolUI::RaiseNextStep() {
    if (GameManager* gm = GameManager::Ins()) gm->AcSetupDry.InvokeIfAny();
}

}  // namespace game
