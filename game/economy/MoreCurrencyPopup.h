#pragma once
// The offer of more coins or hearts for watching a rewarded advert. Opened
// by the balance bars and by purchases the player cannot afford; it says why
// it opened and what the video gives. The reward is paid once per advert
// watched, at once, and then shown flying into the bar that asked.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/economy/CurrencyUnit.h"
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace game {

class AnimPopup;
class CurrencyBar;

class MoreCurrencyPopup : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "MoreCurrencyPopup";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kRewardCoins = 30;
    static constexpr int kRewardHearts = 20;

    AnimPopup* Anim = nullptr;
    eng::Button* CloseBtn = nullptr;
    eng::Button* RewardBtn = nullptr;
    eng::Button* Panel = nullptr;
    eng::Image* icon = nullptr;
    // Index 0 the coin icon, index 1 the heart icon.
    std::vector<eng::AssetRef> spr;
    CurrencyUnit unitCur = CurrencyUnit::coins;
    eng::Text* title = nullptr;
    eng::Text* body = nullptr;

    static constexpr int kFlyingIcons = 8;

    // [unit as a boxed CurrencyUnit, optionally: whether a purchase fell
    // short (bool), the bar the reward flies into (CurrencyBar*)]
    void Init(const eng::BoxedArray& initParams) override;

    // The rewarded advert's placement for a unit.
    static std::string ReturnString(CurrencyUnit unit);

    void CloseBtnOnClick();
    void RewardBtnOnClick();

protected:
    void Start() override;

private:
    void Reward(CurrencyUnit unit);
    void SlideOutAndClose();
    // The bar that asked, else the room overlay's bar of the unit.
    CurrencyBar* TargetBar() const;
    CurrencyBar* asker_ = nullptr;
    eng::Handle askerHandle_;
};

}  // namespace game
