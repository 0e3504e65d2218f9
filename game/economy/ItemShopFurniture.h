#pragma once
// One piece of furniture in the shop: its picture, name and price, and the
// button that pays for it with coins or by watching a rewarded advert, as its
// catalogue row says. A paid piece is recorded as owned, then charged, then
// handed to the purchase dialog; a sold piece's button does nothing.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "game/data/FurnitureData.h"
#include "game/economy/BuyBtnState.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class ItemShopFurniture : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "ItemShopFurniture";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // The purchase chime.
    static constexpr int kBuySound = 15;

    BuyBtnState state = BuyBtnState::Sell;
    eng::Text* Name = nullptr;
    eng::GameObject* AvaParent = nullptr;
    eng::Text* Price = nullptr;
    eng::Button* BuyBtn = nullptr;
    eng::Button* BuyAdsBtn = nullptr;
    // Index 0 the buy look of BuyBtn, index 1 its sold look.
    std::vector<eng::AssetRef> sprBtn;
    eng::GameObject* icon = nullptr;
    std::string id;
    int price = 0;
    FurnitureClass furnitureClass;

    void SetupItem(const FurnitureClass& furClass);
    void ChangeState(BuyBtnState s);
    void SuggestBuy();
    void UnSuggestBuy();

    void BuyBtnOnClick();
    void BuyAdsBtnOnClick();

protected:
    void Awake() override;

private:
    // Records, charges and hands the piece over. An advert pays only what
    // the balance covers (the store refuses to go below 0).
    void Purchase();
};

}  // namespace game
