/*
 * Sells one piece of furniture. SetupItem copies the catalogue row, rebuilds the picture and picks
 * the state from the saved ownership, and ChangeState redraws the buttons and price for that
 * state. Paying with coins or by advert ends in Purchase, which saves, charges and passes the
 * piece to GameManager. The main button stays visible once the piece is sold, so the handlers rely
 * on the state, not on hidden buttons, to refuse another purchase.
 */
#include "game/economy/ItemShopFurniture.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ShowIfSet.h"
#include "game/app/GameManager.h"
#include "game/audio/Sfx.h"
#include "game/data/DynamicDataManager.h"
#include "game/economy/BuyPulse.h"
#include "game/economy/CurrencyUnit.h"
#include "game/economy/PriceLabel.h"
#include "game/economy/RowPurchase.h"
#include "game/platform/AdsManager.h"
#include "game/platform/HandleFireBase.h"
#include "game/ui/StaticClass.h"
#include "game/world/FurnitureManager.h"

namespace game {
void ItemShopFurniture::Reflect(eng::Reflector& r) {
    r.Enum("state", state, kBuyBtnStateNames);
    r.Field("Name", Name);
    r.Field("AvaParent", AvaParent);
    r.Field("Price", Price);
    r.Field("BuyBtn", BuyBtn);
    r.Field("BuyAdsBtn", BuyAdsBtn);
    r.Field("sprBtn", sprBtn, eng::AssetKind::Sprite);
    r.Field("icon", icon);
    // Output only from here on: on reading, these come from SetupItem and not from stored data.
    if (r.IsReading()) return;
    r.State("id", id);
    r.State("price", price);
    r.State("furnitureClass", furnitureClass.id);
}

void ItemShopFurniture::Awake() {
    if (BuyBtn) BuyBtn->onClick.Add([this] { BuyBtnOnClick(); }, handle());
    if (BuyAdsBtn) BuyAdsBtn->onClick.Add([this] { BuyAdsBtnOnClick(); }, handle());
}

void ItemShopFurniture::SetupItem(const FurnitureClass& furClass) {
    furnitureClass = furClass;
    if (Name) Name->text = furClass.name;
    if (AvaParent) {
        // The list of children is copied first, since destroying them may change the parent's own
        // list during the loop.
        const std::vector<eng::Transform*> old = AvaParent->transform().children();
        for (eng::Transform* t : old) eng::GameObject::Destroy(&t->gameObject());
        // If the picture cannot be made the frame stays empty, and the rest of the row is still
        // set up.
        if (eng::GameObject* picture = eng::Assets::Instantiate(furClass.objectUI, &AvaParent->transform()))
            picture->transform().SetLocalScale({1, 1, 1});
    }
    id = furClass.id;
    price = furClass.price;
    // The price must be set before ChangeState runs, which reads it to decide whether the coin
    // icon is shown.
    PriceLabel::Show(Price, icon, price);

    DynamicDataManager* data = DynamicDataManager::Ins();
    if (data && data->LoadDataPrefs(id) != 0) {
        ChangeState(BuyBtnState::Sold);
        return;
    }
    // ChangeState shows both buttons for a piece on sale; the two lines after it then leave the
    // one that fits the payment kind.
    ChangeState(BuyBtnState::Sell);
    eng::ShowIfSet(BuyBtn, furClass.payment == Payment::currency);
    eng::ShowIfSet(BuyAdsBtn, furClass.payment == Payment::ads);
}

void ItemShopFurniture::ChangeState(BuyBtnState s) {
    state = s;
    const bool sold = s == BuyBtnState::Sold;
    if (BuyBtn) {
        const size_t look = sold ? 1 : 0;
        // With fewer than two sprites a sold button keeps the look it had; the check prevents
        // reading past the list.
        if (look < sprBtn.size()) {
            if (auto* image = BuyBtn->gameObject().GetComponent<eng::Image>()) {
                image->sprite.Set(sprBtn[look].name);
                image->SetNativeSize();
            }
        }
        eng::ShowIfSet(BuyBtn, true);
    }
    // A free piece has no icon even while it is for sale, as there is no amount for it to stand
    // beside.
    eng::ShowIfSet(icon, !sold && !PriceLabel::IsFree(price));
    eng::ShowIfSet(Price, !sold);
    eng::ShowIfSet(BuyAdsBtn, !sold);
}

void ItemShopFurniture::SuggestBuy() {
    BuyPulse::Start(BuyBtn);
    BuyPulse::Start(BuyAdsBtn);
}

void ItemShopFurniture::UnSuggestBuy() {
    BuyPulse::Stop(BuyBtn);
    BuyPulse::Stop(BuyAdsBtn);
}

void ItemShopFurniture::BuyBtnOnClick() {
    if (state == BuyBtnState::Sold) return;
    DynamicDataManager* data = DynamicDataManager::Ins();
    if (!data) return;
    // The balance comes first: no advert is shown for a purchase that would be turned down.
    if (RowPurchase::ShortOf(CurrencyUnit::coins, data->NumCoin(), price)) return;
    // The very first piece comes without an advert.
    FurnitureManager* furniture = FurnitureManager::Ins();
    if (furniture && !furniture->ListFurniture.empty())
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(false);
    Purchase();
}

void ItemShopFurniture::BuyAdsBtnOnClick() {
    if (state == BuyBtnState::Sold) return;
    // PayWithAdvert gets a way to ask for the current state, which may have become Sold since the
    // tap, and the purchase to run.
    RowPurchase::PayWithAdvert(
        *this, [this] { return state == BuyBtnState::Sold; }, [this] { Purchase(); });
}

void ItemShopFurniture::Purchase() {
    DynamicDataManager* data = DynamicDataManager::Ins();
    // Only the store is required before the sale. A missing GameManager is merely logged further
    // down, because the piece is saved as owned by then.
    if (!data) {
        eng::Log::Error("ItemShopFurniture: no progress store; " + id + " is not sold");
        return;
    }
    const std::string eventName = "buy_" + furnitureClass.name;
    if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogEventWithString(eventName);
    eng::Log::Info(eventName);
    // Set before the work below, so a further tap returns at the top of either handler.
    ChangeState(BuyBtnState::Sold);
    // Owned before charged before delivered: a run that ends anywhere in
    // between finds the piece owned (and placed) at the next start.
    data->SaveDataPrefs(id, 1);
    // The whole price or nothing is taken: at a price of 100, 120 coins become 20 and 60 coins
    // stay 60.
    if (data->NumCoin() >= price) data->SetNumCoin(data->NumCoin() - price);
    Sfx::Play(kBuySound);
    if (GameManager* game = GameManager::Ins())
        game->BuyFurniture(furnitureClass, StaticClass::ShopUI);
    else
        eng::Log::Error("ItemShopFurniture: no GameManager to present " + id + "; it is placed at the next start");
}

}  // namespace game
