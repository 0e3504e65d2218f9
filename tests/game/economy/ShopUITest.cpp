/*
 * Runs the shop screen against a room with furniture: cards are compared with the catalogue, and
 * purchases are made by tapping a card's real button. A purchase shows up in the coin balance, in
 * the value saved under the piece's id (1 once owned), in an analytics event and in the purchase
 * dialog. The piece is in the room's list once FinishDialog has let that dialog run out. Pieces
 * paid by advert go through only when the fake grants the reward. The other tests cover tabs,
 * closing, the new player's view and the card layout.
 */
#include <string>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/ItemShopFurniture.h"
#include "game/economy/MoreCurrencyPopup.h"
#include "game/economy/ShopUI.h"
#include "game/world/FurnitureManager.h"

using namespace eng;
using game::BuyBtnState;
using game::FurnitureClass;
using game::ItemShopFurniture;
using game::ShopUI;
using game::StaticClass;

namespace {

class ShopUITest : public econ_test::FurnitureRoomTest {
protected:
    ShopUI* Open(int page = ShopUI::kFurniturePage) {
        auto* shop = dynamic_cast<ShopUI*>(screens->OpenUI(StaticClass::ShopUI, {page}));
        EXPECT_NE(shop, nullptr);
        Frames(1);
        return shop;
    }
    ShopUI* Shop() const { return dynamic_cast<ShopUI*>(screens->LoadedScreen(StaticClass::ShopUI)); }
    // An unknown id records a failure and returns null; Buy() checks for that before it uses the
    // card.
    ItemShopFurniture* Row(const std::string& id) const {
        for (ItemShopFurniture* row : Shop()->listItemShopFur)
            if (row->id == id) return row;
        ADD_FAILURE() << "no row " << id;
        return nullptr;
    }
    // A reference cannot report a missing row as null, so this throws. The result points into the
    // catalogue list itself and is not a copy.
    const FurnitureClass& Piece(const std::string& id) const {
        for (const FurnitureClass& row : statics->furnitureData.listFurniture)
            if (row.id == id) return row;
        throw std::runtime_error("no catalogue row " + id);
    }
    // Scrolls the list until the piece's card is in the middle of the view, as a player would.
    void ScrollTo(const ItemShopFurniture& row) {
        // TapNode fails on a node that is off screen, so a card has to be scrolled into view
        // before its button is tapped.
        auto* scroll = Shop()->Scroll[ShopUI::kFurniturePage]->GetComponent<ScrollView>();
        RectTransform* view = scroll->viewport;
        const Vec3 card = row.gameObject().GetComponent<RectTransform>()->worldCenter();
        // The card's centre is converted into the view's own space, and the list moves by the
        // vertical difference. With the view's centre at y = 0 and the card at y = -300, it
        // scrolls by 300. Sideways nothing moves.
        scroll->ScrollBy({0, view->rect().center().y - view->transform().InverseTransformPoint(card).y});
        Frames(1);
    }
    // Opens the shop and taps the piece's visible payment button.
    void Buy(const std::string& id) {
        Open();
        ItemShopFurniture* row = Row(id);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(row, nullptr);
        ScrollTo(*row);
        // Only one of the two buttons is visible on an unsold card, and the kind of payment tells
        // which.
        bool byAdvert = row->furnitureClass.payment == game::Payment::ads;
        TapNode((byAdvert ? row->BuyAdsBtn : row->BuyBtn)->gameObject());
    }
    // activeSelf is the object's own flag, so a hidden parent does not change the answer.
    static bool Visible(const GameObject* o) { return o->activeSelf(); }
    static bool Visible(const Component* c) { return c->gameObject().activeSelf(); }
    static float Scale(const Component* c) { return c->transform().localScale().x; }
};

TEST_F(ShopUITest, ListsEveryCataloguePieceInOrderAndReusesItsCardsAtEveryOpening) {
    Open();
    const auto& rows = statics->furnitureData.listFurniture;
    // This must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(Shop()->listItemShopFur.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        ItemShopFurniture* row = Shop()->listItemShopFur[i];
        EXPECT_EQ(row->id, rows[i].id);
        EXPECT_EQ(row->Name->text, rows[i].name);
        // A price of nothing reads "Free", without a coin beside it.
        const bool free = rows[i].price == 0;
        EXPECT_EQ(row->Price->text, free ? std::string("Free") : std::to_string(rows[i].price)) << rows[i].id;
        EXPECT_EQ(Visible(row->icon), !free) << rows[i].id;
        if (free) {
            // Without the coin beside it, the text has to sit in the middle of the button.
            EXPECT_NEAR(row->Price->transform().position().x, row->BuyBtn->transform().position().x, 1e-4);
        }
        // The data folder is fresh, so no piece is owned yet.
        EXPECT_EQ(row->state, BuyBtnState::Sell);
        EXPECT_EQ(Visible(row->BuyBtn), rows[i].payment == game::Payment::currency) << rows[i].id;
        EXPECT_EQ(Visible(row->BuyAdsBtn), rows[i].payment == game::Payment::ads) << rows[i].id;
    }
    screens->CloseUI(StaticClass::ShopUI);
    Open();
    Frames(1);  // the pictures of the last set-up are gone by now
    EXPECT_EQ(Shop()->listItemShopFur.size(), rows.size());
    for (ItemShopFurniture* row : Shop()->listItemShopFur)
        EXPECT_EQ(row->AvaParent->transform().childCount(), 1) << row->id << ": one picture, not one per opening";
}

TEST_F(ShopUITest, APiecePricedAtTheWholeBalanceLeavesZeroAndIsSoldAtTheNextOpening) {
    const FurnitureClass& horse = Piece("fur_rocking_horse");
    // Guards the premise of the test: a catalogue change to advert payment would send Buy() to the
    // other button.
    ASSERT_EQ(horse.payment, game::Payment::currency);
    // The balance equals the price, the smallest amount that must still be accepted.
    data->SetNumCoin(horse.price);
    Buy(horse.id);
    EXPECT_EQ(data->NumCoin(), 0);
    EXPECT_EQ(data->LoadDataPrefs(horse.id), 1);
    EXPECT_FALSE(screens->IsScreenActive(StaticClass::ShopUI));
    EXPECT_TRUE(screens->IsScreenActive(StaticClass::BuyUI));
    EXPECT_EQ(EventCount("buy_" + horse.name), 1);
    EXPECT_TRUE(log.Contains("buy_" + horse.name));
    FinishDialog(horse);

    // With 500 coins in hand, a lack of money cannot be the reason why the tap below does nothing.
    data->SetNumCoin(500);
    Open();
    ItemShopFurniture* row = Row(horse.id);
    EXPECT_EQ(row->state, BuyBtnState::Sold);
    EXPECT_TRUE(Visible(row->BuyBtn));
    // sprBtn[1] is the button picture of a sold piece.
    EXPECT_EQ(row->BuyBtn->gameObject().GetComponent<Image>()->sprite.name(), row->sprBtn[1].name);
    EXPECT_FALSE(Visible(row->icon));
    EXPECT_FALSE(Visible(row->Price));
    EXPECT_FALSE(Visible(row->BuyAdsBtn));
    TapNode(row->BuyBtn->gameObject());
    EXPECT_EQ(data->NumCoin(), 500) << "a sold piece's button does nothing";
    EXPECT_FALSE(screens->IsScreenActive(StaticClass::BuyUI));
    // Still the one piece from the first purchase: the second tap placed nothing.
    EXPECT_EQ(furniture->ListFurniture.size(), 1u);
}

struct AdvertCase {
    int coins, expected;
};

TEST_F(ShopUITest, AnAdvertPaidPieceIsChargedOnlyWhatTheBalanceCoversAndOnlyOnce) {
    const FurnitureClass& shelf = Piece("fur_bookshelf");
    ASSERT_EQ(shelf.payment, game::Payment::ads);
    ASSERT_EQ(shelf.price, 50);
    // The price is 50. A balance of 40 cannot cover it, so nothing is taken and 40 remains; 60
    // can, and 60 - 50 leaves 10.
    for (AdvertCase c : {AdvertCase{40, 40}, AdvertCase{60, 10}}) {
        // Marks the piece as unsold again, or the second round would meet a sold card.
        data->SaveDataPrefs(shelf.id, 0);
        data->SetNumCoin(c.coins);
        Buy(shelf.id);
        EXPECT_EQ(data->LoadDataPrefs(shelf.id), 0) << "nothing before the reward event";
        ads->GrantReward();
        // The fake keeps its callback, so this can run the purchase a second time. With 60 coins,
        // 10 must remain and only one event may be counted.
        ads->GrantReward();  // a second report of the same advert
        EXPECT_EQ(data->LoadDataPrefs(shelf.id), 1);
        EXPECT_EQ(data->NumCoin(), c.expected) << c.coins;
        EXPECT_EQ(EventCount("buy_" + shelf.name), 1);
        EXPECT_TRUE(screens->IsScreenActive(StaticClass::BuyUI));
        // Cleared so that the next round can again expect exactly one event.
        analytics->events.clear();
        screens->CloseUI(StaticClass::BuyUI);
    }
    EXPECT_EQ(ads->interstitials, 0) << "no interstitial on the advert path";
}

TEST_F(ShopUITest, TheFirstPieceComesWithoutAnInterstitialAndLaterOnesWithOne) {
    data->SetNumCoin(500);
    Buy("fur_cushion");
    EXPECT_EQ(ads->interstitials, 0);
    FinishDialog(Piece("fur_cushion"));
    // Makes sure that the first piece is in the room before the second purchase begins.
    ASSERT_EQ(furniture->ListFurniture.size(), 1u);
    Buy("fur_sofa");
    EXPECT_EQ(ads->interstitials, 1);
}

TEST_F(ShopUITest, TooFewCoinsOffersMoreCoinsChargesNothingAndKeepsTheShopOpen) {
    // 10 coins are fewer than the sofa costs, so the tap leads to the coin offer on top of the
    // open shop.
    data->SetNumCoin(10);
    Buy("fur_sofa");
    EXPECT_EQ(data->NumCoin(), 10);
    EXPECT_EQ(data->LoadDataPrefs("fur_sofa"), 0);
    EXPECT_TRUE(screens->IsScreenActive(StaticClass::ShopUI));
    EXPECT_TRUE(screens->IsScreenActive(StaticClass::MoreCurrencyPopup));
    auto* offer = dynamic_cast<game::MoreCurrencyPopup*>(screens->LoadedScreen(StaticClass::MoreCurrencyPopup));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->unitCur, game::CurrencyUnit::coins);
}

TEST_F(ShopUITest, ANewPlayerSeesNoBarsOrClothesTabAndTheBadgeFollowsWhatTheCoinsAfford) {
    data->SetNumCoin(0);
    ShopUI* shop = Open();
    // These are hidden by a scale of 0 and not by deactivation, so Visible() would not notice.
    EXPECT_EQ(Scale(shop->CoinsBar), 0);
    EXPECT_EQ(Scale(shop->HeartBar), 0);
    EXPECT_EQ(Scale(shop->ClothesBtn), 0);
    EXPECT_TRUE(Visible(shop->notiFur)) << "the free cushion is affordable with 0 coins";
    // The pulse needs a little time to move the scale away from 1.
    Seconds(0.1);
    EXPECT_GT(Scale(Row("fur_cushion")->BuyBtn), 1.0f) << "its button pulses";
    EXPECT_EQ(Scale(Row("fur_sofa")->BuyBtn), 1.0f);

    // Makes the cushion owned without a purchase: the saved value is written directly, and the
    // room then reloads its furniture from it.
    data->SaveDataPrefs("fur_cushion", 1);
    furniture->LoadFurniture();
    screens->CloseUI(StaticClass::ShopUI);
    // Opening again sets up the bars, the tab, the badge and the cards from the changed state.
    shop = Open();
    EXPECT_EQ(Scale(shop->CoinsBar), 1);
    EXPECT_EQ(Scale(shop->ClothesBtn), 1);
    EXPECT_FALSE(Visible(shop->notiFur)) << "nothing unsold costs 0 coins";
    Seconds(0.1);
    EXPECT_EQ(Scale(Row("fur_cushion")->BuyBtn), 1.0f) << "a sold piece does not pulse";
}

TEST_F(ShopUITest, TabsShowOnePageAndMarkTheirButton) {
    ShopUI* shop = Open(ShopUI::kClothesPage);
    EXPECT_FALSE(Visible(shop->Scroll[0]));
    EXPECT_TRUE(Visible(shop->Scroll[2]));
    // SprBtn[0] marks the button of the open page and SprBtn[1] the other one, so a switch of tabs
    // must swap both pictures.
    EXPECT_EQ(shop->ImgBtn[2]->sprite.name(), shop->SprBtn[0].name);
    EXPECT_EQ(shop->ImgBtn[0]->sprite.name(), shop->SprBtn[1].name);
    TapNode(shop->FurnitureBtn->gameObject());
    EXPECT_TRUE(Visible(shop->Scroll[0]));
    EXPECT_FALSE(Visible(shop->Scroll[2]));
    EXPECT_EQ(shop->ImgBtn[0]->sprite.name(), shop->SprBtn[0].name);
}

TEST_F(ShopUITest, ClosingGoesBackToTheOverlayThroughAnInterstitial) {
    ShopUI* shop = Open();
    TapNode(shop->CloseBtn->gameObject());
    EXPECT_FALSE(screens->IsScreenActive(StaticClass::ShopUI));
    // The counter starts at 0 because the fixture creates a new FakeAds for each test.
    EXPECT_EQ(ads->interstitials, 1);
    EXPECT_TRUE(screens->IsScreenActive(StaticClass::GamePlayUI));
}

}  // namespace

// A long name ("Rocking Horse") keeps clear of the round spot its picture stands on.
TEST_F(ShopUITest, EveryCardsNameLineEndsAboveItsPicturesSpot) {
    Open();
    for (ItemShopFurniture* row : Shop()->listItemShopFur) {
        // The spot is found by its child name in the card's layout, so renaming it there fails the
        // assertion below.
        Transform* spot = row->transform().Find("Spot");
        ASSERT_NE(spot, nullptr);
        // The bottom edge of the name, name[0], must be strictly higher than the top edge of the
        // spot, circle[2]. Edges that just touch fail.
        Vec2 name[4], circle[4];
        row->Name->gameObject().GetComponent<RectTransform>()->GetWorldCorners(name);
        spot->gameObject().GetComponent<RectTransform>()->GetWorldCorners(circle);
        // Corners run bottom-left, bottom-right, top-right, top-left; y grows upwards.
        EXPECT_GT(name[0].y, circle[2].y) << row->id << ": the name's line reaches into the spot";
    }
}
