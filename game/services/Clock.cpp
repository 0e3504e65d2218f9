/*
 * Runs a countdown dial by tweening an image's fill and a hand's rotation. Setup stores the
 * duration and resets both, so it comes before either Play method, which read timeCount. PlayClock
 * chains three drains and raises a heart event after each; PlayClockMinigame puts fill and hand in
 * one sequence, which PauseClock and ResumeClock act on.
 */
#include "game/services/Clock.h"

#include <utility>

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "game/services/ChromeAlpha.h"
#include "game/services/UIManager.h"

namespace game {
namespace {

void RaiseRemoveHeart(int index) {
    if (UIManager* ui = UIManager::Ins()) ui->RemoveHeartProcess.InvokeIfAny(index);
}

}  // namespace

void Clock::Reflect(eng::Reflector& r) {
    r.Field("InsideImage", InsideImage);
    r.Field("Clockwise", Clockwise);
    r.Field("Base", Base);
    r.Field("timeCount", timeCount);
    if (!r.IsReading()) r.State("tweenClock", tweenClock.IsActive());
}

void Clock::Setup(float time) {
    timeCount = time;
    if (InsideImage) InsideImage->fillAmount = 1;
    if (Clockwise) eng::Tweens::LocalRotate(Clockwise->transform(), {0, 0, 0}, 0);
    CheckHack();
}

// With no fill image nothing is drained and `then` is not called, so the chain in PlayClock ends
// there.
void Clock::DrainTo(float fill, float seconds, std::function<void()> then) {
    if (!InsideImage) return;
    eng::Tweens::FillAmount(*InsideImage, fill, seconds).SetEase(eng::Ease::Linear).OnComplete(std::move(then));
}

void Clock::TurnHand(float seconds) {
    // Beyond360 makes the hand travel the full turn; the shortest way from 0 to -360 degrees would
    // be no movement at all.
    if (Clockwise)
        eng::Tweens::LocalRotate(Clockwise->transform(), {0, 0, -360}, seconds, eng::RotateMode::Beyond360)
            .SetEase(eng::Ease::Linear);
}

void Clock::PlayClock() {
    // With T = 20 the drains take 10, 5 and 5 seconds: heart 2 goes at 10, heart 1 at 15 and heart
    // 0 at 20. The fill falls by 0.05 a second throughout, so the dial looks like one even drain.
    const float T = timeCount;
    // Half the time keeps three hearts, three quarters two, the rest one.
    DrainTo(0.5f, T / 10 * 5, [this, T] {
        RaiseRemoveHeart(2);
        DrainTo(0.25f, T / 10 * 2.5f, [this, T] {
            RaiseRemoveHeart(1);
            DrainTo(0, T / 10 * 2.5f, [] { RaiseRemoveHeart(0); });
        });
    });
    TurnHand(T);
}

void Clock::PlayClockMinigame(std::function<void()> finish) {
    // A second call replaces the running countdown instead of leaving two sequences to work on the
    // same image and hand.
    tweenClock.Kill();
    tweenClock = eng::Tweens::Sequence();
    if (InsideImage) {
        eng::TweenHandle fill = eng::Tweens::FillAmount(*InsideImage, 0.5f, timeCount).SetEase(eng::Ease::Linear);
        if (finish) fill.OnComplete(std::move(finish));
        tweenClock.Insert(0, fill);
    }
    if (Clockwise)
        tweenClock.Insert(0, eng::Tweens::LocalRotate(Clockwise->transform(), {0, 0, -360}, timeCount,
                                                      eng::RotateMode::Beyond360)
                                 .SetEase(eng::Ease::Linear));
    tweenClock.SetLink(handle());
}

void Clock::PauseClock() { tweenClock.Pause(); }
void Clock::ResumeClock() { tweenClock.Play(); }

bool Clock::Result() {
    if (!InsideImage) return false;
    eng::Tweens::KillTweensOf(InsideImage->gameObject().handle());
    return InsideImage->fillAmount != 0;
}

void Clock::CheckHack() {
    float alpha = ChromeAlpha();
    if (InsideImage) eng::Tweens::Fade(*InsideImage, alpha, 0);
    if (Base) eng::Tweens::Fade(*Base, alpha, 0);
    if (Clockwise)
        if (auto* hand = Clockwise->GetComponent<eng::Image>()) eng::Tweens::Fade(*hand, alpha, 0);
}

}  // namespace game
