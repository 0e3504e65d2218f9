#pragma once
// The title screen: plays the home tune and leads into the room through the
// transition overlay. Its furniture pops in with a small overshoot at every
// opening. A gear opens the settings card; holding the little paw in the
// corner opens the debug panel (OpentHackScreen).
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "game/economy/BalanceBars.h"
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

class CurrencyBar;
class SettingsPanel;

class HomeUI : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "HomeUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // The overlay pops its buttons in this long after it opens.
    static constexpr float kGamePlayButtonsDelay = 1.6f;
    static constexpr float kPopSeconds = 0.45f;

    eng::Button* PlayBtn = nullptr;
    CurrencyBar* CoinsBar = nullptr;
    CurrencyBar* HeartBar = nullptr;
    eng::Button* SettingBtn = nullptr;
    SettingsPanel* SettingPanel = nullptr;
    eng::Button* HackBtn = nullptr;  // held for hackHoldSeconds
    float hackHoldSeconds = 1.5f;
    // Popped in one after another, popStagger seconds apart, at every opening.
    std::vector<eng::GameObject*> PopItems;
    float popStagger = 0.07f;

    void Init(const eng::BoxedArray& initParams) override;
    // Covers the screen, then opens the gameplay overlay and closes this
    // screen; if the overlay cannot open, the home screen stays.
    void PlayBtnOnClick();
    void OpentHackScreen();

protected:
    void Start() override;

private:
    void PopIn();

    std::vector<eng::Vec3> restScales_;  // of PopItems, read before the first pop
    std::vector<eng::TweenHandle> pops_;
    BalanceBars bars_;
};

}  // namespace game
