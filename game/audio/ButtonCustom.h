#pragma once
// The game's standard button: it shrinks and plays the button sound when the
// finger goes down, springs back when it goes up, and a click closes the hint
// hand after the click's listeners ran. A button that is not interactable
// does not react at all.
#include "engine/canvas/Button.h"
#include "game/audio/PressLook.h"

namespace game {

class ButtonCustom : public eng::Button {
public:
    static constexpr const char* kTypeName = "ButtonCustom";
    const char* TypeName() const override { return kTypeName; }

    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
    void OnPointerClick(const eng::PointerEvent& e) override;

protected:
    void OnDisable() override;

private:
    PressLook look_;
};

}  // namespace game
