/*
 * Hands the posed skeleton of the SkeletonAnimation on the same object to a SkeletonMesh, after
 * setting the sprite variant; with no component or no skeleton, nothing is drawn.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace eng {

void SkeletonGraphic::Reflect(Reflector& r) {
    ReflectDrawable(r);
    r.Field("spriteVariant", spriteVariant);
}

void SkeletonGraphic::Submit(DrawList& list) {
    mesh_.SetSpriteVariant(spriteVariant);
    SkeletonAnimation* a = gameObject().GetComponent<SkeletonAnimation>();
    if (a && a->skeleton()) mesh_.Submit(*a->skeleton(), transform().worldMatrix(), color, list);
}

}  // namespace eng
