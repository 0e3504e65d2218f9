/*
 * Turns taps on the rating prompt into feedback or a store review. Start hooks up the buttons and
 * asks for a review token ahead of time, while Init resets what the player sees. One to four stars
 * wait for the submit button; five go through LaunchReview, which uses the token in hand or makes
 * a forced request. The buttons close the popup through SlideOutAndClose, which ends in Close. The
 * number kept in _tokenRequest decides which token answer still counts.
 */
#include "game/platform/RatePopup.h"

#include <string>
#include <utility>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "game/data/DynamicDataManager.h"
#include "game/economy/AnimPopup.h"
#include "game/platform/HandleFireBase.h"
#include "game/platform/StorePage.h"

namespace game {

void RatePopup::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("Anim", Anim);
    r.Field("CloseBtn", CloseBtn);
    r.Field("Panel", Panel);
    r.Field("SubmitBtn", SubmitBtn);
    r.Field("inputField", inputField);
    r.Field("star1", star1);
    r.Field("star2", star2);
    r.Field("star3", star3);
    r.Field("star4", star4);
    r.Field("star5", star5);
    r.Field("star", star);
    r.State("curStar", curStar);
    // The callback, service, token and request are reported as set or not set, not by their
    // contents.
    r.State("ActionFinish", ActionFinish ? 1 : 0);
    r.State("_reviewService", _reviewService != nullptr);
    r.State("_reviewToken", _reviewToken.has_value());
    r.State("_tokenRequest", _tokenRequest != 0);
}

void RatePopup::Start() {
    const eng::Handle owner = gameObject().handle();
    if (SubmitBtn) SubmitBtn->onClick.Add([this] { SubmitBtnOnClick(); }, owner);
    if (CloseBtn) CloseBtn->onClick.Add([this] { NoThankBtnOnClick(); }, owner);
    if (Panel) Panel->onClick.Add([this] { NoThankBtnOnClick(); }, owner);
    eng::Button* stars[kStars] = {star1, star2, star3, star4, star5};
    // Captures i by value, so each button keeps its own number: the button at index 0 passes 1 and
    // the one at index 4 passes 5.
    for (int i = 0; i < kStars; ++i)
        if (stars[i]) stars[i]->onClick.Add([this, i] { StarBtnOnClick(i + 1); }, owner);
    // Not forced: if no token comes, nothing happens here, and the store page does not open over a
    // prompt the player has just seen.
    InitReview(false);
}

void RatePopup::Init(const eng::BoxedArray& initParams) {
    BaseUIMenu::Init(initParams);
    const auto* finish = eng::Unbox<std::function<void()>>(initParams, 0);
    // Without a callback the member becomes an empty function, which also drops one left from an
    // earlier opening; Close tests for that before calling.
    ActionFinish = finish ? *finish : std::function<void()>();
    if (inputField) inputField->gameObject().SetActive(false);
    if (SubmitBtn) SubmitBtn->gameObject().SetActive(false);
    for (eng::Image* image : star)
        if (image) image->color = {1, 1, 1, 0};
    curStar = 0;
    if (DynamicDataManager* data = DynamicDataManager::Ins()) data->SaveDataPrefs(kRatePref, 1);
    if (Anim) Anim->OpentAnim();
}

bool RatePopup::Animating() const { return Anim && Anim->isAnimPlaying; }

void RatePopup::EnableStar(int index) {
    // Lights the images below index and hides the rest: index 3 shows images 0, 1 and 2 and clears
    // 3 and 4.
    for (size_t i = 0; i < star.size(); ++i)
        if (star[i]) star[i]->SetAlpha(static_cast<int>(i) < index ? 1.0f : 0.0f);
}

void RatePopup::StarBtnOnClick(int index) {
    if (Animating()) return;
    curStar = index;
    EnableStar(index);
    // With fewer than five stars the popup stays open, so the player can still change the rating
    // before submitting; a later tap on the fifth star takes the review path.
    if (curStar < kStars) {
        if (inputField) inputField->gameObject().SetActive(true);
        if (SubmitBtn) SubmitBtn->gameObject().SetActive(true);
        return;
    }
    eng::Log::Info("Log 5 star");
    LaunchReview();
    SlideOutAndClose();
}

void RatePopup::SubmitBtnOnClick() {
    const std::string text = inputField ? inputField->text() : std::string();
    eng::Log::Info("Submit: " + std::to_string(curStar) + "-star : " + text);
    if (HandleFireBase* analytics = HandleFireBase::Instance()) {
        analytics->LogEventWithParameterString("rate", "star", std::to_string(curStar));
        analytics->LogEventWithParameterString("rate", "content", text);
    }
    if (!Animating()) SlideOutAndClose();
}

void RatePopup::NoThankBtnOnClick() {
    if (!Animating()) SlideOutAndClose();
}

void RatePopup::SlideOutAndClose() {
    // With an animation, Close runs from its completion callback; without one it runs at once, so
    // the opener's step does not depend on Anim being set.
    if (Anim)
        Anim->CloseAnim([this] { Close(); });
    else
        Close();
}

void RatePopup::Close() {
    BaseUIMenu::Close();
    // Taken, not copied: a second close (by name) must not run the opener's step again.
    if (std::function<void()> finish = std::exchange(ActionFinish, {})) finish();
}

void RatePopup::InitReview(bool force, std::function<void()> then) {
    if (!_reviewService) _reviewService = ReviewService::Create();
    // Numbers start at 1 because 0 means no request is running. If request 1 is unanswered when
    // LaunchReview starts request 2, answer 1 finds 2 in _tokenRequest and is dropped together
    // with its follow-up.
    const unsigned request = ++lastRequest_;
    _tokenRequest = request;
    _reviewService->RequestReviewFlow(life_.Guard(ReviewService::RequestDone(
        [this, request, force, then = std::move(then)](std::optional<ReviewFlowToken> token) {
            if (_tokenRequest != request) return;  // stopped
            _tokenRequest = 0;
            if (token)
                _reviewToken = token;
            else if (force)
                StorePage::Open();
            // Runs with or without a token, so the follow-up must test _reviewToken itself.
            if (then) then();
        })));
}

void RatePopup::LaunchReview() {
    if (_reviewToken) {
        Launch();
        return;
    }
    _tokenRequest = 0;  // the answer of the request made in advance no longer matters
    InitReview(true, [this] {
        // Without a token the forced request has opened the store page already.
        if (_reviewToken) Launch();
    });
}

void RatePopup::Launch() {
    // Needs a token in _reviewToken, which both callers check first. It is copied out because the
    // reset below destroys the stored one.
    const ReviewFlowToken token = *_reviewToken;
    _reviewToken.reset();  // a token is used once
    _reviewService->LaunchReviewFlow(token, life_.Guard(ReviewService::LaunchDone([](bool ok) {
        if (!ok) StorePage::Open();
    })));
}

}  // namespace game
