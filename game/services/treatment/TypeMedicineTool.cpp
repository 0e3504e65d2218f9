/*
 * Takes the ointment tube from its offer to the bandage step. Ready sends the cap away, a drop on
 * the pet starts PlayWithTypeMedicine, and Complete fades the tube before raising AcSetupBandage.
 */
#include "game/services/treatment/TypeMedicineTool.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/GameManager.h"
#include "game/services/treatment/CharacterTreatmentUI.h"

namespace game {

void TypeMedicineTool::Reflect(eng::Reflector& r) {
    ReflectFlags(r);
    r.Field("ImgPiece", ImgPiece);
    r.Field("target", target);
}

void TypeMedicineTool::Ready() {
    DragToolUI::Ready();
    OpentTypeMedicine();
}

void TypeMedicineTool::OpentTypeMedicine() {
    // The cap is optional: with fewer than two pictures, or a null second one, the tube is simply
    // offered as it is.
    if (ImgPiece.size() < 2 || !ImgPiece[1]) return;
    eng::Image& cap = *ImgPiece[1];
    eng::Tweens::LocalMove(cap.transform(), kCapAway, kCapSeconds).SetEase(eng::Ease::Linear);
    eng::Tweens::Fade(cap, 0, kCapSeconds);
}

void TypeMedicineTool::Complete() {
    InteractiveObjectUI::Complete();
    // The next step normally waits for the one-second fade. Without a tube picture there is no
    // fade to finish, so it is raised here, or the bandage would never be offered.
    if (ImgPiece.empty() || !ImgPiece[0]) {
        RaiseNextStep();
        return;
    }
    eng::Tweens::Fade(*ImgPiece[0], 0, 1).OnComplete([this] { RaiseNextStep(); });
}

bool TypeMedicineTool::PlayOn(eng::GameObject& hit) {
    return PlayOnTarget<CharacterTreatmentUI>(
        hit, [this](CharacterTreatmentUI& pet) { pet.PlayWithTypeMedicine(transform()); });
}

void TypeMedicineTool::RaiseNextStep() {
    if (GameManager* gm = GameManager::Ins()) gm->AcSetupBandage.InvokeIfAny();
}

}  // namespace game
