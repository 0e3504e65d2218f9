#pragma once
// The pet club: a popup over the overlay listing every pet of the catalogue,
// unlocked with hearts or by a rewarded advert. It slides in and out
// (AnimPopup) and ignores its close button and backdrop while sliding. Kept
// loaded: the rows are made once and set up again at every opening.
#include <vector>

#include "engine/core/Reflect.h"
#include "game/economy/BalanceBars.h"
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

class AnimPopup;
class CurrencyBar;
class ItemPetClub;

class ClubPopup : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "ClubPopup";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kListBottomMargin = 30;

    AnimPopup* Anim = nullptr;
    eng::Button* Panel = nullptr;
    eng::Button* CloseBtn = nullptr;
    eng::GameObject* content = nullptr;
    eng::AssetRef itemPetClubTemplate{eng::AssetKind::Prefab, ""};
    std::vector<ItemPetClub*> listItemPetClub;
    CurrencyBar* CoinsBar = nullptr;
    CurrencyBar* HeartBar = nullptr;

    void Init(const eng::BoxedArray& initParams) override;

    void CheckSuggest();
    void CloseBtnOnClick();

protected:
    void Start() override;

private:
    void FillList();

    BalanceBars bars_;
};

}  // namespace game
