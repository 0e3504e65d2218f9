/*
 * Drives the two steps of fever care: the first brings the pet in and offers the thermometer, the
 * second offers the sticker. The second step waits on the game manager's AcFeverReducerPaste slot,
 * which the thermometer invokes when it completes.
 */
#include "game/services/fever/FeverUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/GameManager.h"
#include "game/services/CharacterUI.h"
#include "game/services/InteractiveObjectUI.h"
#include "game/services/fever/CharacterFeverUI.h"
#include "game/ui/StaticClass.h"

namespace game {

CharacterFeverUI* FeverUI::Pet() const { return dynamic_cast<CharacterFeverUI*>(Character); }

void FeverUI::RegisterSteps(GameManager& gm) {
    TakeSlot(gm.AcFeverReducerPaste, [this] { SetupFeverReducerPaste(); });
}

void FeverUI::SetupMeasureTemperature() {
    CharacterFeverUI* pet = Pet();
    InteractiveObjectUI* thermometer = ToolAt(kThermometer);
    if (!pet || !thermometer) return;
    pet->Preparing();
    thermometer->Preparing();
    pet->transform().SetLocalPosition({kWalkFromX, 0, 0});
    if (CharacterUI* view = pet->GetCharacterUI()) view->PlayAnimation(0, StaticClass::walk, true);
    // The pet takes tools from the end of its walk.
    eng::Tweens::LocalMove(pet->transform(), {0, 0, 0}, kWalkSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([pet] { pet->Ready(); });
    // The 2.5 s delay outlasts the 2 s walk, so the pet has been made Ready about half a second
    // before the thermometer pops in.
    PopInFirstTool(*thermometer, kFirstToolDelay);
    RaiseActionSuggest();
}

void FeverUI::SetupFeverReducerPaste() {
    CharacterFeverUI* pet = Pet();
    InteractiveObjectUI* sticker = ToolAt(kSticker);
    if (pet && sticker) OfferTool(*pet, *sticker);
}

}  // namespace game
