/*
 * Drives coin and heart bars through simulated frames and seconds, and checks the number they show
 * and the icons they send flying. A helper builds a bar from its layout and runs one frame; the
 * tests then call AddCurrency or tap, let time pass, and read the balance back from the data
 * store. The icon pool links these steps: a flight shows a hidden icon, and its landing credits
 * one unit and hides the icon again. The last test lays out whole screens instead and compares
 * their bars with each other.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Text.h"
#include "engine/core/Random.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/EffectCurrencyUI.h"
#include "game/services/GameUIFixture.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"

using namespace eng;
using game::CurrencyBar;
using game::CurrencyUnit;
using game::EffectCurrencyUI;

namespace {

class CurrencyBarTest : public testing_support::GameUITest {
protected:
    CurrencyBar* Bar(CurrencyUnit unit) {
        CurrencyBar* bar = MakeWith<CurrencyBar>(unit == CurrencyUnit::coins ? "economy/CoinBar" : "economy/HeartBar");
        Frames(1);  // the bar's first frame fills the pool
        return bar;
    }
    // Splits coins from hearts the same way Bar() does, so a loop over both units reads the
    // balance that its bar credits.
    int Balance(CurrencyUnit unit) const { return unit == CurrencyUnit::coins ? data->NumCoin() : data->NumHeart(); }
    // An icon counts as flying while its own object is active. Idle pool icons are inactive, so 0
    // means that every flight has landed.
    static int InFlight(const CurrencyBar& bar) {
        int n = 0;
        for (EffectCurrencyUI* fly : bar.effectCurrencyUIPool()) n += fly->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    // A point in the room, away from the bar.
    static constexpr Vec3 kRoomPoint{2.5f, -6, 0};
};

struct UnitCase {
    CurrencyUnit unit;
    const char* icon;
};
const UnitCase kUnits[] = {{CurrencyUnit::coins, "icons/coin"}, {CurrencyUnit::heart, "icons/heart"}};

TEST_F(CurrencyBarTest, FirstFrameMakesFiveHiddenIconsOfTheBarsUnitAtTheLandingPoint) {
    for (const UnitCase& c : kUnits) {
        CurrencyBar* bar = Bar(c.unit);
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->effectCurrencyUIPool().size(), 5u);
        for (EffectCurrencyUI* fly : bar->effectCurrencyUIPool()) {
            EXPECT_FALSE(fly->gameObject().activeSelf());
            EXPECT_EQ(fly->sprite.name(), c.icon);
            EXPECT_EQ(fly->transform().parent(), &bar->poolEffectParent->transform());
            // The position is local to poolEffectParent, so zero puts the waiting icon exactly on
            // that object.
            ExpectNear(fly->transform().localPosition(), Vec3{});
            EXPECT_FALSE(fly->raycastTarget) << "flying icons never take touches";
        }
    }
}

TEST_F(CurrencyBarTest, ShowsTheBalanceAsAPlainNumber) {
    const int balances[] = {0, 7, 1234567};
    for (const UnitCase& c : kUnits) {
        CurrencyBar* bar = Bar(c.unit);
        for (int balance : balances) {
            // Both balances get the same number, so one expected text serves either bar. 1234567
            // would reveal thousands separators or a shortened form.
            data->SetNumCoin(balance);
            data->SetNumHeart(balance);
            bar->LoadCurrency();
            EXPECT_EQ(bar->text->text, std::to_string(balance));
        }
    }
}

TEST_F(CurrencyBarTest, AForcedFlightCreditsExactlyOneUnitWhenTheIconLands) {
    for (const UnitCase& c : kUnits) {
        CurrencyBar* bar = Bar(c.unit);
        int before = Balance(c.unit);
        // With true the flight starts at once: the icon is already at the room point before any
        // frame runs. The last argument is the flight time in seconds.
        bar->AddCurrency(kRoomPoint, true, 0.5f);
        EffectCurrencyUI* fly = bar->effectCurrencyUIPool().front();
        EXPECT_TRUE(fly->gameObject().activeSelf());
        ExpectNear(fly->transform().position(), kRoomPoint);
        // 0.45 s stops just short of the 0.5 s flight, and the 0.1 s that follows ends at 0.55 s,
        // just past the landing.
        Seconds(0.45);
        EXPECT_EQ(Balance(c.unit), before) << "nothing is credited in flight";
        Seconds(0.1);
        EXPECT_EQ(Balance(c.unit), before + 1);
        EXPECT_FALSE(fly->gameObject().activeSelf());
        // The extra second would expose an icon that credits again after it has landed.
        Seconds(1);
        EXPECT_EQ(Balance(c.unit), before + 1);
    }
}

TEST_F(CurrencyBarTest, TwentyQuickPickupsReuseTheFiveIconsGrowThePoolAndCreditTwentyEachWithItsChime) {
    AddAudio();
    CurrencyBar* bar = Bar(CurrencyUnit::coins);
    // A copy, so the original five pointers can still be compared after the pool has grown.
    std::vector<EffectCurrencyUI*> firstFive = bar->effectCurrencyUIPool();
    for (int i = 0; i < 20; ++i) {
        bar->AddCurrency(kRoomPoint, true, 0.5f);
        Frames(1);  // one pickup a frame: all twenty are in the air together
    }
    const std::vector<EffectCurrencyUI*>& pool = bar->effectCurrencyUIPool();
    ASSERT_EQ(pool.size(), 20u);
    // The old icons keep their places at the front of the pool. The size assertion before this
    // also guards the comparison, which reads as many pool entries as firstFive holds.
    EXPECT_TRUE(std::equal(firstFive.begin(), firstFive.end(), pool.begin()));
    // The last pickup left only one frame ago, so its unit cannot have been credited yet.
    EXPECT_LT(data->NumCoin(), 20);
    Seconds(0.5 + 1.0 / 60);  // the last one has just landed, the first chime still rings
    EXPECT_EQ(data->NumCoin(), 20);
    EXPECT_EQ(InFlight(*bar), 0);
    EXPECT_EQ(Sounding(CurrencyBar::kLandingSound), 20) << "one chime per landing";
    for (EffectCurrencyUI* fly : pool) EXPECT_EQ(fly->sprite.name(), "icons/coin") << "extra icons look like the rest";

    // The next burst finds the grown pool free: no new icons.
    Seconds(1);
    // All twenty start in the same frame here, so every icon of the grown pool is needed at once.
    // The balance then goes from 20 to 40.
    for (int i = 0; i < 20; ++i) bar->AddCurrency(kRoomPoint, true, 0.5f);
    Seconds(0.6);
    EXPECT_EQ(pool.size(), 20u);
    EXPECT_EQ(data->NumCoin(), 40);
}

TEST_F(CurrencyBarTest, AnEasedFlightWaitsBetweenZeroPointNineAndTwoPointOneSecondsFirst) {
    CurrencyBar* bar = Bar(CurrencyUnit::heart);
    for (int i = 0; i < 5; ++i) bar->AddCurrency(kRoomPoint, false, 0.7f);
    // 0.9 + 0.7 - 0.05 = 1.55 s, just before the earliest possible landing at 1.6 s.
    Seconds(0.9 + 0.7 - 0.05);
    EXPECT_EQ(data->NumHeart(), 0) << "no icon can land before the shortest pause and flight";
    // Another 1.3 s brings the total to 2.85 s. The latest landing is at 2.1 + 0.7 = 2.8 s, so all
    // five are down whatever pause each one had.
    Seconds(2.1 - 0.9 + 0.1);
    EXPECT_EQ(data->NumHeart(), 5);
    EXPECT_EQ(InFlight(*bar), 0);
}

TEST_F(CurrencyBarTest, FadeAllTurnsTheBarTransparentButItStaysTappable) {
    CurrencyBar* bar = Bar(CurrencyUnit::coins);
    auto* background = bar->gameObject().GetComponent<Image>();
    bar->FadeAll(0);
    Frames(1);
    EXPECT_EQ(background->color.a, 0);
    EXPECT_EQ(bar->text->color.a, 0);
    EXPECT_EQ(bar->plus->color.a, 0);
    // An alpha of 0 must not end hit testing: the background is what keeps the faded bar tappable.
    EXPECT_TRUE(background->raycastTarget);
    bar->FadeAll(1);
    Frames(1);
    EXPECT_EQ(background->color.a, 1);
    EXPECT_EQ(bar->text->color.a, 1);
}

TEST_F(CurrencyBarTest, TappingABarAsksForTheMoreCurrencyPopup) {
    // The manager must exist before the tap, because the check below also asks
    // CanvasManager::Ins().
    canvas->gameObject().AddComponent<game::CanvasManager>();
    CurrencyBar* bar = Bar(CurrencyUnit::heart);
    Tap(PointOf(bar->gameObject()));
    // Either outcome proves that the tap asked for the popup: the log names its layout as not
    // found, or the screen is open.
    EXPECT_TRUE(log.Contains("content/ui/MoreCurrencyPopup.json: not found") ||
                game::CanvasManager::Ins()->IsScreenActive(game::StaticClass::MoreCurrencyPopup));
}

}  // namespace

TEST_F(CurrencyBarTest, EveryScreensBarsShowTheStoredBalancesFromTheirFirstFrameInOnePlace) {
    data->SetNumCoin(123);
    data->SetNumHeart(45);
    std::map<CurrencyUnit, Vec2> placeOf;
    for (const char* id : {game::StaticClass::HomeUI, game::StaticClass::GamePlayUI, game::StaticClass::ShopUI,
                           game::StaticClass::ClubPopup, game::StaticClass::VictoryTop}) {
        std::string error;
        GameObject* screen = Assets::InstantiateLayout(std::string("UI/") + id, root(), &error);
        ASSERT_NE(screen, nullptr) << error;
        std::vector<CurrencyBar*> bars = screen->GetComponentsInChildren<CurrencyBar>();
        EXPECT_EQ(bars.size(), 2u) << id;
        for (CurrencyBar* bar : bars) {
            // No frame has run since the layout was made, so the text must already be filled in
            // while the screen is being created.
            EXPECT_EQ(bar->text->text, bar->unit == CurrencyUnit::coins ? "123" : "45") << id << " before any frame";
            // One place on every screen, so a screen over another shows one bar, not two.
            Vec2 at = EventSystem::ScreenPointOf(bar->gameObject()).canvas;
            // emplace leaves an existing entry alone, so the first bar of each unit sets the place
            // and later ones are measured against it. That first bar is merely compared with
            // itself.
            auto [where, first] = placeOf.emplace(bar->unit, at);
            EXPECT_NEAR(at.x, where->second.x, 0.5f) << id;
            EXPECT_NEAR(at.y, where->second.y, 0.5f) << id;
        }
        GameObject::Destroy(screen);
    }
}
