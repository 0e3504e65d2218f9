/*
 * Scrolls a texture by adding to its offset each frame while isStart is set.
 */
#include "game/minigames/LoopingBG.h"

#include "engine/canvas/RawImage.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace game {

void LoopingBG::Reflect(eng::Reflector& r) {
    r.Field("scrollSpeed", scrollSpeed);
    r.Field("offset", offset);
    r.Field("mat", mat);
    r.Field("isStart", isStart);
}

void LoopingBG::LateUpdate() {
    if (!isStart) return;
    // Speed 0.5 moves 0.05 texture widths a second at any frame rate.
    offset += eng::Time::deltaTime() * scrollSpeed / 10;
    if (mat) mat->uvRect.x = offset;
}

}  // namespace game
