// Failed loads retry with a growing wait; a successful load starts it over.
#include <map>

#include "AdsFixture.h"

namespace {

using ads_test::AdsTest;
using game::AdFormat;

class RetryBackoffTest : public AdsTest {
protected:
    // Game seconds from each failed load to the next request of the format.
    std::vector<double> WaitsAfterFailures(AdFormat format) const {
        std::vector<double> waits;
        double failedAt = -1;
        for (const auto& a : activity) {
            if (a.format != format) continue;
            if (a.action == "fail") failedAt = a.gameTime;
            if (a.action == "request" && failedAt >= 0) {
                waits.push_back(a.gameTime - failedAt);
                failedAt = -1;
            }
        }
        return waits;
    }
    static void ExpectWaits(const std::vector<double>& got, const std::vector<double>& expected) {
        ASSERT_GE(got.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(got[i], expected[i], 1.5 * kFrame) << "wait after failure " << i + 1;
    }
};

TEST_F(RetryBackoffTest, EachFormatWaitsLongerAfterEveryFailureUpToSixtyFourSeconds) {
    // Full-screen formats count the failure before the wait, the views after it.
    const std::map<AdFormat, std::vector<double>> expected = {
        {AdFormat::Interstitial, {2, 4, 8, 16, 32, 64, 64}}, {AdFormat::Rewarded, {2, 4, 8, 16, 32, 64, 64}},
        {AdFormat::AppOpen, {2, 4, 8, 16, 32, 64, 64}},      {AdFormat::Banner, {1, 2, 4, 8, 16, 32, 64, 64}},
        {AdFormat::Mrec, {1, 2, 4, 8, 16, 32, 64, 64}},
    };
    AnswerEveryLoadAtOnce(0);
    network().settings(AdFormat::Interstitial).errorCode = 321;
    StartAdverts();
    Seconds(260);
    for (const auto& [format, waits] : expected) {
        SCOPED_TRACE(game::AdFormatName(format));
        ExpectWaits(WaitsAfterFailures(format), waits);
    }
    EXPECT_EQ(backend->sent[0].name, "ad_inter_fail");
    EXPECT_EQ(backend->sent[0].params,
              (std::vector<game::AnalyticsParameter>{{"errormsg", "FailToLoad_321"}}));
}

TEST_F(RetryBackoffTest, ASuccessfulLoadStartsTheWaitOver) {
    AnswerEveryLoadAtOnce(0);
    game::MAX_Manager* manager = StartAdverts();
    Seconds(40);  // interstitial failures 1..4, banner failures 1..5
    ASSERT_GE(manager->interstitialRetryAttempt, 4);
    ASSERT_GE(manager->bannerRetryAttempt, 5);

    AnswerEveryLoadAtOnce(1);
    ASSERT_TRUE(StepUntil([&] { return network().IsAdReady(AdFormat::Interstitial, manager->interID); }, 70));
    ASSERT_TRUE(StepUntil([&] { return manager->bannerRetryAttempt == 0; }, 70));
    EXPECT_EQ(manager->interstitialRetryAttempt, 0);

    // The next failures wait as the first did: the interstitial's comes after its
    // close, the banner's after it is loaded again.
    AnswerEveryLoadAtOnce(0);
    activity.clear();
    manager->ShowInterstitial(false);
    manager->LoadBanner();
    Seconds(12);
    std::vector<double> interstitial = WaitsAfterFailures(AdFormat::Interstitial);
    std::vector<double> banner = WaitsAfterFailures(AdFormat::Banner);
    ASSERT_FALSE(interstitial.empty());
    ASSERT_FALSE(banner.empty());
    EXPECT_NEAR(interstitial[0], 2, 1.5 * kFrame);
    EXPECT_NEAR(banner[0], 1, 1.5 * kFrame);
}

}  // namespace
