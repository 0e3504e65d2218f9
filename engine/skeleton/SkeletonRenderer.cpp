/*
 * Passes the skeleton of the SkeletonAnimation on the same object, with the object's world matrix,
 * to a SkeletonMesh for drawing and for measuring.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace eng {

void SkeletonRenderer::Reflect(Reflector& r) {
    ReflectDrawable(r);
    r.Field("color", color);
}

SkeletonAnimation* SkeletonRenderer::animation() { return gameObject().GetComponent<SkeletonAnimation>(); }

void SkeletonRenderer::Submit(DrawList& list) {
    SkeletonAnimation* a = animation();
    if (a && a->skeleton()) mesh_.Submit(*a->skeleton(), transform().worldMatrix(), color, list);
}

// False means there is no skeleton or it has no box; in the second case out has already been
// overwritten.
bool SkeletonRenderer::WorldBounds(WorldRect& out) {
    SkeletonAnimation* a = animation();
    if (!a || !a->skeleton()) return false;
    out = mesh_.Bounds(*a->skeleton(), transform().worldMatrix());
    return !out.empty();
}

}  // namespace eng
