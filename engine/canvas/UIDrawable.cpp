#include "engine/canvas/UIDrawable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace eng {

void UIDrawable::Awake() { rectTransform(); }

RectTransform& UIDrawable::rectTransform() const {
    if (!rect_) rect_ = gameObject().GetComponent<RectTransform>();
    if (!rect_) rect_ = gameObject().AddComponent<RectTransform>();
    return *rect_;
}

bool UIDrawable::HitTest(Vec2 worldPoint) const {
    // Scaled to nothing it covers nothing (a tool waiting for its step); the
    // inverse of a flat matrix would map every point onto the pivot.
    if (transform().worldMatrix().Determinant() == 0) return false;
    Vec3 local = transform().InverseTransformPoint(Vec3(worldPoint, 0));
    return rectTransform().rect().Contains(local.xy());
}

void UIDrawable::ReflectDrawable(Reflector& r) {
    r.Field("color", color);
    r.Field("raycastTarget", raycastTarget);
    r.Enum("blendMode", blendMode, kBlendModeNames);
}

}  // namespace eng
