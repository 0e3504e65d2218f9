/*
 * Adds the press look, the button sound and the closing of the hint to the engine's button. Each
 * handler calls the base first, then does its own part.
 */
#include "game/audio/ButtonCustom.h"

#include "game/audio/AudioManager.h"
#include "game/audio/Sfx.h"
#include "game/services/SuggestObject.h"

namespace game {

void ButtonCustom::OnPointerDown(const eng::PointerEvent& e) {
    Button::OnPointerDown(e);
    if (!interactable) return;
    look_.Down(transform());
    Sfx::Play(AudioManager::kButtonSound);
}

void ButtonCustom::OnPointerUp(const eng::PointerEvent& e) {
    // Taken before the base call, which may reset it.
    bool wasPressed = pressed();
    Button::OnPointerUp(e);
    if (wasPressed) look_.Up(transform());
}

void ButtonCustom::OnPointerClick(const eng::PointerEvent& e) {
    Button::OnPointerClick(e);
    if (!interactable) return;
    if (SuggestObject* hint = SuggestObject::Ins()) hint->CloseSuggest();
}

void ButtonCustom::OnDisable() {
    Button::OnDisable();
    // Hiding the button may mean that no pointer-up follows.
    look_.Settle(transform());
}

}  // namespace game
