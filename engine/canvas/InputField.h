#pragma once
// A line of typed text. A tap focuses it (SDL text input starts); while it
// is focused, typed text and Backspace edit it and Return ends the edit, as
// does a press anywhere else. The placeholder shows while the text is empty.
#include <string>

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace eng {

class Text;

class InputField : public Behaviour, public IPointerClickHandler {
public:
    static constexpr const char* kTypeName = "InputField";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    int characterLimit = 0;  // 0: none
    bool interactable = true;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    bool focused() const { return focused_; }
    void Focus();
    void EndEdit();

    void OnPointerClick(const PointerEvent& e) override;

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void Update() override;

private:
    void Show();
    std::string text_;
    bool focused_ = false;
};

}  // namespace eng
