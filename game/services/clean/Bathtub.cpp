/*
 * Starts one separate linear fade per picture, skipping empty entries, so a layout may leave gaps
 * in the list.
 */
#include "game/services/clean/Bathtub.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/Reflect.h"

namespace game {

void Bathtub::Reflect(eng::Reflector& r) { r.Field("Img", Img); }

void Bathtub::FadeObject(float endVal, float dur) {
    for (eng::Image* image : Img)
        if (image) eng::Tweens::Fade(*image, endVal, dur).SetEase(eng::Ease::Linear);
}

}  // namespace game
