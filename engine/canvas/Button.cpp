/*
 * Turns pointer events into the pressed state and the hooks, and keeps the shared list of enabled
 * buttons.
 */
#include "engine/canvas/Button.h"

#include <algorithm>

#include "engine/core/Reflect.h"

namespace eng {

void Button::Reflect(Reflector& r) {
    r.Field("interactable", interactable);
    r.State("onClick", onClick.Count());
    r.State("pressed", pressed_);
}

void Button::OnEnable() { enabled_.push_back(this); }

void Button::OnDisable() {
    // Ends the press without calling onPointerUp.
    pressed_ = false;
    std::erase(enabled_, this);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    pressed_ = true;
    onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEvent&) {
    // Tests the press, not interactable, so a button switched off while held still gets its
    // release.
    if (!pressed_) return;
    pressed_ = false;
    onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Invoke();
}

}  // namespace eng
