#pragma once
// Escape on a desktop, Back on Android: the screen in front closes as its
// close button would (the room goes home as its home button would), and only
// if a tap there would reach that button (no shield, popup or advert over
// it). The home screen, with neither, ignores the key.
#include "engine/core/Behaviour.h"

namespace eng {
class Button;
class GameObject;
}

namespace game {

class BackKey : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "BackKey";
    const char* TypeName() const override { return kTypeName; }

    // The name every screen gives its close button, and the room's way out.
    static constexpr const char* kCloseButtonName = "CloseBtn";
    static constexpr const char* kHomeButtonName = "HomeBtn";

    // What the key does; true when a close button was pressed.
    static bool Back();
    // The active screen drawn in front of all others, or null.
    static eng::GameObject* FrontScreen();

protected:
    void Update() override;

private:
    // The front-most active way-out button of the screen in front, or null.
    static eng::Button* FrontBackButton();
};

}  // namespace game
