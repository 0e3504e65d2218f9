/*
 * Runs the napkin that ends the feeding service: a drop on the pet starts PlayWithTowelFood,
 * UsingDirty fades the dirt in, and RaiseNextStep raises AcCompleteUI on the game manager, or
 * nothing if there is no manager.
 */
#include "game/services/eat/TowelFoodToolUI.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "game/app/GameManager.h"
#include "game/services/eat/CharacterEatUI.h"

namespace game {

void TowelFoodToolUI::Reflect(eng::Reflector& r) {
    ReflectStandard(r);
    r.Field("ImgDir", ImgDir);
}

void TowelFoodToolUI::UsingDirty() {
    if (ImgDir) eng::Tweens::Fade(*ImgDir, 1, kDirtySeconds);
}

bool TowelFoodToolUI::PlayOn(eng::GameObject& hit) {
    return PlayOnTarget<CharacterEatUI>(hit, [this](CharacterEatUI& pet) { pet.PlayWithTowelFood(*this); });
}

void TowelFoodToolUI::RaiseNextStep() {
    if (GameManager* gm = GameManager::Ins()) gm->AcCompleteUI.InvokeIfAny();
}

}  // namespace game
