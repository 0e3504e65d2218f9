/*
 * Pointer input and callers both go through SetValue, which clamps, places the rects and then
 * notifies. A value written straight into the reflected field is picked up by Update, which places
 * the rects without notifying.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace eng {

void Slider::Reflect(Reflector& r) {
    r.Field("value", value_);
    r.Field("fillRect", fillRect);
    r.Field("handleRect", handleRect);
    r.Field("interactable", interactable);
    r.State("onValueChanged", onValueChanged.Count());
}

void Slider::SetValue(float v) {
    v = Clamp01(v);
    if (v == value_) return;
    value_ = v;
    Show();
    onValueChanged.Invoke(v);
}

void Slider::Update() {
    if (shown_ != value_) Show();  // a layout or a tween wrote the field
}

void Slider::Show() {
    // Clamped before it is copied to shown_, so the two match and Update stays idle until the next
    // outside write.
    value_ = Clamp01(value_);
    shown_ = value_;
    if (fillRect) fillRect->SetAnchors({0, 0}, {value_, 1});
    if (handleRect) handleRect->SetAnchors({value_, 0}, {value_, 1});
}

void Slider::SetFromPointer(const PointerEvent& e) {
    if (!interactable) return;
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    UIRect r = rt->rect();
    if (r.width <= 0) return;
    float x = transform().InverseTransformPoint(e.worldPosition).x;
    // With r.x = -50 and width 200, a pointer at local x 0 gives 50 / 200 = 0.25; positions past
    // the ends are clamped by SetValue.
    SetValue((x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEvent& e) { SetFromPointer(e); }
void Slider::OnDrag(const PointerEvent& e) { SetFromPointer(e); }

}  // namespace eng
