/*
 * Sells one pet of the club. SetupItem copies the catalogue row and picks the stage from the saved
 * ownership; it has to run before a tap, since the id, price and row used later come from it. The
 * hearts button and the advert button both end in Unlock, which saves, charges and has the pet
 * delivered. The Sold stage is what stops a second purchase: both handlers test it first, and
 * Unlock sets it.
 */
#include "game/economy/ItemPetClub.h"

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
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"
#include "game/world/Character.h"
#include "game/world/CharacterManager.h"

namespace game {
void ItemPetClub::Reflect(eng::Reflector& r) {
    r.Enum("state", state, kItemPetStageNames);
    r.Field("Img", Img);
    r.Field("BuyBtn", BuyBtn);
    r.Field("BuyAdsBtn", BuyAdsBtn);
    r.Field("priceText", priceText);
    r.Field("icon", icon);
    // The values below are written out but not read back; SetupItem fills them from the catalogue.
    if (r.IsReading()) return;
    r.State("id", id);
    r.State("price", price);
    r.State("PetClass", PetClass.id);
}

void ItemPetClub::Awake() {
    if (BuyBtn) BuyBtn->onClick.Add([this] { BuyBtnOnClick(); }, handle());
    if (BuyAdsBtn) BuyAdsBtn->onClick.Add([this] { BuyAdsBtnOnClick(); }, handle());
}

void ItemPetClub::SetupItem(const game::PetClass& petClass) {
    PetClass = petClass;
    if (Img) {
        Img->sprite.Set(petClass.sprAva.name);
        Img->SetNativeSize();
    }
    id = petClass.id;
    price = petClass.price;
    PriceLabel::Show(priceText, icon, price);

    DynamicDataManager* data = DynamicDataManager::Ins();
    // Any value but 0 under the pet's id means owned; Unlock stores 1. Without a store the pet is
    // shown as for sale.
    if (data && data->LoadDataPrefs(id) != 0) {
        ChangeState(ItemPetStage::Sold);
        return;
    }
    // ChangeState shows both buttons, so the choice by payment kind has to follow it; in the other
    // order both would stay visible.
    ChangeState(ItemPetStage::Sell);
    eng::ShowIfSet(BuyBtn, petClass.payment == Payment::currency);
    eng::ShowIfSet(BuyAdsBtn, petClass.payment == Payment::ads);
}

void ItemPetClub::ChangeState(ItemPetStage s) {
    state = s;
    eng::ShowIfSet(BuyBtn, s == ItemPetStage::Sell);
    eng::ShowIfSet(BuyAdsBtn, s == ItemPetStage::Sell);
}

void ItemPetClub::SuggestBuy() {
    BuyPulse::Start(BuyBtn);
    BuyPulse::Start(BuyAdsBtn);
}

void ItemPetClub::UnSuggestBuy() {
    BuyPulse::Stop(BuyBtn);
    BuyPulse::Stop(BuyAdsBtn);
}

void ItemPetClub::BuyBtnOnClick() {
    // A second tap before the club has closed finds the pet owned.
    if (state == ItemPetStage::Sold) return;
    DynamicDataManager* data = DynamicDataManager::Ins();
    if (!data) return;
    // Asked before the advert, so a player who cannot pay is not shown one for nothing.
    if (RowPurchase::ShortOf(CurrencyUnit::heart, data->NumHeart(), price)) return;
    // The very first pet comes without an advert.
    CharacterManager* pets = CharacterManager::Ins();
    if (pets && !pets->listCharacter.empty())
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(false);
    Unlock();
}

void ItemPetClub::BuyAdsBtnOnClick() {
    if (state == ItemPetStage::Sold) return;
    // The stage is passed as a question rather than a value, because it can change while the
    // advert runs.
    RowPurchase::PayWithAdvert(
        *this, [this] { return state == ItemPetStage::Sold; }, [this] { Unlock(); });
}

void ItemPetClub::Unlock() {
    DynamicDataManager* data = DynamicDataManager::Ins();
    GameManager* game = GameManager::Ins();
    CharacterManager* pets = CharacterManager::Ins();
    // All that the delivery needs is checked before the first write, so a refusal here saves and
    // charges nothing.
    if (!data || !game || !pets || !game->CreateCharacterPos) {
        eng::Log::Error("ItemPetClub: the room is not ready; " + id + " is not unlocked");
        return;
    }
    const std::string eventName = "buy_" + PetClass.name;
    if (HandleFireBase* analytics = HandleFireBase::Instance()) analytics->LogEventWithString(eventName);
    // Owned before charged before delivered: a run that ends anywhere in
    // between finds the pet owned (with its catalogue look) at the next start.
    data->SaveDataPrefs(id, 1);
    // Charged in full or not at all: at a price of 50, a balance of 80 becomes 30 and a balance of
    // 20 stays 20.
    if (data->NumHeart() >= price) data->SetNumHeart(data->NumHeart() - price);
    ChangeState(ItemPetStage::Sold);
    Sfx::Play(kBuySound);

    const eng::Vec3 pos = game->CreateCharacterPos->transform().position();
    Character* pet = pets->CreateCharacter(pos);
    // The pet is already saved and charged by now, so the row stays sold and only the delivery is
    // given up.
    if (!pet) {
        eng::Log::Error("ItemPetClub: the new pet " + id + " could not be made; it arrives at the next start");
        return;
    }
    // The box runs its callback later, when this row may show another pet or be gone. The callback
    // therefore holds a copy of the catalogue row and the pet's handle, and nothing of this
    // object. If the pet has gone by then, only the skin is skipped; the sound and the new pet
    // screen still come.
    const game::PetClass row = PetClass;
    const eng::Handle petAlive = pet->handle();
    game->CreateBox(
        pos,
        [row, pet, petAlive] {
            CharacterManager* manager = CharacterManager::Ins();
            if (manager && eng::IsAlive(petAlive)) manager->SetupSkinCharacter(row.id, pet);
            Sfx::Play(kPetOutSound);
            if (CanvasManager* canvas = CanvasManager::Ins())
                canvas->OpenUI(StaticClass::NewPetUI, {row}, CanvasManager::kInFront, true);
        },
        game->PetBoxTemplate, StaticClass::ClubPopup);
}

}  // namespace game
