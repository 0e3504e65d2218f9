/*
 * Moves the thermometer's column and passes the fever screen on to its sticker step. A drop on the
 * pet hands it this tool as well as its transform, which gives the pet access to the column.
 */
#include "game/services/fever/ThermometerToolUI.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/app/GameManager.h"
#include "game/services/fever/CharacterFeverUI.h"

namespace game {

void ThermometerToolUI::Reflect(eng::Reflector& r) {
    ReflectStandard(r);
    r.Field("ImgFill", ImgFill);
}

void ThermometerToolUI::Init() {
    DragToolUI::Init();
    if (ImgFill) ImgFill->fillAmount = kStartFill;
}

// Goes to InteractiveObjectUI::Complete directly, past DragToolUI, and so has to raise the next
// step itself.
void ThermometerToolUI::Complete() {
    InteractiveObjectUI::Complete();
    RaiseNextStep();
}

void ThermometerToolUI::IncreasedTemperature() {
    if (!ImgFill) return;
    ImgFill->fillAmount = kStartFill;
    eng::Tweens::FillAmount(*ImgFill, kFeverFill, kColumnSeconds).SetEase(eng::Ease::Linear);
}

// Falls from whatever the column shows: after a full climb, from 1 to 0.6.
void ThermometerToolUI::ReduceTemperature() {
    if (ImgFill) eng::Tweens::FillAmount(*ImgFill, kReducedFill, kColumnSeconds).SetEase(eng::Ease::Linear);
}

bool ThermometerToolUI::PlayOn(eng::GameObject& hit) {
    return PlayOnTarget<CharacterFeverUI>(
        hit, [this](CharacterFeverUI& pet) { pet.PlayWithThermometer(transform(), *this); });
}

void ThermometerToolUI::RaiseNextStep() {
    if (GameManager* gm = GameManager::Ins()) gm->AcFeverReducerPaste.InvokeIfAny();
}

}  // namespace game
