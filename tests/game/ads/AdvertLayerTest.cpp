// What the player sees: full-screen adverts above everything, pausing the
// game and taking every touch; the banner strip and the MREC at the bottom.
#include "AdsFixture.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/render/Screen.h"
#include "game/platform/AdvertView.h"

namespace {

using ads_test::AdsTest;
using game::AdFormat;

// Counts the frames on which the game underneath updates.
class UpdateCounter : public eng::Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Every load succeeds from the start, so a test can show an advert without waiting for one first.
class AdvertLayerTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Has to precede StartAdverts(), or the first loads would be answered with the default
        // fill rates, which are 0 for interstitials.
        AnswerEveryLoadAtOnce();
        manager = StartAdverts();
    }
    // A full-screen button of the game's own canvas.
    eng::Button* GameButton(int* clicks) {
        auto* root = eng::GameObject::Create("Canvas");
        root->AddComponent<eng::Canvas>();
        auto* object = eng::GameObject::Create("Play", &root->transform());
        auto* rect = object->AddComponent<eng::RectTransform>();
        // Anchors at opposite corners with no size delta stretch the button over its whole parent,
        // so an advert on top of the game covers it.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        object->AddComponent<eng::Image>();
        auto* button = object->AddComponent<eng::Button>();
        // The handler keeps the pointer, so the caller's counter must last as long as the button
        // can be clicked.
        button->onClick += [clicks] { ++*clicks; };
        return button;
    }
    // A node's rectangle in canvas units, y down from the viewport's top.
    struct Box {
        float x, y, width, height;
    };
    // Takes two opposite corners through the canvas's view to the screen and from there to canvas
    // units. The minimum and the absolute difference make the result independent of which corner
    // is higher: corners at y 1900 and 1750 give y 1750 and height 150.
    static Box CanvasBoxOf(const eng::GameObject& node) {
        eng::Vec2 corners[4];
        node.GetComponent<eng::RectTransform>()->GetWorldCorners(corners);
        eng::Vec2 a = eng::Screen::ScreenToCanvas(eng::Canvas::Of(node)->view().Apply(corners[0]));
        eng::Vec2 b = eng::Screen::ScreenToCanvas(eng::Canvas::Of(node)->view().Apply(corners[2]));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    game::MAX_Manager* manager = nullptr;
};

TEST_F(AdvertLayerTest, AFullScreenAdvertPausesTheGameAndTakesEveryTouchUntilItCloses) {
    auto* counter = eng::GameObject::Create("Game")->AddComponent<UpdateCounter>();
    int clicks = 0;
    eng::Button* play = GameButton(&clicks);
    Frames(2);

    manager->ShowInterstitial(false);
    ASSERT_TRUE(network().fullScreenShowing());
    // Both baselines are read after the advert opened, so frames before it do not count.
    int updatesBefore = counter->updates;
    double gameTimeBefore = eng::Time::timeAsDouble();
    Tap(play->gameObject());
    // Shorter than the advert's five-second run, so it is still up for the checks. Game time
    // stands still meanwhile, so the advert's own run cannot be measured with it.
    Seconds(2);
    EXPECT_EQ(counter->updates, updatesBefore);
    EXPECT_EQ(eng::Time::timeAsDouble(), gameTimeBefore);
    EXPECT_EQ(clicks, 0) << "the advert is on top of the game's canvas";
    EXPECT_EQ(manager->onPauseCount, 0) << "an advert is no trip to the background";
    EXPECT_FALSE(eng::Input::applicationPaused());

    // About three of the five seconds are left, and the limit of four leaves a margin.
    ASSERT_TRUE(StepUntil([] { return !network().fullScreenShowing(); }, 4));
    Frames(2);
    EXPECT_GT(counter->updates, updatesBefore);
    EXPECT_GT(eng::Time::timeAsDouble(), gameTimeBefore);
    // The same tap now counts, which shows that the earlier one was stopped by the advert and did
    // not simply miss the button.
    Tap(play->gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(AdvertLayerTest, TheCountdownShowsTheSecondsLeftOfTheRun) {
    manager->ShowInterstitial(false);
    game::AdvertView* view = network().fullScreenView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->countdownText, nullptr);
    ASSERT_NE(view->countdownRing, nullptr);
    EXPECT_EQ(view->countdownText->text, "5");
    EXPECT_FLOAT_EQ(view->countdownRing->fillAmount, 1);
    // After 2.5 of 5 seconds, 2.5 remain: the text rounds up to 3 and the ring stands at 2.5 / 5 =
    // 0.5. The tolerance covers time that moves in whole frames.
    Seconds(2.5);
    EXPECT_EQ(view->countdownText->text, "3");
    EXPECT_NEAR(view->countdownRing->fillAmount, 0.5, 0.01);
    EXPECT_GT(eng::Canvas::Of(view->gameObject())->screenLayer, 0) << "above the game's UI";
}

TEST_F(AdvertLayerTest, TheBannerIsAStripAlongTheBottomWhenTheRemoteSwitchAllowsIt) {
    manager->ShowBanner();
    EXPECT_FALSE(network().IsViewVisible(AdFormat::Banner)) << "banner_on_off is off until fetched";

    game::FirebaseRemoteData::SetBannerOnOff(true);
    manager->ShowBanner();
    ASSERT_TRUE(network().IsViewVisible(AdFormat::Banner));
    EXPECT_EQ(network().ViewExtraParameter(AdFormat::Banner, "adaptive_banner"), "false")
        << "a portrait screen";
    EXPECT_EQ(backend->Count("ad_impression"), 1);

    eng::GameObject* strip = eng::GameObject::Find("AdvertBanner/Strip");
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->activeInHierarchy());
    Frames(1);
    Box r = CanvasBoxOf(*strip);
    EXPECT_NEAR(r.x, 0, 1);
    EXPECT_NEAR(r.width, eng::Screen::kReferenceWidth, 1);
    // With y counted downwards, the top plus the height is the bottom edge, which must meet the
    // bottom of the screen.
    EXPECT_NEAR(r.y + r.height, eng::Screen::kReferenceHeight, 1);
    EXPECT_LT(r.height, 250);
    EXPECT_FLOAT_EQ(strip->GetComponent<eng::Image>()->color.a, 0) << "white at zero opacity";

    manager->HideBanner();
    EXPECT_FALSE(network().IsViewVisible(AdFormat::Banner));
    // Hiding only deactivates the strip. The object stays, so the pointer found above can still be
    // used.
    EXPECT_FALSE(strip->activeInHierarchy());
    manager->ShowBanner();
    EXPECT_EQ(backend->Count("ad_impression"), 1) << "one impression per loaded advert";

    // The banner is visible again at this point. Going ad-free must take it down without a
    // HideBanner() call and must also refuse the next ShowBanner().
    manager->SetIsRemoveAds(true);
    EXPECT_FALSE(network().IsViewVisible(AdFormat::Banner));
    manager->ShowBanner();
    EXPECT_FALSE(network().IsViewVisible(AdFormat::Banner));
}

TEST_F(AdvertLayerTest, TheMrecIsARectangleAtTheBottomCentre) {
    manager->ShowMREC();
    ASSERT_TRUE(network().IsViewVisible(AdFormat::Mrec));
    eng::GameObject* card = eng::GameObject::Find("AdvertMrec/Card");
    ASSERT_NE(card, nullptr);
    Frames(1);
    Box r = CanvasBoxOf(*card);
    EXPECT_NEAR(r.x + r.width / 2, eng::Screen::kReferenceWidth / 2, 1);
    EXPECT_GT(r.y, eng::Screen::kReferenceHeight / 2);
    manager->HideMREC();
    EXPECT_FALSE(network().IsViewVisible(AdFormat::Mrec));
}

using MrecSwitchTest = AdsTest;

// Built on AdsTest and not on AdvertLayerTest, whose SetUp would start the adverts before the id
// could be emptied.
TEST_F(MrecSwitchTest, AnEmptyMrecIdKeepsEveryMrecCallAwayFromTheNetwork) {
    AnswerEveryLoadAtOnce();
    eng::AppServices::settings().Set("ads.mrec_id", "");
    game::MAX_Manager* manager = StartAdverts();
    manager->LoadMREC();
    manager->ShowMREC();
    manager->HideMREC();
    // Leaves time for a delayed request to turn up. The last check goes further: not even the
    // view's object has been created.
    Seconds(5);
    EXPECT_EQ(ActivityCount(AdFormat::Mrec, "request"), 0);
    EXPECT_FALSE(network().IsViewVisible(AdFormat::Mrec));
    EXPECT_EQ(eng::GameObject::Find("AdvertMrec"), nullptr);
}

}  // namespace
