#pragma once
// The one-time rating prompt: five stars. Five start the store's in-app
// review flow (the store page when that fails); fewer open a feedback field
// whose submit sends the stars and the text as two "rate" events. Opening it
// stores "rate" = 1, so it is never offered again. The opener's callback
// runs after every way of closing.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/platform/LifeToken.h"
#include "game/platform/ReviewService.h"
#include "game/ui/BaseUIMenu.h"

namespace eng {
class Button;
class Image;
class InputField;
}  // namespace eng

namespace game {

class AnimPopup;

class RatePopup : public BaseUIMenu {
public:
    static constexpr const char* kTypeName = "RatePopup";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr const char* kRatePref = "rate";
    static constexpr int kStars = 5;

    AnimPopup* Anim = nullptr;
    eng::Button* CloseBtn = nullptr;
    eng::Button* Panel = nullptr;
    eng::Button* SubmitBtn = nullptr;
    eng::InputField* inputField = nullptr;
    eng::Button* star1 = nullptr;
    eng::Button* star2 = nullptr;
    eng::Button* star3 = nullptr;
    eng::Button* star4 = nullptr;
    eng::Button* star5 = nullptr;
    std::vector<eng::Image*> star;
    int curStar = 0;
    std::function<void()> ActionFinish;

    // [0]: the callback to run once the popup has closed (may be absent).
    void Init(const eng::BoxedArray& initParams) override;
    // Runs ActionFinish once, after the screen's own close.
    void Close() override;

    void StarBtnOnClick(int index);
    void SubmitBtnOnClick();
    void NoThankBtnOnClick();
    void RateAndReview() { LaunchReview(); }
    void LaunchReview();
    // Asks for a review token in advance; force: open the store page if none comes.
    void InitReview(bool force, std::function<void()> then = {});

protected:
    void Start() override;

private:
    void EnableStar(int index);
    void SlideOutAndClose();
    void Launch();
    bool Animating() const;

    std::unique_ptr<ReviewService> _reviewService;
    std::optional<ReviewFlowToken> _reviewToken;
    // The running token request (0: none); a stopped one's answer is ignored.
    unsigned _tokenRequest = 0;
    unsigned lastRequest_ = 0;
    LifeToken life_;
};

}  // namespace game
