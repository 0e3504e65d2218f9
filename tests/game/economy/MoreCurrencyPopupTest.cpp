/*
 * Checks the popup that offers coins or hearts in return for a rewarded advert. The unit given at
 * opening decides the icon, the advert placement, the analytics event and the amount. The reward
 * button hands a callback to the fake advertising component, and nothing is paid until GrantReward
 * runs it. Taps are ignored while the popup slides in, so the tests wait 0.6 s before they expect
 * one to work.
 */
#include <string>

#include "game/economy/AnimPopup.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/EconomyFixture.h"
#include "game/economy/MoreCurrencyPopup.h"
#include "game/ui/StaticClass.h"

using namespace eng;
using game::CurrencyUnit;
using game::MoreCurrencyPopup;
using game::StaticClass;

namespace {

class MoreCurrencyPopupTest : public econ_test::EconomyTest {
protected:
    MoreCurrencyPopup* Open(CurrencyUnit unit) {
        // The cast gives null both when nothing opened and when the screen is of another type.
        auto* popup = dynamic_cast<MoreCurrencyPopup*>(screens->OpenUI(StaticClass::MoreCurrencyPopup, {unit}));
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    bool Shown() const { return screens->IsScreenActive(StaticClass::MoreCurrencyPopup); }
};

struct RewardCase {
    CurrencyUnit unit;
    const char* placement;
    const char* event;
    int coins, hearts;
    const char* icon;
};
// Each row has a 0 for the other currency, so a payment into the wrong balance fails too.
const RewardCase kRewards[] = {
    {CurrencyUnit::coins, "MoreCoins", "reward_coin", 30, 0, "icons/coin"},
    {CurrencyUnit::heart, "MoreHeart", "reward_heart", 0, 20, "icons/heart"},
};

TEST_F(MoreCurrencyPopupTest, TheAdvertsRewardPaysExactlyTheOfferOnceAndThePopupSlidesAway) {
    for (const RewardCase& c : kRewards) {
        // Both cases share one data store and one event list. Without this reset the heart case
        // would still find the 30 coins of the first.
        data->SetNumCoin(0);
        data->SetNumHeart(0);
        analytics->events.clear();
        MoreCurrencyPopup* popup = Open(c.unit);
        EXPECT_EQ(popup->icon->sprite.name(), c.icon);
        Seconds(0.6);
        TapNode(popup->RewardBtn->gameObject());
        ASSERT_EQ(ads->placement, c.placement);
        EXPECT_EQ(data->NumCoin(), 0) << "nothing before the reward event";

        ads->GrantReward();
        // GrantReward leaves the callback stored, so this can run it again; the balance and the
        // event count must not move a second time.
        ads->GrantReward();  // a second report of the same advert
        EXPECT_EQ(data->NumCoin(), c.coins);
        EXPECT_EQ(data->NumHeart(), c.hearts);
        EXPECT_EQ(EventCount(c.event), 1);
        // The slide-out has to end between 0.45 s and 0.55 s after the reward.
        Seconds(0.45);
        EXPECT_TRUE(Shown()) << "it slides out first";
        Seconds(0.1);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(MoreCurrencyPopupTest, TheRewardButtonIsIgnoredWhileThePopupSlidesIn) {
    MoreCurrencyPopup* popup = Open(CurrencyUnit::coins);
    // At 0.2 s the slide-in is still running; the 0.4 s further down bring it to 0.6 s, when the
    // same tap counts.
    Seconds(0.2);
    TapNode(popup->RewardBtn->gameObject());
    EXPECT_EQ(ads->rewardedShown, 0);
    Seconds(0.4);
    TapNode(popup->RewardBtn->gameObject());
    EXPECT_EQ(ads->rewardedShown, 1);
}

TEST_F(MoreCurrencyPopupTest, WithNoAdvertReadyOrAnAdvertClosedEarlyNothingIsPaidAndThePopupStays) {
    MoreCurrencyPopup* popup = Open(CurrencyUnit::heart);
    Seconds(0.6);
    ads->rewardedReady = false;
    // With no advert ready the fake calls onNoADS and returns before it stores a reward callback.
    TapNode(popup->RewardBtn->gameObject());
    EXPECT_EQ(ads->noAdsCalls, 1);
    ads->rewardedReady = true;
    // The fake only stores the callback here. Since no GrantReward follows, the advert ends
    // unpaid.
    TapNode(popup->RewardBtn->gameObject());  // watched, closed before the reward
    Seconds(1);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(data->NumHeart(), 0);
}

TEST_F(MoreCurrencyPopupTest, TheBackdropClosesItOnceTheSlideHasEnded) {
    MoreCurrencyPopup* popup = Open(CurrencyUnit::coins);
    Seconds(0.2);
    Tap({540, 100});
    Seconds(1);
    EXPECT_TRUE(Shown()) << "a tap during the slide-in is ignored";
    Tap({540, 100});
    // The accepted tap starts the closing animation, and the screen counts as active until that
    // has run.
    EXPECT_TRUE(popup->Anim->isAnimPlaying);
    Seconds(0.6);
    EXPECT_FALSE(Shown());
}

TEST_F(MoreCurrencyPopupTest, TappingTheHeartBarOffersHearts) {
    auto* bar = Make("economy/HeartBar")->GetComponent<game::CurrencyBar>();
    Frames(1);
    // The last sibling is drawn on top, so nothing else under the same parent can take the tap.
    bar->transform().SetAsLastSibling();
    TapNode(bar->gameObject());
    auto* popup = dynamic_cast<MoreCurrencyPopup*>(screens->LoadedScreen(StaticClass::MoreCurrencyPopup));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->unitCur, CurrencyUnit::heart);
    EXPECT_EQ(popup->icon->sprite.name(), "icons/heart");
    Seconds(0.6);
    TapNode(popup->RewardBtn->gameObject());
    EXPECT_EQ(ads->placement, "MoreHeart");
}

}  // namespace
