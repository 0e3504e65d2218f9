#pragma once
// Advertising shortcuts for binding to controls in a layout; they only
// forward to AdsManager.
#include "engine/core/Behaviour.h"

namespace game {

class Home : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "Home";
    const char* TypeName() const override { return kTypeName; }

    void ShowInter();
    void ShowReward();
    void ShowBanner();
    void HideBanner();
};

}  // namespace game
