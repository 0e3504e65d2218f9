/*
 * Drives the bath's steps. RegisterSteps ties three GameManager events to the setup methods; the
 * brush and shower tools raise the events for the steps that follow them, so each finished tool
 * brings the next one.
 */
#include "game/services/clean/CleanUI.h"

#include "engine/core/GameObject.h"
#include "game/app/GameManager.h"
#include "game/services/InteractiveObjectUI.h"
#include "game/services/clean/CharacterTargetUI.h"

namespace game {

// Null when Character is unset or is another type of target, so each step checks the result before
// using it.
CharacterTargetUI* CleanUI::Pet() const { return dynamic_cast<CharacterTargetUI*>(Character); }

void CleanUI::RegisterSteps(GameManager& gm) {
    TakeSlot(gm.AcSetupBrushTheTrash, [this] { SetupBrushTheTrash(); });
    TakeSlot(gm.AcSetupTakeAShower, [this] { SetupTakeAShower(); });
    TakeSlot(gm.AcSetupDry, [this] { SetupDry(); });
}

void CleanUI::SetupBrushTheTrash() {
    CharacterTargetUI* pet = Pet();
    InteractiveObjectUI* brush = ToolAt(kBrush);
    if (!pet || !brush) return;
    // The first step is set up by hand rather than through OfferTool: pet and brush are prepared,
    // the pet is made ready, and only then does the brush pop in after its delay.
    pet->Preparing();
    brush->Preparing();
    pet->Ready();
    PopInFirstTool(*brush, kFirstToolDelay);
    RaiseActionSuggest();
}

void CleanUI::SetupTakeAShower() {
    CharacterTargetUI* pet = Pet();
    InteractiveObjectUI* shower = ToolAt(kShower);
    // The pet keeps the pose the brushing left it in.
    if (pet && shower) OfferTool(*pet, *shower, [pet] { pet->Accept(); });
}

void CleanUI::SetupDry() {
    CharacterTargetUI* pet = Pet();
    InteractiveObjectUI* towel = ToolAt(kTowel);
    if (pet && towel) OfferTool(*pet, *towel);
}

}  // namespace game
