/*
 * Edits a line of UTF-8 text while focused. Focus claims the EventSystem selection and starts SDL
 * text input; Update then applies each frame's typing through SetText, and ends the edit once the
 * selection has moved elsewhere. EndEdit undoes what Focus did, and Show redraws the text and
 * placeholder after each change.
 */
#include "engine/canvas/InputField.h"

#include <SDL.h>

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/input/Input.h"

namespace eng {
namespace {

size_t CodePoints(const std::string& s) {
    size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character, so only the others count: "é" is two bytes
    // but one code point.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;  // stop after the lead byte
    }
}

}  // namespace

void InputField::Reflect(Reflector& r) {
    std::string t = text_;
    r.Field("text", t);
    // Reading sets text_ directly, so onValueChanged is not raised.
    if (r.IsReading()) text_ = t;
    r.Field("textComponent", textComponent);
    r.Field("placeholder", placeholder);
    r.Field("characterLimit", characterLimit);
    r.Field("interactable", interactable);
    r.State("focused", focused_);
}

void InputField::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Focus() {
    if (!interactable || focused_) return;
    focused_ = true;
    EventSystem::SetSelected(&gameObject());
    SDL_StartTextInput();
    Show();
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the callback, so an EndEdit called from onEndEdit returns at once.
    focused_ = false;
    SDL_StopTextInput();
    if (EventSystem::selected() == &gameObject()) EventSystem::SetSelected(nullptr);
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEvent&) { Focus(); }

void InputField::OnDisable() { EndEdit(); }

void InputField::Update() {
    if (!focused_) return;
    if (EventSystem::selected() != &gameObject()) {
        EndEdit();  // pressed somewhere else
        return;
    }
    // Editing a copy lets SetText compare old and new, raising onValueChanged at most once per
    // frame here.
    std::string edited = text_;
    const std::string& typed = Input::inputString();
    for (size_t i = 0; i < typed.size();) {
        size_t len = 1;
        unsigned char lead = static_cast<unsigned char>(typed[i]);
        while (i + len < typed.size() && (static_cast<unsigned char>(typed[i + len]) & 0xC0) == 0x80) ++len;
        // Control characters are dropped, and past the limit whole characters are skipped, never
        // part of one.
        if (lead >= 0x20 && (characterLimit <= 0 || CodePoints(edited) < static_cast<size_t>(characterLimit)))
            edited += typed.substr(i, len);
        i += len;
    }
    if (Input::GetKeyDown(SDLK_BACKSPACE)) PopCodePoint(edited);
    SetText(edited);
    // Comes after SetText so that onEndEdit receives this frame's typing.
    if (Input::GetKeyDown(SDLK_RETURN) || Input::GetKeyDown(SDLK_KP_ENTER)) EndEdit();
}

void InputField::Show() {
    // The caret exists only in the shown string, not in text_.
    if (textComponent) textComponent->text = focused_ ? text_ + "|" : text_;
    if (placeholder) placeholder->SetEnabled(text_.empty() && !focused_);
}

}  // namespace eng
