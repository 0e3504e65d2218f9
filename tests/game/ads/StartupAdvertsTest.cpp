// The start-up chain of the real scenes starts advertising, paces the
// loading bar by the launch count and asks for the banner and app-open adverts.
#include <algorithm>

#include "AdsFixture.h"
#include "engine/core/SceneManager.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"

namespace {

using ads_test::AdsTest;
using game::AdFormat;

class StartupAdvertsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        eng::World::Reset();  // the scenes bring their own services
        AnswerEveryLoadAtOnce();
        game::FirebaseRemoteData::SetUseOpenAds(true);
        game::FirebaseRemoteData::SetBannerOnOff(true);
    }
    // From the first scene until the loading screen has handed over to the home screen.
    void Launch() {
        ASSERT_NE(eng::SceneManager::LoadSceneAdditive("Idle"), nullptr);
        ASSERT_TRUE(StepUntil([] { return game::CanvasManager::Ins() != nullptr; }, 20));
        ASSERT_TRUE(StepUntil(
            [] {
                return !network().fullScreenShowing() &&
                       !game::CanvasManager::Ins()->IsScreenActive(game::StaticClass::LoadingUI);
            },
            30));
    }
};

TEST_F(StartupAdvertsTest, TheFirstLaunchGetsTheBannerButNoAppOpenAdvert) {
    Launch();
    game::AdsManager* ads = game::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->OpenGameCount(), 0);
    EXPECT_TRUE(network().isInitialized());
    EXPECT_TRUE(network().IsViewVisible(AdFormat::Banner));
    EXPECT_EQ(ActivityCount(AdFormat::AppOpen, "show"), 0);
    EXPECT_TRUE(network().IsAdReady(AdFormat::Rewarded, static_cast<game::MAX_Manager*>(ads)->rewardedID));
    EXPECT_EQ(backend->Count("ad_inter_load"), 1) << "set up twice, handled once";
}

TEST_F(StartupAdvertsTest, ALaterLaunchOpensWithAnAppOpenAdvertOnceHomeHasLoaded) {
    game::DynamicDataManager::Store().SetInt(game::AdsManager::kOpenGameCountPref, 2);
    Launch();
    EXPECT_EQ(game::AdsManager::Instance()->OpenGameCount(), 2);
    auto first = std::find_if(activity.begin(), activity.end(), [](const ads_test::Activity& a) {
        return a.format == AdFormat::AppOpen && a.action == "show";
    });
    ASSERT_NE(first, activity.end());
    // Idle's 1.5 s, the loading scene's 0.5 s, then its bar: 0.5 s, 1 s and 2 s.
    EXPECT_NEAR(first->gameTime, 5.5, 3 * kFrame);
}

}  // namespace
