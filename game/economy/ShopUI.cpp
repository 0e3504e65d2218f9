/*
 * Shows the catalogue as rows and marks the ones the player can buy now. Init sets the order: the
 * rows are filled first, then the page is opened, then CheckSuggest reads each row's state and
 * price against the coin balance. CheckFurniture separately hides the balance bars and the clothes
 * tab until the player owns some furniture.
 */
#include "game/economy/ShopUI.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/GridContent.h"
#include "game/economy/ItemShopFurniture.h"
#include "game/platform/AdsManager.h"
#include "game/world/FurnitureManager.h"

namespace game {

void ShopUI::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("itemShopFurnitureTemplate", itemShopFurnitureTemplate);
    r.Field("CoinsBar", CoinsBar);
    r.Field("HeartBar", HeartBar);
    r.Field("CloseBtn", CloseBtn);
    r.Field("Scroll", Scroll);
    r.Field("FurnitureBtn", FurnitureBtn);
    r.Field("ClothesBtn", ClothesBtn);
    r.Field("ContentFur", ContentFur);
    // Written but not read back, since the rows are made by FillList and not loaded from the
    // layout.
    if (!r.IsReading()) r.Field("listItemShopFur", listItemShopFur);
    r.Field("ImgBtn", ImgBtn);
    r.Field("SprBtn", SprBtn, eng::AssetKind::Sprite);
    r.Field("notiFur", notiFur);
}

void ShopUI::Start() {
    if (CloseBtn) CloseBtn->onClick.Add([this] { CloseBtnOnClick(); }, handle());
    if (FurnitureBtn) FurnitureBtn->onClick.Add([this] { OpentScroll(kFurniturePage); }, handle());
    if (ClothesBtn) ClothesBtn->onClick.Add([this] { OpentScroll(kClothesPage); }, handle());
}

void ShopUI::Init(const eng::BoxedArray& initParams) {
    BaseUIMenu::Init(initParams);
    // A missing argument is logged and falls back to the furniture page, so the shop still opens
    // usable.
    const int* page = eng::Unbox<int>(initParams, 0);
    if (!page) eng::Log::Error("ShopUI opened without a page index; it shows the furniture");
    bars_.Show(CoinsBar, HeartBar);
    FillList();
    OpentScroll(page ? *page : kFurniturePage);
    CheckSuggest();
    CheckFurniture();
}

void ShopUI::FillList() {
    StaticDataManager* statics = StaticDataManager::Ins();
    if (!statics || !ContentFur) return;
    GridContent::FillRows(*ContentFur, itemShopFurnitureTemplate, statics->furnitureData.listFurniture,
                          listItemShopFur, kTypeName, kListBottomMargin);
}

// Everything is switched off and set to the unselected look first, then the chosen page and tab
// are turned on. An index outside Scroll, or one with an empty slot, is logged and leaves no page
// showing.
void ShopUI::OpentScroll(int index) {
    for (eng::GameObject* page : Scroll)
        if (page) page->SetActive(false);
    if (index >= 0 && index < static_cast<int>(Scroll.size()) && Scroll[index])
        Scroll[index]->SetActive(true);
    else
        eng::Log::Error("ShopUI has no page " + std::to_string(index));
    // A short SprBtn list gives an empty sprite name instead of an out-of-range read.
    auto look = [this](size_t i) { return i < SprBtn.size() ? SprBtn[i].name : std::string(); };
    for (eng::Image* tab : ImgBtn)
        if (tab) tab->sprite.Set(look(1));
    if (index >= 0 && index < static_cast<int>(ImgBtn.size()) && ImgBtn[index]) ImgBtn[index]->sprite.Set(look(0));
}

void ShopUI::CheckSuggest() {
    if (notiFur) notiFur->SetActive(false);
    DynamicDataManager* data = DynamicDataManager::Ins();
    // Without player data the balance counts as 0, so only unsold rows priced at 0 or less are
    // suggested.
    const int coins = data ? data->NumCoin() : 0;
    for (ItemShopFurniture* row : listItemShopFur) {
        // With 50 coins, an unsold row at 50 is suggested and one at 51 is not. A single suggested
        // row is enough to light notiFur.
        if (row->state == BuyBtnState::Sold || coins < row->price) {
            row->UnSuggestBuy();
        } else {
            row->SuggestBuy();
            if (notiFur) notiFur->SetActive(true);
        }
    }
}

void ShopUI::CheckFurniture() {
    FurnitureManager* furniture = FurnitureManager::Ins();
    // A player with no furniture yet sees only the shop itself.
    const float scale = furniture && !furniture->ListFurniture.empty() ? 1.0f : 0.0f;
    // Scale 0 hides these without deactivating their objects, and a later call with furniture
    // present brings them back at scale 1.
    for (eng::Component* c : {static_cast<eng::Component*>(CoinsBar), static_cast<eng::Component*>(HeartBar),
                              static_cast<eng::Component*>(ClothesBtn)})
        if (c) c->transform().SetLocalScale({scale, scale, scale});
}

void ShopUI::CloseBtnOnClick() {
    CloseSelf();
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(false);
    BackToRoom();
}

}  // namespace game
