#pragma once
// The offer of more coins or hearts for watching a rewarded advert. Opened
// with the unit as its one argument by the balance bars and by purchases the
// player cannot afford. The reward is paid once per advert watched.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/economy/CurrencyUnit.h"
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace game {

class AnimPopup;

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

    // [unit as a boxed CurrencyUnit]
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
};

}  // namespace game
