#include "game/services/fever/AntipyreticStickersToolUI.h"

#include "engine/core/GameObject.h"
#include "game/app/GameManager.h"
#include "game/services/fever/CharacterFeverUI.h"

namespace game {

bool AntipyreticStickersToolUI::PlayOn(eng::GameObject& hit) {
    auto* pet = hit.GetComponent<CharacterFeverUI>();
    if (!pet) return false;
    pet->PlayWithAntipyreticStickers(transform());
    return true;
}

void AntipyreticStickersToolUI::RaiseNextStep() {
    if (GameManager* gm = GameManager::Ins()) gm->AcCompleteUI.InvokeIfAny();
}

}  // namespace game
