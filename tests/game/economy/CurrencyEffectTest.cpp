/*
 * Follows reward icons from their pop-in to the payout. Setup shows or hides an icon and lets it
 * grow from scale 0, and Claim then sends it to a target transform. On landing it credits one unit
 * of its kind, hides, and returns to where it stood. The debug flag on HackManager makes the icon
 * transparent without stopping the payment.
 */
#include <vector>

#include "engine/canvas/Image.h"
#include "game/economy/CurrencyEffect.h"
#include "game/economy/HackManager.h"
#include "game/services/GameUIFixture.h"

using namespace eng;
using game::CurrencyEffect;
using game::CurrencyUnit;

namespace {

// A reward row as the result screen lays it out: icons, and a bar to fly to.
class CurrencyEffectTest : public testing_support::GameUITest {
protected:
    CurrencyEffect* Icon(CurrencyUnit unit, Vec2 at) {
        Image* image = Box("Reward", at, {100, 100});
        image->raycastTarget = false;
        auto* icon = image->gameObject().AddComponent<CurrencyEffect>();
        icon->unit = unit;
        return icon;
    }
    Transform& Target() { return Box("Bar", {200, 80}, {300, 90})->transform(); }
};

TEST_F(CurrencyEffectTest, RewardIconsPopInFlyToTheBarAndCreditOneUnitEach) {
    std::vector<CurrencyEffect*> row = {Icon(CurrencyUnit::heart, {300, 900}), Icon(CurrencyUnit::heart, {540, 900}),
                                        Icon(CurrencyUnit::coins, {780, 900})};
    Transform& bar = Target();
    const bool claimed[] = {true, false, true};
    // Each icon is first set up as unclaimed and then again with its real flag, so the second call
    // has to bring a hidden icon back.
    for (CurrencyEffect* icon : row) icon->Setup(false);
    for (size_t i = 0; i < row.size(); ++i) row[i]->Setup(claimed[i]);
    EXPECT_FALSE(row[1]->gameObject().activeSelf()) << "a heart not kept stays hidden";
    EXPECT_EQ(row[0]->transform().localScale().x, 0);
    Seconds(0.5);
    EXPECT_NEAR(row[0]->transform().localScale().x, 1, 1e-4);
    // Taken after the pop-in and before the flight, to prove at the end that the icon came home.
    Vec3 home = row[0]->transform().localPosition();

    for (CurrencyEffect* icon : row)
        if (icon->haveClaim) icon->Claim(bar);
    // This is 0.85 s, just short of the earliest landing at 0.9 s. The next 0.6 s reach 1.45 s,
    // when both claimed icons must have paid.
    Seconds(0.2 + 0.7 - 0.05);
    EXPECT_EQ(data->NumHeart(), 0) << "no icon lands before its shortest pause and flight";
    Seconds(0.5 + 0.1);
    EXPECT_EQ(data->NumHeart(), 1);
    EXPECT_EQ(data->NumCoin(), 1);
    EXPECT_FALSE(row[0]->gameObject().activeSelf());
    ExpectNear(row[0]->transform().localPosition(), home);
}

TEST_F(CurrencyEffectTest, WithTheDebugFlagTheIconsAreInvisibleButStillPay) {
    auto* hack = GameObject::Create("HackManager")->AddComponent<game::HackManager>();
    hack->isOffUIGamePlay = true;
    CurrencyEffect* icon = Icon(CurrencyUnit::coins, {540, 900});
    icon->Setup(true);
    Frames(1);
    EXPECT_EQ(icon->gameObject().GetComponent<Image>()->color.a, 0);
    icon->Claim(Target());
    Seconds(1.5);
    EXPECT_EQ(data->NumCoin(), 1);

    hack->isOffUIGamePlay = false;
    // The flag takes effect on the same icon through a new Setup.
    icon->Setup(true);
    Frames(1);
    EXPECT_EQ(icon->gameObject().GetComponent<Image>()->color.a, 1);
}

}  // namespace
