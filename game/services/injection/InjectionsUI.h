#pragma once
// The injection screen: a level of action modules under the care screens'
// close button and debug time-scale buttons. No request leads here; the
// debug panel opens it and starts its level. Closing it goes back to the
// room without an advert or an event.
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

class InjectionsUI : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "InjectionsUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    eng::Button* CloseBtn = nullptr;
    eng::Button* TimeScaleUp = nullptr;
    eng::Button* TimeScaleDown = nullptr;
    // Pops in when the level is over; the room comes back a moment later.
    eng::GameObject* DonePanel = nullptr;

    static constexpr float kPopSeconds = 0.35f;
    static constexpr float kDoneSeconds = 2;

    // Plays the level the layout holds from its first module; a layout
    // without a playable level is logged, naming the file, and the room
    // comes back.
    void PlayLevel();
    void CloseBtnOnClick();
    void UpTimeScale();
    void DownTimeScale();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void ShowDone();
};

}  // namespace game
