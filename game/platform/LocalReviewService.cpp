/*
 * Plays the review flow from the setting review.answer instead of showing a dialog. A request
 * issues a token, a launch spends it, and both results are announced on the event stream and
 * handed back through the main-loop queue.
 */
#include "game/platform/LocalReviewService.h"

#include <string>
#include <utility>

#include "engine/app/AppServices.h"
#include "engine/app/EventStream.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"

namespace game {
namespace {

void Announce(const char* action, bool ok) { eng::EventStream::Emit("review", {{"action", action}, {"ok", ok}}); }

}  // namespace

std::unique_ptr<ReviewService> ReviewService::Create() { return std::make_unique<LocalReviewService>(); }

// Read again at each step, so the setting may change between request and launch.
LocalReviewService::Answer LocalReviewService::ReadAnswer() {
    const std::string answer = eng::AppServices::settings().GetString("review.answer", "ok");
    if (answer == "ok") return Answer::Ok;
    if (answer == "request_error") return Answer::RequestError;
    if (answer == "launch_error") return Answer::LaunchError;
    eng::Log::Warning("review.answer \"" + answer + "\" is none of ok, request_error, launch_error: the review fails");
    return Answer::Unknown;
}

void LocalReviewService::RequestReviewFlow(RequestDone done) {
    std::optional<ReviewFlowToken> token;
    const Answer answer = ReadAnswer();
    // A launch error still needs a token, since the failure has to appear in the second step.
    if (answer == Answer::Ok || answer == Answer::LaunchError) {
        token = ReviewFlowToken{nextToken_++};
        issued_.insert(token->id);
    }
    eng::MainQueue::Post([token, done = std::move(done)] {
        Announce("request", token.has_value());
        if (done) done(token);
    });
}

void LocalReviewService::LaunchReviewFlow(ReviewFlowToken token, LaunchDone done) {
    // Erasing both checks and spends the token: a second launch with the same id fails.
    const bool known = issued_.erase(token.id) > 0;
    const bool ok = known && ReadAnswer() == Answer::Ok;
    eng::MainQueue::Post([ok, done = std::move(done)] {
        Announce("launch", ok);
        if (done) done(ok);
    });
}

}  // namespace game
