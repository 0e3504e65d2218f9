/*
 * Runs one pill on the tray. SetupData gives it a catalogue row and the screen that owns the
 * round; Init hides it and Ready shows it at full size. A drop on the scanner sends only the
 * pill's index to the screen, which then plays the rest of the animation and completes the pill.
 */
#include "game/services/endoscopic/Pill.h"

#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/services/endoscopic/EndoscopicUI.h"
#include "game/services/endoscopic/Scanner.h"

namespace game {

void Pill::Reflect(eng::Reflector& r) {
    InteractiveObjectUI::Reflect(r);
    if (!r.IsReading()) r.State("pillAndBacteriaClass", pillAndBacteriaClass.id);
    r.Field("Img", Img);
    r.Field("index", index);
    r.State("ID", ID);
    ReflectFlags(r);
    r.Field("curEndos", curEndos);
}

void Pill::SetupData(const PillAndBacteriaClass& pb, EndoscopicUI* endos) {
    pillAndBacteriaClass = pb;
    ID = pb.id;
    curEndos = endos;
    if (!Img) return;
    Img->sprite.Set(pb.sprPill.name);
    Img->SetNativeSize();
}

void Pill::Init() {
    DragToolUI::Init();
    gameObject().SetActive(false);
}

void Pill::Ready() {
    gameObject().SetActive(true);
    transform().SetLocalScale({1, 1, 1});
    DragToolUI::Ready();
}

bool Pill::PlayOn(eng::GameObject& hit) {
    // Returning false refuses the drop, either because the object hit is not a scanner or because
    // SetupData has not yet set the screen.
    if (!hit.GetComponent<Scanner>() || !curEndos) return false;
    curEndos->PlayPillCorrect(index);
    return true;
}

}  // namespace game
