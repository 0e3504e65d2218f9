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
    Vec3 local = transform().InverseTransformPoint(Vec3(worldPoint, 0));
    return rectTransform().rect().Contains(local.xy());
}

void UIDrawable::ReflectDrawable(Reflector& r) {
    r.Field("color", color);
    r.Field("raycastTarget", raycastTarget);
}

}  // namespace eng
