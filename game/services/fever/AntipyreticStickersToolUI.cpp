/*
 * Runs the fever sticker: a drop on the pet hands the sticker's transform to
 * PlayWithAntipyreticStickers, and RaiseNextStep raises the game manager's AcCompleteUI if a
 * manager exists.
 */
#include "game/services/fever/AntipyreticStickersToolUI.h"

#include "engine/core/GameObject.h"
#include "game/app/GameManager.h"
#include "game/services/fever/CharacterFeverUI.h"

namespace game {

bool AntipyreticStickersToolUI::PlayOn(eng::GameObject& hit) {
    return PlayOnTarget<CharacterFeverUI>(
        hit, [this](CharacterFeverUI& pet) { pet.PlayWithAntipyreticStickers(transform()); });
}

void AntipyreticStickersToolUI::RaiseNextStep() {
    if (GameManager* gm = GameManager::Ins()) gm->AcCompleteUI.InvokeIfAny();
}

}  // namespace game
