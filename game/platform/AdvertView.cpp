/*
 * Drives the layout of one advert on screen. Open builds the layout and returns its view, Awake
 * passes button clicks on to the view's own onClick and onClose events, and Close takes the view
 * away again. Closing is left to the listener: a press on the close button only raises onClose.
 * Parts the layout lacks are skipped.
 */
#include "game/platform/AdvertView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace game {

void AdvertView::Reflect(eng::Reflector& r) {
    r.Field("background", background);
    r.Field("clickArea", clickArea);
    r.Field("closeButton", closeButton);
    r.Field("countdownRing", countdownRing);
    r.Field("countdownText", countdownText);
    r.Field("caption", caption);
    r.Field("rewardCaption", rewardCaption);
    r.State("onClick", onClick.Count());
    r.State("onClose", onClose.Count());
}

void AdvertView::Awake() {
    // The view's own events, so the network never holds a button.
    if (clickArea) clickArea->onClick.Add([this] { onClick.Invoke(); }, handle());
    if (closeButton) closeButton->onClick.Add([this] { onClose.Invoke(); }, handle());
}

AdvertView* AdvertView::Open(const std::string& layoutId) {
    eng::GameObject* root = eng::Assets::InstantiateLayout("UI/" + layoutId, nullptr);
    if (!root) return nullptr;
    auto* view = root->GetComponent<AdvertView>();
    if (!view) {
        eng::Log::Error("The advert layout " + layoutId + " has no AdvertView on its root");
        // The layout is already built here, so it must be destroyed or it would stay behind with
        // no view to close it.
        eng::GameObject::Destroy(root);
        return nullptr;
    }
    root->DontDestroyOnLoad();
    return view;
}

// The pointer that Open returned must not be used after this.
void AdvertView::Close() {
    // Gone from the screen at once: a paused game flushes no destroys until it resumes.
    gameObject().SetActive(false);
    eng::GameObject::Destroy(&gameObject());
}

void AdvertView::ShowCountdown(float secondsLeft, float runSeconds) {
    // A run of 0 or less leaves the ring empty instead of dividing by zero.
    float left = std::max(0.0f, secondsLeft);
    if (countdownRing)
        countdownRing->fillAmount = runSeconds > 0 ? std::clamp(left / runSeconds, 0.0f, 1.0f) : 0;
    // Rounds up, so 4.2 seconds show as 5 and 0 appears only at the end. The small subtraction
    // absorbs float error: 3.00001 shows 3, not 4.
    if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(left - 1e-4f)));
}

void AdvertView::ShowRewardCaption() {
    // An empty reward caption leaves the present text in place.
    if (caption && !rewardCaption.empty()) caption->text = rewardCaption;
}

void AdvertView::SetBackgroundColor(const eng::Color& color) {
    if (background) background->color = color;
}

}  // namespace game
