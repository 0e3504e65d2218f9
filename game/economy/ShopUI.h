#pragma once
// The furniture shop: every piece of the catalogue as a card, in catalogue
// order, paid with coins or by a rewarded advert. Opened with the page to
// show (0 furniture, 2 clothes) as its one argument. Kept loaded: the cards
// are made once and set up again at every opening.
#include <vector>

#include "engine/core/Reflect.h"
#include "game/economy/BalanceBars.h"
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
class GameObject;
class Image;
}  // namespace eng

namespace game {

class CurrencyBar;
class ItemShopFurniture;

class ShopUI : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "ShopUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kFurniturePage = 0;
    static constexpr int kClothesPage = 2;
    static constexpr float kListBottomMargin = 40;

    eng::AssetRef itemShopFurnitureTemplate{eng::AssetKind::Prefab, ""};
    CurrencyBar* CoinsBar = nullptr;
    CurrencyBar* HeartBar = nullptr;
    eng::Button* CloseBtn = nullptr;
    // The tab pages; an index without a page holds none.
    std::vector<eng::GameObject*> Scroll;
    eng::Button* FurnitureBtn = nullptr;
    eng::Button* ClothesBtn = nullptr;
    eng::GameObject* ContentFur = nullptr;
    std::vector<ItemShopFurniture*> listItemShopFur;
    // The tab buttons' images, indexed like the pages.
    std::vector<eng::Image*> ImgBtn;
    // Index 0 the selected tab look, index 1 the unselected one.
    std::vector<eng::AssetRef> SprBtn;
    eng::GameObject* notiFur = nullptr;

    // [page index as a boxed int]
    void Init(const eng::BoxedArray& initParams) override;

    void OpentScroll(int index);
    void CheckSuggest();
    void CheckFurniture();
    void CloseBtnOnClick();

protected:
    void Start() override;

private:
    void FillList();

    BalanceBars bars_;
};

}  // namespace game
