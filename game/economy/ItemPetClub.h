#pragma once
// One pet in the club: its avatar and the button that unlocks it with hearts
// or by watching a rewarded advert, as its catalogue row says. An unlocked
// pet is recorded as owned, then charged, then delivered in a gift box in
// the room; its row shows no button from then on.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "game/data/PetData.h"
#include "game/economy/ItemPetStage.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace game {

class ItemPetClub : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "ItemPetClub";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kBuySound = 15;
    static constexpr int kPetOutSound = 16;

    ItemPetStage state = ItemPetStage::Sell;
    eng::Image* Img = nullptr;
    eng::Button* BuyBtn = nullptr;
    eng::Button* BuyAdsBtn = nullptr;
    eng::Text* priceText = nullptr;
    // The heart beside the price.
    eng::GameObject* icon = nullptr;
    std::string id;
    int price = 0;
    game::PetClass PetClass;

    void SetupItem(const game::PetClass& petClass);
    void ChangeState(ItemPetStage s);
    void SuggestBuy();
    void UnSuggestBuy();

    void BuyBtnOnClick();
    void BuyAdsBtnOnClick();

protected:
    void Awake() override;

private:
    // Records, charges and delivers the pet. An advert pays only what the
    // balance covers (the store refuses to go below 0).
    void Unlock();
};

}  // namespace game
