/*
 * Fits nail care into the shared service flow: it dresses the paw from petSkinSave, fills the two
 * step slots for cutting and painting, and writes the last finished design back before the result.
 */
#include "game/services/nail/NailUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/GameManager.h"
#include "game/services/InteractiveObjectUI.h"
#include "game/services/nail/CharacterHandUI.h"

namespace game {

// Null when Character is unset or of another type, so each caller tests the result.
CharacterHandUI* NailUI::Paw() const { return dynamic_cast<CharacterHandUI*>(Character); }

void NailUI::InitPieces() {
    ServiceUI::InitPieces();
    if (CharacterHandUI* paw = Paw()) {
        paw->WearFur(petSkinSave);
        paw->InitSetupPad(petSkinSave);
    }
}

void NailUI::BeforeResult() {
    CharacterHandUI* paw = Paw();
    // An empty id means no painting was finished, and the pet keeps the pads it came with.
    if (!paw || paw->padCurrent.id.empty()) return;
    petSkinSave.skinPad = paw->padCurrent.id;
    CharacterHandUI::WearOnPetInService(petSkinSave.skinPad);
}

void NailUI::RegisterSteps(GameManager& gm) {
    TakeSlot(gm.AcSetupCutNail, [this] { SetupCutNail(); });
    TakeSlot(gm.AcSetupPaintJars, [this] { SetupPaintJars(); });
}

void NailUI::SetupCutNail() {
    CharacterHandUI* paw = Paw();
    InteractiveObjectUI* scissors = ToolAt(kScrisor);
    if (!paw || !scissors) return;
    paw->Preparing();
    scissors->Preparing();
    eng::Transform& t = paw->transform();
    t.SetLocalPosition({0, kPawStartY, 0});
    eng::Tweens::Sequence().SetLink(gameObject().handle()).Insert(
        0, eng::Tweens::LocalMove(t, {0, kPawY, 0}, kPawSlideSeconds).SetEase(eng::Ease::Linear).OnComplete([paw] {
            paw->Ready();
        }));
    // The slide takes 1 s and the delay is 2.5 s, so the paw rests for 1.5 s before the scissors
    // appear.
    PopInFirstTool(*scissors, kFirstToolDelay);
    RaiseActionSuggest();
}

void NailUI::SetupPaintJars() {
    CharacterHandUI* paw = Paw();
    InteractiveObjectUI* jar = ToolAt(kPaintJars);
    if (paw && jar) OfferTool(*paw, *jar);
}

}  // namespace game
