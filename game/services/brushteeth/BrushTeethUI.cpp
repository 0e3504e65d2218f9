/*
 * Sets up the two steps of the service, brush and then towel. Both are bound to GameManager slots,
 * so the tool that finishes one step can raise the next without knowing this screen.
 */
#include "game/services/brushteeth/BrushTeethUI.h"

#include "engine/core/GameObject.h"
#include "game/app/GameManager.h"
#include "game/services/CharacterUI.h"
#include "game/services/InteractiveObjectUI.h"
#include "game/services/brushteeth/CharacterBrushTeeth.h"
#include "game/ui/StaticClass.h"

namespace game {

// Null when the screen's character is missing or of another type; both steps then do nothing.
CharacterBrushTeeth* BrushTeethUI::Pet() const { return dynamic_cast<CharacterBrushTeeth*>(Character); }

void BrushTeethUI::RegisterSteps(GameManager& gm) {
    TakeSlot(gm.AcSetupBrushTeeth, [this] { SetupBrushTeeth(); });
    TakeSlot(gm.AcSetupTowelTeeth, [this] { SetupTowelTweeth(); });
}

void BrushTeethUI::SetupBrushTeeth() {
    CharacterBrushTeeth* pet = Pet();
    InteractiveObjectUI* toothbrush = ToolAt(kToothbrush);
    if (!pet || !toothbrush) return;
    // Pet and brush are both prepared before the pop-in starts. Preparing turns the pet's collider
    // off, and it stays off until the callback below calls Ready.
    pet->Preparing();
    toothbrush->Preparing();
    if (CharacterUI* view = pet->GetCharacterUI()) view->PlayAnimation(0, StaticClass::idle, true);
    // The pet takes the brush only once it is offered.
    PopInFirstTool(*toothbrush, kFirstToolDelay, [pet] { pet->Ready(); });
    RaiseActionSuggest();
}

void BrushTeethUI::SetupTowelTweeth() {
    CharacterBrushTeeth* pet = Pet();
    InteractiveObjectUI* towel = ToolAt(kTowel);
    // The towel step needs both parts and is skipped if either is missing.
    if (pet && towel) OfferTool(*pet, *towel);
}

}  // namespace game
