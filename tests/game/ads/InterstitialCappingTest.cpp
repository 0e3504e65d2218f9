// The interstitial's capping clock runs from its close, on the wall clock.
#include "AdsFixture.h"

namespace {

using ads_test::AdsTest;
using game::AdFormat;
using Names = std::vector<std::string>;

class InterstitialCappingTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        AnswerEveryLoadAtOnce();
        manager = StartAdverts();
        // ShowOneToTheEnd() asks only once and does not wait for a load, so an advert must be
        // ready here.
        ASSERT_TRUE(network().IsAdReady(AdFormat::Interstitial, manager->interID));
    }
    // Shows one and lets it run to its end; the wall-clock time of its close.
    double ShowOneToTheEnd() {
        manager->ShowInterstitial(false);
        EXPECT_TRUE(network().fullScreenShowing());
        EXPECT_TRUE(StepUntil([] { return !network().fullScreenShowing(); }, 10));
        return LastActivity(AdFormat::Interstitial, "close")->wallTime;
    }
    // Asks for one once `seconds` of wall-clock time have passed since `since`;
    // what it sent.
    Names AskAfter(double since, double seconds) {
        // The wait comes before the clearing, so events from a reload during it are not taken for
        // answers to this request. The names are read without running a frame, so they hold only
        // what ShowInterstitial() sends at once.
        EXPECT_TRUE(StepUntil([&] { return eng::WallClock::Now() - since >= seconds; }));
        backend->sent.clear();
        manager->ShowInterstitial(false);
        return backend->Names();
    }

    game::MAX_Manager* manager = nullptr;
};

// The order in which a successful request reports itself. A capped one stops after the first name.
const Names kShown = {"af_inters_call_show", "af_inters_passed_capping_time",
                      "af_inters_available", "af_inters_displayed",
                      "ad_inter_show",       "ad_impression"};

TEST_F(InterstitialCappingTest, FirstOfTheRunIsShownAndTheNextWaitsThirtySecondsFromTheClose) {
    backend->sent.clear();
    double closed = ShowOneToTheEnd();
    EXPECT_EQ(backend->Names(), kShown) << "the clock starts a day in the past, so the first one passes";
    // The advert has to be loaded again before the capped request, so that the refusal at 10
    // seconds is due to the clock and not to a missing advert.
    ASSERT_TRUE(StepUntil([&] { return network().IsAdReady(AdFormat::Interstitial, manager->interID); }, 2))
        << "reloaded after its close";

    EXPECT_EQ(AskAfter(closed, 10), Names{"af_inters_call_show"});
    EXPECT_FALSE(network().fullScreenShowing());

    // Measured from the same close as before: the refused request at 10 seconds did not restart
    // the clock.
    EXPECT_EQ(AskAfter(closed, 31), kShown);
    EXPECT_TRUE(network().fullScreenShowing());
}

TEST_F(InterstitialCappingTest, CappingUsesTheRemoteTimeAndTimeSpentOnScreenDoesNotCount) {
    game::FirebaseRemoteData::SetInterAdsTime(60);
    double closed = ShowOneToTheEnd();
    double shown = LastActivity(AdFormat::Interstitial, "show")->wallTime;
    ASSERT_GT(closed - shown, 4.9) << "it ran its five seconds";
    ASSERT_TRUE(StepUntil([&] { return network().IsAdReady(AdFormat::Interstitial, manager->interID); }, 2));

    // 58 s after the show is only 53 s after the close.
    EXPECT_EQ(AskAfter(shown, 58), Names{"af_inters_call_show"});
    EXPECT_EQ(AskAfter(closed, 60).size(), kShown.size());
}

// While ad-free, a request ends before its first event, and the choice is written to the store as
// 1 or 0.
TEST_F(InterstitialCappingTest, NothingIsAskedForOrShownWhileAdFree) {
    manager->SetIsRemoveAds(true);
    EXPECT_EQ(game::DynamicDataManager::Store().GetInt(game::AdsManager::kIsRemoveAdsPref), 1);
    backend->sent.clear();
    manager->ShowInterstitial(false);
    EXPECT_TRUE(backend->sent.empty());
    EXPECT_FALSE(network().fullScreenShowing());

    manager->SetIsRemoveAds(false);
    EXPECT_EQ(game::DynamicDataManager::Store().GetInt(game::AdsManager::kIsRemoveAdsPref), 0);
    // Shown at once without a new load or Init, so the loaded advert was kept during the ad-free
    // time.
    manager->ShowInterstitial(false);
    EXPECT_TRUE(network().fullScreenShowing());
}

}  // namespace
