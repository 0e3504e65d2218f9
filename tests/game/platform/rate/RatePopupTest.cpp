// The rating prompt from its layout: the stars, the feedback events, the
// store's review flow and its fallback to the store page, and every way out.
#include <functional>
#include <string>
#include <vector>

#include "engine/app/AppServices.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/input/Input.h"
#include "game/platform/Rate.h"
#include "game/platform/RatePopup.h"
#include "game/platform/StorePage.h"
#include "game/services/framework/ServiceFixture.h"
#include "game/ui/StaticClass.h"

using namespace eng;
using game::RatePopup;
using game::StaticClass;

namespace service_test {
namespace {

// OpenPopup waits this long plus 0.05 s, because a star clicked while the popup still slides is
// ignored.
constexpr double kSlide = 0.5;
const char* const kStorePage = "https://play.google.com/store/apps/details?id=com.pawhaven.game";

class RatePopupTest : public ServiceTest {
protected:
    // The callback adds to finished rather than setting a flag, so a test can tell one run from
    // two. The popup comes back ready for clicks, 0.55 s after it was opened.
    RatePopup* OpenPopup() {
        popup = Open<RatePopup>(StaticClass::RatePopup, {std::function<void()>([this] { ++finished; })}, true);
        Seconds(kSlide + 0.05);
        return popup;
    }
    // n runs from 1 to 5 as on the screen: Star(3) reads stars[2]. There is no range check, so any
    // other number reads outside the array.
    Button& Star(int n) const {
        Button* stars[] = {popup->star1, popup->star2, popup->star3, popup->star4, popup->star5};
        return *stars[n - 1];
    }
    std::vector<float> StarAlphas() const {
        std::vector<float> a;
        for (Image* image : popup->star) a.push_back(image->color.a);
        return a;
    }
    // True needs both the field and the button, so a false result doesn't prove that both are
    // hidden. The opening test checks each of them separately for that reason.
    bool FeedbackShown() const {
        return popup->inputField->gameObject().activeSelf() && popup->SubmitBtn->gameObject().activeSelf();
    }
    bool Showing() const { return screens->IsScreenActive(StaticClass::RatePopup); }
    // Until the popup has slid out (or a second has gone).
    void WaitClosed() {
        // The wait gives up silently after 60 frames. Where closing is itself the point, the test
        // has to check Showing() afterwards.
        for (int i = 0; i < 60 && Showing(); ++i) Frames(1);
    }

    RatePopup* popup = nullptr;
    int finished = 0;
};

TEST_F(RatePopupTest, OpeningStoresRateAndShowsFiveEmptyStarsWithoutTheFeedbackField) {
    OpenPopup();
    EXPECT_EQ(data->LoadDataPrefs(RatePopup::kRatePref), 1);
    EXPECT_EQ(StarAlphas(), (std::vector<float>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(popup->inputField->gameObject().activeSelf());
    EXPECT_FALSE(popup->SubmitBtn->gameObject().activeSelf());
}

TEST_F(RatePopupTest, ThreeStarsAndOkSendTheTwoRateEventsAndClose) {
    OpenPopup();
    Click(Star(3));
    EXPECT_EQ(StarAlphas(), (std::vector<float>{1, 1, 1, 0, 0}));
    ASSERT_TRUE(FeedbackShown());
    // The click gives the field the focus before the text is injected, and the frame after the
    // injection lets the field take it in.
    Click(*popup->inputField);
    Input::InjectText("ok");
    Frames(1);
    EXPECT_EQ(popup->inputField->text(), "ok");
    Click(*popup->SubmitBtn);
    using Params = std::vector<std::pair<std::string, std::string>>;
    // The order counts here: the star goes out first and the text second, as two events of the
    // same name with one parameter each.
    EXPECT_EQ(Sent("rate"), (std::vector<Params>{{{"star", "3"}}, {{"content", "ok"}}}));
    EXPECT_TRUE(log.Contains("Submit: 3-star : ok"));
    WaitClosed();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(opened.empty());
}

TEST_F(RatePopupTest, TwoStarsThenFiveStartsTheReviewAndTheFieldStaysWhileItSlidesOut) {
    OpenPopup();
    Click(Star(2));
    ASSERT_TRUE(FeedbackShown());
    Click(Star(5));
    EXPECT_EQ(StarAlphas(), (std::vector<float>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(log.Contains("Log 5 star"));
    EXPECT_TRUE(Showing());
    EXPECT_TRUE(FeedbackShown());
    WaitClosed();
    EXPECT_EQ(finished, 1);
    // The two stars chosen first leave no event behind, because Submit was never clicked.
    EXPECT_TRUE(Sent("rate").empty());
    EXPECT_TRUE(opened.empty());  // the review flow answered: no store page
}

struct ReviewCase {
    const char* answer;
    int storePages;
};

TEST_F(RatePopupTest, FiveStarsFallBackToTheStorePageOnceWhenTheReviewFlowFails) {
    // An answer the game doesn't know counts as a failure too, so the last case also expects one
    // store page.
    const ReviewCase cases[] = {{"ok", 0}, {"launch_error", 1}, {"request_error", 1}, {"no_such_answer", 1}};
    for (const ReviewCase& c : cases) {
        // All four cases share one fixture, so the addresses opened by the case before have to go
        // or they would be counted again.
        opened.clear();
        AppServices::settings().Set("review.answer", c.answer);
        OpenPopup();
        Click(Star(5));
        WaitClosed();
        // An answer may come after the popup has closed. Counting at once could miss a late store
        // page and let the "ok" case pass too early.
        Seconds(0.5);  // every answer is in
        EXPECT_EQ(opened.size(), static_cast<size_t>(c.storePages)) << c.answer;
        for (const std::string& url : opened) EXPECT_EQ(url, kStorePage) << c.answer;
    }
}

TEST_F(RatePopupTest, DismissingSendsNothingButStillLeavesRateAtOneAndRunsTheCallback) {
    OpenPopup();
    TapAt({540, 1750});  // the backdrop, below the card
    WaitClosed();
    EXPECT_FALSE(Showing());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Sent("rate").empty());
    EXPECT_EQ(data->LoadDataPrefs(RatePopup::kRatePref), 1);
    screens->CloseUI(StaticClass::RatePopup);  // closed again by name: the callback runs only once
    EXPECT_EQ(finished, 1);
}

TEST_F(RatePopupTest, StarsAreIgnoredWhileThePopupSlides) {
    popup = Open<RatePopup>(StaticClass::RatePopup, {}, true);
    // Two frames are a small part of the half-second slide, so the click lands in the middle of
    // it. OpenPopup is no use here, since it waits for the slide to end.
    Frames(2);
    Click(Star(4));
    EXPECT_EQ(popup->curStar, 0);
    EXPECT_FALSE(FeedbackShown());
}

TEST(StorePage, ThePackageIdIsEncodedIntoTheTemplate) {
    AppServices::settings().Set("store.page_url_template", "https://store.example/app?id={package_id}&hl=en");
    AppServices::settings().Set("package_id", "com.paw haven&co");
    // The space becomes %20 and the id's own & becomes %26. A bare & would end the id parameter
    // there, while the template's & before hl has to stay as it is.
    EXPECT_EQ(game::StorePage::Address(), "https://store.example/app?id=com.paw%20haven%26co&hl=en");
    AppServices::settings().Set("store.page_url_template", "https://store.example/app");
    EXPECT_EQ(game::StorePage::Address(), "");  // no slot for the id: refused, not half-built
    // There is no fixture here to tear the services down, so the test does it after changing the
    // settings.
    AppServices::Shutdown();
}

class RateFlagTest : public ServiceTest {};

TEST_F(RateFlagTest, TheFirstLaunchStoresRateOnceAndLeavesTheRatingFlagAlone) {
    GameObject::Create("Rate")->AddComponent<game::Rate>();
    Frames(1);
    EXPECT_EQ(data->LoadDataPrefs(game::Rate::kPref), 1);
    // The two prefs are separate keys: a 1 stored under the first must not read as a prompt
    // already shown.
    EXPECT_EQ(data->LoadDataPrefs(RatePopup::kRatePref), 0);
}

}  // namespace
}  // namespace service_test
