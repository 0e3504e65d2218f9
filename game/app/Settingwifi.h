#pragma once
// The internet popup's buttons: open the network settings, or check the
// connection again (game time runs again when it is back).
#include "engine/core/Behaviour.h"

namespace eng {
class Button;
}

namespace game {

class Settingwifi : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "Settingwifi";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // Set in the layout; each is bound to its operation.
    eng::Button* settingsButton = nullptr;
    eng::Button* retryButton = nullptr;

    void SettingInternet();
    // Time scale 1 when the device reaches the network, else 0.
    void CheckInternet();

protected:
    void Awake() override;
};

}  // namespace game
