#pragma once
// The small settings card of the home screen: the music, sound and vibration
// toggles on a card that pops in over a dimming shield. The close button or
// a tap on the shield puts it away. It lives inactive on its screen and is
// shown with Open.
#include "engine/core/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class Button;
class GameObject;
class Image;
}  // namespace eng

namespace game {

class SettingsPanel : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "SettingsPanel";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kPopSeconds = 0.35f;
    static constexpr float kHideSeconds = 0.2f;

    eng::GameObject* Card = nullptr;  // what pops in
    eng::Image* Shield = nullptr;     // dims the screen behind, fades in
    eng::Button* ShieldBtn = nullptr;
    eng::Button* CloseBtn = nullptr;
    float shieldAlpha = 0.55f;

    void Open();
    void Close();
    bool isOpen() const;

protected:
    void Awake() override;

private:
    eng::TweenHandle card_;
    eng::TweenHandle shield_;
    bool closing_ = false;
};

}  // namespace game
