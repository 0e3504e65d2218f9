#pragma once
// The no-internet popup: shown by the internet watchdog while the device is
// offline (opened again on every frame of the outage). It slides in the first
// time and out when the watchdog closes it, on real time since the game is
// frozen meanwhile; its dim fades with it. Its buttons carry Settingwifi.
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Image;
}

namespace game {

class AnimPopup;

class InternetPopup : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "InternetPopup";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    AnimPopup* Anim = nullptr;
    eng::Image* Dim = nullptr;

    void Init(const eng::BoxedArray& initParams) override;
    void Close() override;

private:
    void FadeDim(float alpha, float seconds);
    bool showing_ = false;
    float dimAlpha_ = -1;  // the layout's, read at the first opening
};

}  // namespace game
