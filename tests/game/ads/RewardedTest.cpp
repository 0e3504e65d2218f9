// Rewarded adverts pay only on the network's reward event, once per advert.
#include <algorithm>

#include "AdsFixture.h"
#include "engine/canvas/Button.h"
#include "game/platform/AdvertView.h"

namespace {

using ads_test::AdsTest;
using game::AdFormat;
using Names = std::vector<std::string>;

class RewardedTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        AnswerEveryLoadAtOnce();
        // Set after AnswerEveryLoadAtOnce(), which would overwrite it. Interstitial loads now fail
        // and only rewarded adverts matter here.
        network().settings(AdFormat::Interstitial).fillRate = 0;
        manager = StartAdverts();  // Init twice, as the start-up chain does
        ASSERT_TRUE(network().IsAdReady(AdFormat::Rewarded, manager->rewardedID));
        // Drops the events of the start-up loads, so each test begins with an empty list.
        backend->sent.clear();
    }
    // The analytics and attribution events of the rewarded advert, with the reward itself.
    Names RewardedNames() const {
        // Interstitials keep failing and retrying in the background, so names containing "inter"
        // are left out, as is the impression, which is checked separately. The rest stays in the
        // order it was sent.
        Names names;
        for (const auto& s : backend->sent)
            if (s.name != "ad_impression" && s.name.find("inter") == std::string::npos)
                names.push_back(s.name);
        return names;
    }
    // The reward is added to the same list as the events, so its place among them can be compared.
    // The lambda holds the fixture, which must outlive any stored callback.
    std::function<void()> CountingReward() {
        return [this] {
            ++rewards;
            backend->sent.push_back({"(reward)", {}});
        };
    }

    game::MAX_Manager* manager = nullptr;
    int rewards = 0;
};

TEST_F(RewardedTest, AFullCycleSendsItsEventsInOrderAndPaysOnceAtTheEnd) {
    manager->ShowRewarded(CountingReward(), "MoreCoins");
    ASSERT_TRUE(network().fullScreenShowing());
    // The advert is opened and tapped well before its end, so the click is reported while the
    // reward is still due.
    Seconds(1);
    Tap(network().fullScreenView()->clickArea->gameObject());
    EXPECT_EQ(rewards, 0) << "nothing is paid while it runs";
    ASSERT_TRUE(StepUntil([] { return !network().fullScreenShowing(); }, 6));

    // Read right after the close, before the next load begins half a second later. The reward
    // comes last, after both completion events.
    EXPECT_EQ(RewardedNames(), (Names{"af_rewarded_call_show", "af_rewarded_available",
                                      "af_rewarded_ad_displayed", "ads_reward_show", "ads_reward_click",
                                      "af_rewarded_ad_completed", "ads_reward_complete", "(reward)"}));
    EXPECT_EQ(rewards, 1) << "every network event is handled once, though Init ran twice";
    for (const auto& s : backend->sent) {
        if (!s.name.starts_with("ads_reward_")) continue;
        EXPECT_EQ(s.params, (std::vector<game::AnalyticsParameter>{{"placement", "MoreCoins"}})) << s.name;
    }

    // The revenue of the impression, with the placement it was shown for.
    ASSERT_EQ(backend->Count("ad_impression"), 1);
    auto impression = std::find_if(backend->sent.begin(), backend->sent.end(),
                                   [](const auto& s) { return s.name == "ad_impression"; });
    // The placement travels in ad_format, while ad_unit_name holds the unit id.
    EXPECT_EQ(impression->params,
              (std::vector<game::AnalyticsParameter>{{"ad_platform", "simulated_mediation"},
                                                     {"ad_source", "simulated_network"},
                                                     {"ad_unit_name", manager->rewardedID},
                                                     {"ad_format", "MoreCoins"},
                                                     {"value", 0.02},
                                                     {"currency", "USD"}}));

    // The next one loads half a second after the close.
    double closedAt = LastActivity(AdFormat::Rewarded, "close")->gameTime;
    ASSERT_TRUE(StepUntil([&] { return network().IsAdReady(AdFormat::Rewarded, manager->rewardedID); }, 2));
    EXPECT_NEAR(LastActivity(AdFormat::Rewarded, "request")->gameTime - closedAt, 0.5, 1.5 * kFrame);
}

TEST_F(RewardedTest, ClosingItEarlyPaysNothing) {
    manager->ShowRewarded(CountingReward(), "MoreHeart");
    // One second short of the five-second run, so the reward has not been earned yet.
    Seconds(4);
    Tap(network().fullScreenView()->closeButton->gameObject());
    EXPECT_FALSE(network().fullScreenShowing());
    // Waits past the moment at which the run would have ended, to catch a reward paid late.
    Seconds(10);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(backend->Count("ads_reward_complete"), 0);
    EXPECT_EQ(ActivityCount(AdFormat::Rewarded, "reward"), 0);
}

TEST_F(RewardedTest, WithoutAnAdvertOnlyTheFallbackRuns) {
    manager->ShowRewarded(CountingReward(), "Home");  // takes the loaded one
    network().CloseFullScreen();
    // The fill rate must drop before the reload half a second after the close. The following
    // second lets that load fail, which leaves no advert ready.
    network().settings(AdFormat::Rewarded).fillRate = 0;
    Seconds(1);
    ASSERT_FALSE(network().IsAdReady(AdFormat::Rewarded, manager->rewardedID));
    backend->sent.clear();

    // Without a fallback the call just reports that it was asked. The second call, which has one,
    // runs it once.
    manager->ShowRewarded(CountingReward(), "Home");
    int fallbacks = 0;
    manager->ShowRewarded(CountingReward(), "Home", [&] { ++fallbacks; });
    // Time passes so that a reward kept for a later advert would show up. Neither callback may be
    // paid.
    Seconds(10);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(fallbacks, 1);
    EXPECT_FALSE(network().fullScreenShowing());
    EXPECT_EQ(backend->Count("af_rewarded_call_show"), 2);
    EXPECT_EQ(backend->Count("af_rewarded_available"), 0);
}

// The switch is read when the advert is asked for and answers ahead of everything else: not even
// af_rewarded_call_show is sent.
TEST_F(RewardedTest, TheTestSwitchPaysAtOnceWithoutAnAdvertOrAnEvent) {
    manager->isTestReward = true;
    manager->ShowRewarded(CountingReward(), "MoreCoins");
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(network().fullScreenShowing());
    EXPECT_EQ(RewardedNames(), Names{"(reward)"});
}

TEST_F(RewardedTest, ARewardThatAsksForTheNextAdvertIsSafe) {
    // The reward replaces the stored callback while it runs.
    manager->ShowRewarded(
        [this] {
            ++rewards;
            // This inner request would raise rewards to 2 if it were paid, and the wait below
            // looks for exactly 1.
            manager->ShowRewarded(CountingReward(), "Again");
        },
        "First");
    ASSERT_TRUE(StepUntil([&] { return rewards == 1; }, 6));
    // A request that finds no advert leaves the placement as it was. The two call events confirm
    // that the inner request was really made.
    EXPECT_EQ(manager->placement, "First") << "no second advert was ready yet";
    EXPECT_EQ(backend->Count("af_rewarded_call_show"), 2);
}

}  // namespace
