// The result screen from its layout: what it pays for the hearts kept, when
// its close button answers, and the first-time rating popup.
#include <array>
#include <functional>

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "game/data/StaticGameData.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/CurrencyEffect.h"
#include "game/platform/RatePopup.h"
#include "engine/canvas/Image.h"
#include "game/services/HeartProcessBar.h"
#include "game/services/VictoryTop.h"
#include "game/services/framework/ServiceFixture.h"
#include "game/ui/StaticClass.h"

using namespace eng;
using game::StaticClass;
using game::VictoryTop;

namespace service_test {
namespace {

// No token has paid before this many seconds from opening; the tests read the balances just short
// of it to prove that.
constexpr double kRoll = 1.6;
// The sum is 3.0 seconds, so checks made 0.05 or 0.1 later find each token landed and paid.
constexpr double kFlightsOver = kRoll + 0.7 + 0.7;  // the latest start, then the flight
// Taken from a default-built StaticGameData, so the hint checks follow the delay if it is changed
// there.
const float kHintSeconds = game::StaticGameData{}.timeAutoCallSuggestInUIService;

// Each test opens the screen with chosen arguments, moves time on with Seconds or Frames, then
// reads the balances, the tray and the active screens. RatedBefore has to come before the opening,
// since the stored preference decides whether an interstitial shows at once or the popup comes
// later.
class VictoryTopTest : public ServiceTest {
protected:
    VictoryTop* OpenResult(VictoryTop::HeartResult hearts, float fill) {
        result = Open<VictoryTop>(StaticClass::VictoryTop,
                                  {hearts, cat, AssetRef{AssetKind::Sprite, "services/bath/background"}, fill}, true);
        return result;
    }
    // The rating popup was offered before: the result screen is only the reward.
    void RatedBefore() { data->SaveDataPrefs(game::RatePopup::kRatePref, 1); }
    bool Showing(const char* id) const { return screens->IsScreenActive(id); }
    // A token counts as flying while its object is active, so this turns false only when the last
    // heart and coin token has been switched off. It reads result, so a screen must have been
    // opened first.
    bool TokensFlying() const {
        for (auto* list : {&result->heart, &result->coins})
            for (game::CurrencyEffect* token : *list)
                if (token->gameObject().activeSelf()) return true;
        return false;
    }
    // Only an alpha of exactly 1 counts as lit; a place still dimmed or fading counts as grey.
    int LitSlots() const {
        int n = 0;
        for (eng::Image* slot : result->traySlots) n += slot->color.a == 1 ? 1 : 0;
        return n;
    }

    // Replaced at each opening and null before the first one.
    VictoryTop* result = nullptr;
};

struct PayCase {
    const char* label;
    VictoryTop::HeartResult kept;
    int hearts;
};

TEST_F(VictoryTopTest, PaysOneHeartPerHeartKeptAndEveryCoinTokenWhateverTheTime) {
    const PayCase cases[] = {
        {"within half the time", {true, true, true}, 3},
        {"within three quarters", {true, true, false}, 2},
        {"after the whole time", {false, false, false}, 0},
    };
    RatedBefore();
    for (const PayCase& c : cases) {
        // Both balances start from zero in each case, so the sums below belong to this opening
        // alone.
        data->SetNumCoin(0);
        data->SetNumHeart(0);
        OpenResult(c.kept, 0.3f);
        const int coins = static_cast<int>(result->coins.size());
        // At 1.55 seconds nothing may have been credited yet.
        Seconds(kRoll - 0.05);
        EXPECT_EQ(data->NumHeart() + data->NumCoin(), 0) << c.label;
        // Adds 1.5 seconds, which makes 3.05 in all, just after the last flight.
        Seconds(kFlightsOver - kRoll + 0.1);
        EXPECT_EQ(data->NumHeart(), c.hearts) << c.label;
        EXPECT_EQ(data->NumCoin(), coins) << c.label;
        EXPECT_EQ(result->coinsBar->text->text, std::to_string(coins)) << c.label;
        // Goes past the 3.1 seconds in which the close button is dead; a click made sooner would
        // leave the screen open.
        Seconds(2);
        Click(*result->CloseBtn);
        EXPECT_FALSE(Showing(StaticClass::VictoryTop)) << c.label;
    }
    // The balance was zeroed before the last opening, so this also pins the number of coin tokens
    // that the loop only compared with itself.
    EXPECT_EQ(data->NumCoin(), 5);  // the layout's five tokens, once per opening
}

TEST_F(VictoryTopTest, EachTrayPlaceLightsAsItsTokenPaysAndTheBarFillsUp) {
    RatedBefore();
    for (auto kept : {VictoryTop::HeartResult{true, false, true}, VictoryTop::HeartResult{false, false, false}}) {
        data->SetNumCoin(0);
        data->SetNumHeart(0);
        OpenResult(kept, 0.4f);
        // Three heart places come first, then five coin places; the index ranges below rely on
        // that order.
        ASSERT_EQ(result->traySlots.size(), 8u);
        EXPECT_EQ(LitSlots(), 0) << "grey at opening, also the second time";
        Seconds(kRoll);
        for (int i = 0; i < 120; ++i) {
            // Checked on every frame, so a place that lights before or after its credit fails even
            // if the final totals agree. With hearts 1 and 3 kept, the count climbs from 0 to 7
            // and place 1 stays grey.
            EXPECT_EQ(LitSlots(), data->NumHeart() + data->NumCoin()) << "one place per credited unit";
            Frames(1);
        }
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(result->traySlots[i]->color.a == 1, kept[i]) << "heart place " << i;
        for (size_t i = 3; i < 8; ++i) EXPECT_EQ(result->traySlots[i]->color.a, 1) << "coin place " << i;
        // The bar ends full from a start of 0.4, also when no heart was kept.
        EXPECT_EQ(result->heartProcessBar->FillImg->fillAmount, 1);
        Seconds(1);
        Click(*result->CloseBtn);
    }
}

TEST_F(VictoryTopTest, TheCloseButtonDoesNothingFor3_1SecondsThenLeadsBackOnce) {
    RatedBefore();
    OpenResult({true, true, true}, 0.6f);
    EXPECT_EQ(ads->interstitials, 1);  // at opening, once "rate" is 1
    // Stops at 3.0 seconds, 0.1 short of the moment the button wakes; the 0.2 added later carries
    // it past.
    Seconds(kRoll + 1.5 - 0.1);
    Click(*result->CloseBtn);
    EXPECT_TRUE(Showing(StaticClass::VictoryTop));
    EXPECT_EQ(ads->interstitials, 1);
    Seconds(0.2);
    // Called directly rather than through Click, so no frame passes between the two calls. The
    // count of 2 below is one interstitial at opening and one for the close, with none for the
    // second tap.
    result->CloseBtnOnClick();
    result->CloseBtnOnClick();  // a second tap in the same frame
    EXPECT_FALSE(Showing(StaticClass::VictoryTop));
    EXPECT_EQ(ads->interstitials, 2);
}

TEST_F(VictoryTopTest, TheFirstResultOffersTheRatingWithoutAnInterstitialAndTheHintTapsCloseAfterIt) {
    OpenResult({true, true, true}, 0.6f);
    EXPECT_EQ(ads->interstitials, 0);
    // The popup waits for the last token to land: it never covers the reward.
    Seconds(kRoll + 0.05);
    int frames = 0;
    for (; frames < 120 && TokensFlying(); ++frames) {
        ASSERT_FALSE(Showing(StaticClass::RatePopup)) << "tokens still flying";
        Frames(1);
    }
    // Proves that tokens were still in the air when the loop began, so its popup check really ran.
    ASSERT_GT(frames, 0);
    Frames(2);
    ASSERT_TRUE(Showing(StaticClass::RatePopup));
    // The preference is stored as soon as the popup shows, whatever the player answers.
    EXPECT_EQ(data->LoadDataPrefs(game::RatePopup::kRatePref), 1);
    auto* popup = dynamic_cast<game::RatePopup*>(screens->LoadedScreen(StaticClass::RatePopup));
    Seconds(0.6);  // slid in
    Seconds(kHintSeconds);
    EXPECT_FALSE(suggest->gameObject().activeSelf());  // no hint while the popup is up

    Click(*popup->CloseBtn);
    for (int i = 0; i < 60 && Showing(StaticClass::RatePopup); ++i) Frames(1);  // slides out; then its callback runs
    EXPECT_FALSE(Showing(StaticClass::RatePopup));
    EXPECT_EQ(ads->interstitials, 1);
    // The wait for the hint starts again once the popup has gone: nothing at 0.1 seconds before
    // the delay, the hand on the close button 0.1 after it.
    Seconds(kHintSeconds - 0.1);
    EXPECT_FALSE(suggest->gameObject().activeSelf());
    Seconds(0.2);
    ASSERT_TRUE(suggest->gameObject().activeSelf());
    ExpectNear(suggest->hand->transform().position(), result->CloseBtn->transform().position(), 0.02f);

    // From then on the result screen shows an interstitial when it opens and no popup.
    Click(*result->CloseBtn);
    OpenResult({true, false, false}, 0.1f);
    // One came after the popup closed, one with the click on the close button and one at this
    // opening.
    EXPECT_EQ(ads->interstitials, 3);
    Seconds(kRoll + 0.5);
    EXPECT_FALSE(Showing(StaticClass::RatePopup));
}

TEST_F(VictoryTopTest, ClosedDuringTheRollItPaysWhatWasKeptOnceAndNothingLater) {
    RatedBefore();
    OpenResult({true, true, false}, 0.4f);
    // Half of the roll, so no token has started to pay and the whole reward has to come from the
    // close itself.
    Seconds(0.8);
    screens->CloseUI(StaticClass::VictoryTop);
    EXPECT_EQ(data->NumHeart(), 2);
    EXPECT_EQ(data->NumCoin(), 5);
    Seconds(kFlightsOver);
    EXPECT_EQ(data->NumHeart(), 2);
    EXPECT_EQ(data->NumCoin(), 5);

    // The balances are not zeroed here: one more heart makes 3 and five more coins make 10, so the
    // early close does not spoil the next opening.
    OpenResult({true, false, false}, 0.1f);
    Seconds(kFlightsOver + 0.1);
    EXPECT_EQ(data->NumHeart(), 3);
    EXPECT_EQ(data->NumCoin(), 10);
}

TEST_F(VictoryTopTest, OpenedWithoutTheFourArgumentsItPaysNoHeart) {
    RatedBefore();
    // Only the pet is passed. The screen logs the mismatch and goes on without hearts instead of
    // failing to open.
    result = Open<VictoryTop>(StaticClass::VictoryTop, {cat}, true);
    EXPECT_TRUE(log.Contains("VictoryTop expects"));
    Seconds(kFlightsOver + 0.1);
    EXPECT_EQ(data->NumHeart(), 0);
}

}  // namespace
}  // namespace service_test
