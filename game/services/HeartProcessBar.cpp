/*
 * Runs the hearts and the draining fill, and shows a finished service's score with the same
 * pieces. SetupHeartProcess stores the time and takes over the heart removals, so it has to come
 * before PlayHeartProcess, which uses that time as the length of the drain. RemoveHeart then keeps
 * result in step with the hearts on screen. Setting and CalculateResult serve the display of a
 * stored result instead and start no drain.
 */
#include "game/services/HeartProcessBar.h"

#include <string>
#include <utility>

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "game/services/ChromeAlpha.h"
#include "game/services/UIManager.h"

namespace game {

void HeartProcessBar::Reflect(eng::Reflector& r) {
    r.Field("heartStack", heartStack);
    r.Field("countHeart", countHeart);
    if (!r.IsReading())
        for (int i = 0; i < kHearts; ++i) r.State(("result[" + std::to_string(i) + "]").c_str(), result[i]);
    r.Field("timeCount", timeCount);
    r.Field("FillImg", FillImg);
    r.Field("FrameImg", FrameImg);
}

eng::Image* HeartProcessBar::Heart(int index) const {
    if (index < 0 || index >= static_cast<int>(heartStack.size())) return nullptr;
    return heartStack[index];
}

void HeartProcessBar::SetupHeartProcess(float time) {
    timeCount = time;
    countHeart = kHearts;
    result = {true, true, true};
    if (UIManager* ui = UIManager::Ins()) {
        // Emptied first, so one removal cannot reach an earlier bar as well as this one.
        ui->RemoveHeartProcess.Clear();
        ui->RemoveHeartProcess.Add([this](int index) { RemoveHeart(index); }, handle());
    }
    if (FillImg) FillImg->fillAmount = 1;
    CheckHack();
}

void HeartProcessBar::PlayHeartProcess() {
    if (FillImg) eng::Tweens::FillAmount(*FillImg, 0, timeCount).SetEase(eng::Ease::Linear);
}

void HeartProcessBar::RemoveHeart(int index) {
    // With no heart left to take, a further removal is ignored and the count stays at 0.
    if (countHeart == 0) return;
    --countHeart;
    // Recorded before the image is looked up, so result is right even when the layout has no image
    // for this heart.
    if (index >= 0 && index < kHearts) result[index] = false;
    eng::Image* heart = Heart(index);
    if (!heart) return;
    eng::Transform& t = heart->transform();
    eng::Tweens::Fade(*heart, 0, 0.5f);
    eng::Tweens::LocalMove(t, t.localPosition() - eng::Vec3{0, 100, 0}, 0.5f);
}

void HeartProcessBar::CalculateResult(std::function<void()> finish) {
    eng::SequenceHandle roll = eng::Tweens::Sequence();
    // Heart 2 first, each popping up 0.3 s after the one before.
    for (int i = kHearts - 1, step = 0; i >= 0; --i, ++step) {
        eng::Image* heart = Heart(i);
        if (!heart) continue;
        // Heart 2 starts at 0.5 s, heart 1 at 0.8 s and heart 0 at 1.1 s; the last one settles at
        // 1.1 + 0.3 + 0.2 = 1.6 s. A missing heart still uses up its step, so the others keep
        // their times.
        float at = 0.5f + 0.3f * static_cast<float>(step);
        roll.Insert(at, eng::Tweens::Scale(heart->transform(), 1.5f, 0));
        roll.Insert(at + 0.3f, eng::Tweens::Scale(heart->transform(), 1.0f, 0.2f).SetEase(eng::Ease::InBack));
    }
    roll.SetLink(handle());
    if (finish) roll.OnComplete(std::move(finish));
}

void HeartProcessBar::Setting(const std::array<bool, kHearts>& resultH, float fillAmount) {
    result = resultH;
    for (int i = 0; i < kHearts; ++i)
        if (eng::Image* heart = Heart(i)) heart->gameObject().SetActive(resultH[i]);
    if (FillImg) FillImg->fillAmount = fillAmount;
    CheckHack();
}

void HeartProcessBar::CheckHack() {
    float alpha = ChromeAlpha();
    for (eng::Image* heart : heartStack)
        if (heart) eng::Tweens::Fade(*heart, alpha, 0);
    if (FillImg) eng::Tweens::Fade(*FillImg, alpha, 0);
    if (FrameImg) eng::Tweens::Fade(*FrameImg, alpha, 0);
}

}  // namespace game
