/*
 * Shows one germ from a catalogue row. Init hides it, SetupData gives it the row's sprite and
 * starts an endless wobble, and Appear reveals it; the wobble is set up while the germ may still
 * be hidden.
 */
#include "game/services/endoscopic/Bacteria.h"

#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void Bacteria::Reflect(eng::Reflector& r) {
    // The row is reported by its id alone and is not read back; SetupData fills it in.
    if (!r.IsReading()) r.State("pillAndBacteriaClass", pillAndBacteriaClass.id);
    r.Field("Img", Img);
    r.State("ID", ID);
}

void Bacteria::Init() { gameObject().SetActive(false); }

void Bacteria::SetupData(const PillAndBacteriaClass& pb) {
    pillAndBacteriaClass = pb;
    ID = pb.id;
    if (Img) {
        Img->sprite.Set(pb.sprBacteria.name);
        Img->SetNativeSize();
    }
    // A new draw replaces the old wobble rather than adding to it.
    eng::Tweens::KillTweensOf(gameObject().handle());
    eng::ShakeOptions wobble;
    wobble.strength = {kShakeStrength, kShakeStrength, 0};
    wobble.vibrato = 10;
    wobble.randomness = 90;
    wobble.snapping = false;
    // The wobble loops forever, so its strength must not die down within each 2 s pass.
    wobble.fadeOut = false;
    eng::Tweens::ShakePosition(transform(), kShakeSeconds, wobble)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::Yoyo);
}

void Bacteria::Appear() { gameObject().SetActive(true); }

}  // namespace game
