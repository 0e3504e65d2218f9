#include <string>

#include "engine/canvas/Text.h"
#include "game/economy/AnimPopup.h"
#include "game/economy/ClubPopup.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/ItemPetClub.h"
#include "game/economy/MoreCurrencyPopup.h"
#include "game/economy/NewPetUI.h"
#include "game/services/GamePlayUI.h"
#include "game/services/CharacterUI.h"
#include "engine/canvas/Image.h"

using namespace eng;
using game::ClubPopup;
using game::ItemPetClub;
using game::ItemPetStage;
using game::StaticClass;

namespace {

class ClubPopupTest : public econ_test::RoomTest {
protected:
    ClubPopup* Open() {
        auto* club = dynamic_cast<ClubPopup*>(screens->OpenUI(StaticClass::ClubPopup, {}));
        EXPECT_NE(club, nullptr);
        return club;
    }
    bool Shown() const { return screens->IsScreenActive(StaticClass::ClubPopup); }
    // Looks a row up by pet id; an unknown id records a failure and gives null, which callers must
    // not use.
    ItemPetClub* Row(ClubPopup* club, const std::string& id) const {
        for (ItemPetClub* row : club->listItemPetClub)
            if (row->id == id) return row;
        ADD_FAILURE() << "no row " << id;
        return nullptr;
    }
    // Opens the club, lets it slide in and taps the row's visible button.
    void Buy(const std::string& id, bool byAdvert = false) {
        ClubPopup* club = Open();
        // The slide-in has to finish first, since the popup moves its buttons and ignores some
        // taps until then.
        Seconds(0.6);
        ItemPetClub* row = Row(club, id);
        // A failed assertion here leaves only this helper; the calling test goes on and fails at
        // its own checks.
        ASSERT_NE(row, nullptr);
        TapNode((byAdvert ? row->BuyAdsBtn : row->BuyBtn)->gameObject());
    }
    static bool Visible(const Button* b) { return b->gameObject().activeSelf(); }
};

TEST_F(ClubPopupTest, ListsEveryCataloguePetInOrderWithItsAvatarPriceAndPaymentButton) {
    ClubPopup* club = Open();
    const auto& rows = statics->petData.listPet;
    ASSERT_EQ(club->listItemPetClub.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        ItemPetClub* row = club->listItemPetClub[i];
        EXPECT_EQ(row->id, rows[i].id);
        EXPECT_EQ(row->Img->sprite.name(), rows[i].sprAva.name);
        const bool free = rows[i].price == 0;
        EXPECT_EQ(row->priceText->text, free ? std::string("Free") : std::to_string(rows[i].price));
        // The wider word stands alone in the middle of its button, clear of the heart.
        EXPECT_EQ(row->icon->activeSelf(), !free) << rows[i].id;
        if (free) {
            EXPECT_NEAR(row->priceText->transform().position().x, row->BuyBtn->transform().position().x, 1e-4);
        }
        // The two buttons are checked separately, so a row showing both or neither fails as well
        // as one showing the wrong button.
        EXPECT_EQ(Visible(row->BuyBtn), rows[i].payment == game::Payment::currency) << rows[i].id;
        EXPECT_EQ(Visible(row->BuyAdsBtn), rows[i].payment == game::Payment::ads) << rows[i].id;
    }
    screens->CloseUI(club);
    // The popup is closed and opened again to show that a second opening does not append another
    // set of rows.
    Open();
    EXPECT_EQ(club->listItemPetClub.size(), rows.size()) << "rows are made once";
}

TEST_F(ClubPopupTest, APetPricedAtTheWholeBalanceLeavesZeroHeartsAndItsRowShowsNoButton) {
    const game::PetClass& dog = statics->petData.listPet[1];
    ASSERT_EQ(dog.payment, game::Payment::currency);
    // The balance equals the price exactly, the boundary where a strict comparison would refuse
    // the purchase.
    data->SetNumHeart(dog.price);
    ClubPopup* club = Open();
    Seconds(0.6);
    // The spot is noted before the purchase because the button is hidden afterwards and could no
    // longer be located for the second tap.
    const Vec2 buySpot = PointOfNode(Row(club, dog.id)->BuyBtn->gameObject())->canvas;
    Tap(buySpot);
    EXPECT_EQ(data->NumHeart(), 0);
    EXPECT_EQ(data->LoadDataPrefs(dog.id), 1);
    ItemPetClub* row = Row(club, dog.id);
    EXPECT_EQ(row->state, ItemPetStage::Sold);
    EXPECT_FALSE(Visible(row->BuyBtn));
    EXPECT_FALSE(Visible(row->BuyAdsBtn));
    ASSERT_EQ(pets->listCharacter.size(), 1u) << "the new pet waits, hidden, for its box";
    EXPECT_EQ(pets->listCharacter[0]->transform().localScale(), (Vec3{0, 0, 0}));

    // At the next opening too, and a tap on the button's old spot charges nothing.
    data->SetNumHeart(100);
    screens->CloseUI(StaticClass::ClubPopup);
    Open();
    Seconds(0.6);
    EXPECT_FALSE(Visible(row->BuyBtn));
    Tap(buySpot);
    EXPECT_EQ(data->NumHeart(), 100);
    EXPECT_EQ(pets->listCharacter.size(), 1u);
}

TEST_F(ClubPopupTest, TheFirstPetComesWithoutAnInterstitialAndLaterOnesWithOne) {
    data->SetNumHeart(100);
    Buy("pet_cat");
    EXPECT_EQ(ads->interstitials, 0);
    screens->CloseUI(StaticClass::ClubPopup);
    Buy("pet_dog");
    EXPECT_EQ(ads->interstitials, 1);
    // The full price of the second pet is the only deduction from 100, so the first one must have
    // cost nothing.
    EXPECT_EQ(data->NumHeart(), 100 - statics->petData.listPet[1].price);
}

TEST_F(ClubPopupTest, TooFewHeartsOffersMoreHeartsAndChargesNothing) {
    data->SetNumHeart(5);
    Buy("pet_dog");
    EXPECT_EQ(data->NumHeart(), 5);
    EXPECT_EQ(data->LoadDataPrefs("pet_dog"), 0);
    EXPECT_TRUE(Shown());
    auto* offer = dynamic_cast<game::MoreCurrencyPopup*>(screens->LoadedScreen(StaticClass::MoreCurrencyPopup));
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(screens->IsScreenActive(StaticClass::MoreCurrencyPopup));
    EXPECT_EQ(offer->unitCur, game::CurrencyUnit::heart);
}

struct AdvertCase {
    int hearts, expected;
};

TEST_F(ClubPopupTest, AnAdvertPaidPetIsUnlockedByTheRewardAndChargedOnlyWhatTheBalanceCovers) {
    const game::PetClass& bunny = statics->petData.listPet[2];
    ASSERT_EQ(bunny.payment, game::Payment::ads);
    ASSERT_EQ(bunny.price, 30);
    // The price of 30 is taken only when the balance covers it: 20 hearts stay 20, while 40 become
    // 10.
    for (AdvertCase c : {AdvertCase{20, 20}, AdvertCase{40, 10}}) {
        // Clears the ownership saved by the previous round, so the same pet can be bought again.
        data->SaveDataPrefs(bunny.id, 0);
        data->SetNumHeart(c.hearts);
        Buy(bunny.id, true);
        EXPECT_EQ(data->LoadDataPrefs(bunny.id), 0) << "nothing before the reward event";
        ads->GrantReward();
        // After the first report 10 or 20 hearts remain, too few for another 30, so the balance
        // alone would not reveal a second unlock. The event count below does.
        ads->GrantReward();  // a second report of the same advert
        EXPECT_EQ(data->LoadDataPrefs(bunny.id), 1);
        EXPECT_EQ(data->NumHeart(), c.expected) << c.hearts;
        EXPECT_EQ(EventCount("buy_" + bunny.name), 1);
        // Emptied so that the next round can again expect a count of exactly one.
        analytics->events.clear();
        screens->CloseUI(StaticClass::ClubPopup);
    }
    EXPECT_EQ(ads->interstitials, 0) << "no interstitial on the advert path";
}

TEST_F(ClubPopupTest, TheBackdropIsIgnoredDuringTheSlideInAndClosesAfterItWithAnInterstitial) {
    ClubPopup* club = Open();
    Seconds(0.2);
    // This tap comes 0.2 seconds into the slide-in. The full second that follows leaves time for a
    // close to play out, so a tap that was merely delayed would be noticed too.
    Tap({540, 1880});
    Seconds(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(ads->interstitials, 0);

    Tap({540, 1880});
    EXPECT_TRUE(club->Anim->isAnimPlaying);
    EXPECT_TRUE(Shown()) << "it slides out first";
    // Longer than the slide-out, whose end is what hides the popup and brings the interstitial.
    Seconds(0.6);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ads->interstitials, 1);
}

}  // namespace

namespace {

// The new pet's welcome after its box opens: large, named, then gone by
// itself before the overlay's hints, or sooner at a tap once the pet is out.
TEST_F(ClubPopupTest, TheNewPetIsWelcomedByNameOnceItsBoxOpens) {
    // One row per way of ending the welcome: left alone until it times out, or ended early by a
    // tap.
    struct Case {
        const char* id;
        const char* name;
        bool tapped;
    };
    for (const Case& c : {Case{"pet_cat", "Cat", false}, Case{"pet_dog", "Dog", true}}) {
        SCOPED_TRACE(c.id);
        data->SetNumHeart(100);
        Buy(c.id);
        EXPECT_FALSE(screens->IsScreenActive(StaticClass::NewPetUI)) << "not before the box has opened";
        double waited = 0;
        // Polls frame by frame, as the moment of the box opening is not fixed here. The limit of
        // 10 simulated seconds turns a welcome that never comes into a failed assertion instead of
        // an endless loop.
        while (!screens->IsScreenActive(StaticClass::NewPetUI) && waited < 10) {
            Frames(1);
            waited += 1.0 / 60;
        }
        auto* welcome = dynamic_cast<game::NewPetUI*>(screens->LoadedScreen(StaticClass::NewPetUI));
        ASSERT_NE(welcome, nullptr);
        ASSERT_TRUE(screens->IsScreenActive(StaticClass::NewPetUI));
        EXPECT_EQ(welcome->NameText->text, c.name);
        // The newest pet is the last in the list, so the welcome must wear the skin of the pet
        // just bought, not of an earlier one.
        EXPECT_EQ(welcome->Pet->petSkinSave.skinName, pets->listCharacter.back()->petSkinSave.skinName);
        EXPECT_TRUE(screens->IsScreenActive(StaticClass::GamePlayUI)) << "the overlay is back beneath";

        // A tap while it pops in does nothing; once the pet is out one ends it.
        TapNode(welcome->Panel->gameObject());
        Seconds(0.1);
        EXPECT_TRUE(screens->IsScreenActive(StaticClass::NewPetUI));
        Seconds(game::NewPetUI::kPopSeconds);
        EXPECT_NEAR(welcome->Panel->color.a, game::NewPetUI::kBackdropAlpha, 1e-3);
        if (c.tapped) {
            TapNode(welcome->Panel->gameObject());
            Seconds(game::NewPetUI::kOutSeconds + 0.1);
            EXPECT_FALSE(screens->IsScreenActive(StaticClass::NewPetUI)) << "a tap ends it";
        } else {
            // The pop time has already been waited out, so it is subtracted; with the earlier 0.1
            // the total is the show and out times plus 0.1 seconds.
            Seconds(game::NewPetUI::kShowSeconds + game::NewPetUI::kOutSeconds - game::NewPetUI::kPopSeconds);
            EXPECT_FALSE(screens->IsScreenActive(StaticClass::NewPetUI)) << "it ends by itself";
        }
        // Compares constants only: lengthening the welcome or shortening the tutorial delay fails
        // here before the two can overlap on screen.
        EXPECT_LT(game::NewPetUI::kShowSeconds + game::NewPetUI::kOutSeconds, game::GamePlayUI::kTutorialDelay)
            << "gone before the overlay's hint hand shows";
    }
}

}  // namespace
