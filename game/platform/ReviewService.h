#pragma once
// The in-app store review: ask for a review flow in advance (it yields a
// token or an error), then launch it once with that token. Both answers
// arrive on a later frame, on the main loop.
#include <functional>
#include <memory>
#include <optional>

namespace game {

struct ReviewFlowToken {
    unsigned id = 0;
};

class ReviewService {
public:
    using RequestDone = std::function<void(std::optional<ReviewFlowToken>)>;
    using LaunchDone = std::function<void(bool ok)>;

    virtual ~ReviewService() = default;
    virtual void RequestReviewFlow(RequestDone done) = 0;
    // A token works once; a used or unknown one fails.
    virtual void LaunchReviewFlow(ReviewFlowToken token, LaunchDone done) = 0;

    // The back end the settings choose (see LocalReviewService).
    static std::unique_ptr<ReviewService> Create();
};

}  // namespace game
