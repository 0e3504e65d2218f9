/*
 * Covers what lies on the room's floor and what picking it up sets off. An item comes from the
 * pool, is set up as litter or a heart, and on pickup returns to the pool, lowers the room's trash
 * count, asks for an advert and plays a sound and a star. The currency is credited later, when the
 * flying icon reaches its bar, so the tests check balances just before and just after that moment.
 * A separate coin effect and the drawing order beside pets are tested too.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldDrawable.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/FakeAds.h"
#include "game/services/GameUIFixture.h"
#include "game/ui/PoolController.h"
#include "game/world/CharacterManager.h"
#include "game/world/CoinsEffect.h"
#include "game/world/ParticleEffect.h"
#include "game/world/TrashItem.h"

using namespace eng;
using game::CurrencyBar;
using game::ParticleEffect;
using game::PoolController;
using game::TrashItem;

namespace {

class RoomItemsTest : public testing_support::GameUITest {
protected:
    void SetUp() override {
        GameUITest::SetUp();
        pool = GameObject::Create("PoolController")->AddComponent<PoolController>();
        pool->particleEffectTemplate.name = "world/ParticleEffect";
        pool->starEffectTemplate.name = "world/StarEffect";
        pool->trashItemTemplate.name = "world/TrashItem";
        // The overlay publishes its bars; here they stand on their own.
        ui->CoinsBar = MakeWith<CurrencyBar>("economy/CoinBar");
        ui->HeartBar = MakeWith<CurrencyBar>("economy/HeartBar");
        ui->CoinsBarGamePlay = &ui->CoinsBar->gameObject();
        Frames(1);
    }
    // Returns a pooled item placed and set up. The object may have been used before as the other
    // kind, so Setup has to run on every drop.
    TrashItem* Drop(bool isCoin, Vec3 at) {
        GameObject* o = pool->GetTrashItem();
        o->transform().SetPosition(at);
        auto* item = o->GetComponent<TrashItem>();
        item->Setup(isCoin);
        return item;
    }
    // The pooled copies named so that are in use.
    std::vector<GameObject*> InUse(const std::string& name) const {
        // Free copies stay under the pool as inactive children, so the name alone is not enough
        // and the active flag is checked as well.
        std::vector<GameObject*> out;
        for (Transform* t : pool->transform().children())
            if (t->gameObject().name() == name && t->gameObject().activeSelf()) out.push_back(&t->gameObject());
        return out;
    }

    PoolController* pool = nullptr;
};

TEST_F(RoomItemsTest, LitterAndHeartsTakeTheirOwnLooks) {
    TrashItem* litter = Drop(true, {1, -6, 0});
    EXPECT_TRUE(litter->isCoin);
    EXPECT_EQ(litter->spriteImg->sprite.name(), "room/litter");
    TrashItem* heart = Drop(false, {2, -6, 0});
    EXPECT_FALSE(heart->isCoin);
    EXPECT_EQ(heart->spriteImg->sprite.name(), "room/heart_item");
}

// coins and hearts are the amounts one pickup must add. The currency that is not meant has 0,
// which also catches a credit to the wrong balance.
struct PickupCase {
    const char* name;
    bool isCoin;
    int coins, hearts;
};

TEST_F(RoomItemsTest, APickupCreditsExactlyOneUnitWhenItsIconLandsAndFreesAPlaceInTheRoom) {
    AddAudio();
    auto* ads = GameObject::Create("Ads")->AddComponent<econ_test::FakeAds>();
    auto* roster = GameObject::Create("CharacterManager")->AddComponent<game::CharacterManager>();
    const PickupCase cases[] = {{"litter", true, 1, 0}, {"heart", false, 0, 1}};
    for (const PickupCase& c : cases) {
        // Balances are read afresh each round because the earlier round has already changed them.
        int coins = data->NumCoin(), hearts = data->NumHeart();
        Vec3 at{1.5f, -6, 0};
        TrashItem* item = Drop(c.isCoin, at);
        roster->countTrash = 30;  // the room is full
        item->Pickup();
        EXPECT_EQ(roster->countTrash, 29) << c.name;
        // The advert counter is shared by both rounds and never reset, so it stands at 1 after the
        // litter and 2 after the heart.
        EXPECT_EQ(ads->interstitials, c.isCoin ? 1 : 2) << c.name << " asks for an advert (capping decides)";
        EXPECT_EQ(Sounding(TrashItem::kPickupSound), 1) << c.name;
        EXPECT_FALSE(item->gameObject().activeSelf()) << c.name << " goes back to the pool";
        EXPECT_EQ(pool->GetTrashItem(), &item->gameObject()) << c.name << " is handed out again";
        // The line above took the item out of the pool again only to compare it. Switching it off
        // leaves it free for the next round.
        item->gameObject().SetActive(false);
        // The icon lands about 0.5 s after the pickup. At 0.45 s nothing may be credited yet, and
        // at 0.55 s the full amount must be there.
        Seconds(0.45);
        EXPECT_EQ(data->NumCoin(), coins) << c.name;
        EXPECT_EQ(data->NumHeart(), hearts) << c.name;
        Seconds(0.1);
        EXPECT_EQ(data->NumCoin(), coins + c.coins) << c.name;
        EXPECT_EQ(data->NumHeart(), hearts + c.hearts) << c.name;
        // Lets the star, which lasts 2 s, end before the next pickup.
        Seconds(2);
    }
}

TEST_F(RoomItemsTest, TheStarOfAPickupPlaysWhereTheItemLayAndIsFreeAgainTwoSecondsLater) {
    Vec3 at{-2, -5.5f, 0};
    Drop(true, at)->Pickup();
    std::vector<GameObject*> stars = InUse("StarEffect");
    ASSERT_EQ(stars.size(), 1u);
    ExpectNear(stars[0]->transform().position(), at);
    Frames(1);
    EXPECT_GT(stars[0]->GetComponent<ParticleEffect>()->particle->aliveCount(), 0);
    // With the frame above this is just under 2 s after the pickup, so the star is still in use.
    // The next 0.1 s takes it past the limit.
    Seconds(1.95);
    EXPECT_TRUE(stars[0]->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(stars[0]->activeSelf());
    // Getting the same object back shows that the pool reuses the star and does not make a new
    // one.
    EXPECT_EQ(pool->GetStarEffect(), stars[0]) << "free for reuse";
}

TEST_F(RoomItemsTest, ACoinPictureBurstsOutThenFliesIntoTheOverlaysCoinBar) {
    GameObject* coin = GameObject::Create("Coin");
    coin->transform().SetPosition({3, -4, 0});
    auto* effect = coin->AddComponent<game::CoinsEffect>();
    effect->PlayEffect();
    Seconds(1);
    Vec3 p = coin->transform().position();
    // The coin started at (3, -4), so these are its distances from the start on each axis. The
    // burst may carry it one unit either way, and the extra 0.0001 allows for float rounding.
    EXPECT_LE(std::abs(p.x - 3), 1.0001f);
    EXPECT_LE(std::abs(p.y + 4), 1.0001f);
    EXPECT_EQ(data->NumCoin(), 0);
    Seconds(1.6);  // at most a 1 s pause and a 0.5 s flight
    EXPECT_EQ(data->NumCoin(), 1);
    EXPECT_FALSE(coin->activeSelf());

    // The coin switched itself off on landing, so it has to be active again before the effect can
    // be replayed.
    coin->SetActive(true);
    // The forced play goes straight to the flight, without burst or pause, so its credit arrives
    // between 0.45 and 0.55 s.
    effect->ForcePlayEffect();
    Seconds(0.45);
    EXPECT_EQ(data->NumCoin(), 1);
    Seconds(0.1);
    EXPECT_EQ(data->NumCoin(), 2);
}

}  // namespace

// Items lie on the floor among the pets: whichever stands lower on the screen
// is in front, so both sort by depth alone, at the same sorting order.
TEST_F(RoomItemsTest, ItemsSortByDepthAmongThePets) {
    GameObject* pet = Make("world/Pet");
    // The order is read from the pet's own prefab, on its Anim child, so the test holds for
    // whatever number is chosen there as long as the items follow it.
    const int petOrder = pet->transform().Find("Anim")->gameObject().GetComponent<WorldDrawable>()->sortingOrder;
    for (bool isCoin : {true, false}) {
        TrashItem* item = Drop(isCoin, {0, -6.5f, 0});
        EXPECT_EQ(item->spriteImg->sortingOrder, petOrder) << (isCoin ? "litter" : "heart");
    }
}
