#pragma once
// The no-internet popup: shown by the internet watchdog while the device is
// offline. Its buttons carry Settingwifi; the screen has no behaviour of its own.
#include "game/ui/BaseUIMenu.h"

namespace game {

class InternetPopup : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "InternetPopup";
    const char* TypeName() const override { return kTypeName; }
};

}  // namespace game
