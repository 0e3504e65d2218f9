/*
 * Runs the treatment as two steps, each started by a GameManager event: first the tube, then the
 * bandage. The tube step is also the screen's first step, and both do nothing if the pet or the
 * tool is missing.
 */
#include "game/services/treatment/TreatmentUI.h"

#include "engine/core/GameObject.h"
#include "game/app/GameManager.h"
#include "game/services/InteractiveObjectUI.h"
#include "game/services/treatment/CharacterTreatmentUI.h"

namespace game {

// Null when Character is unset or of another type, so callers must check it.
CharacterTreatmentUI* TreatmentUI::Pet() const { return dynamic_cast<CharacterTreatmentUI*>(Character); }

void TreatmentUI::RegisterSteps(GameManager& gm) {
    TakeSlot(gm.AcSetupTypeMedicine, [this] { SetupApplyMedicine(); });
    TakeSlot(gm.AcSetupBandage, [this] { SetupApplyBandage(); });
}

void TreatmentUI::SetupApplyMedicine() {
    CharacterTreatmentUI* pet = Pet();
    InteractiveObjectUI* tube = ToolAt(kTube);
    if (!pet || !tube) return;
    pet->Preparing();
    tube->Preparing();
    pet->Ready();
    // The pet is ready before the tube pops in 2.5 seconds later, so the tool never appears ahead
    // of its target.
    PopInFirstTool(*tube, kFirstToolDelay);
    RaiseActionSuggest();
}

void TreatmentUI::SetupApplyBandage() {
    CharacterTreatmentUI* pet = Pet();
    InteractiveObjectUI* bandage = ToolAt(kBandage);
    if (pet && bandage) OfferTool(*pet, *bandage, TargetReady::BeforeTool);
}

}  // namespace game
