#pragma once
// The review flow of desktop and headless runs. There is no store to ask,
// so the setting "review.answer" says how the store would answer:
//   "ok"             a token, and the launched flow completes
//   "request_error"  the request for a flow fails
//   "launch_error"   a token comes, but launching the flow fails
// Any other value fails both (with a warning). Each answer is also a
// "review" event on the event stream (action "request" or "launch", ok).
#include <set>

#include "game/platform/ReviewService.h"

namespace game {

class LocalReviewService : public ReviewService {
public:
    void RequestReviewFlow(RequestDone done) override;
    void LaunchReviewFlow(ReviewFlowToken token, LaunchDone done) override;

private:
    enum class Answer { Ok, RequestError, LaunchError, Unknown };
    static Answer ReadAnswer();

    unsigned nextToken_ = 1;
    std::set<unsigned> issued_;
};

}  // namespace game
