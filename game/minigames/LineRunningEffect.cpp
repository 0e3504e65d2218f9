/*
 * Scrolls a texture by tweening its offset from zero in an endless loop.
 */
#include "game/minigames/LineRunningEffect.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/Reflect.h"

namespace game {

void LineRunningEffect::Reflect(eng::Reflector& r) { r.Field("mat", mat); }

void LineRunningEffect::Start() {
    if (!mat) return;
    mat->uvRect.x = 0;
    mat->uvRect.y = 0;
    // Ten whole texture widths in 20 s: a repeating texture looks the same at -10 and 0, so the
    // restart shows no jump.
    eng::Tweens::Offset(*mat, {kRunOffset, 0}, kRunSeconds).SetEase(eng::Ease::Linear).SetLoops(-1, eng::LoopType::Restart);
}

}  // namespace game
