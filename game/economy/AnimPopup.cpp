/*
 * Drives a popup panel with two tweens, one for position and one for scale, that share duration,
 * ease and clock. Opening first puts the panel at postBefore and scaleBefore; closing starts from
 * wherever the panel is. Both go through Slide, where the end of the move tween alone clears
 * isAnimPlaying and runs the caller's finish.
 */
#include "game/economy/AnimPopup.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void AnimPopup::Reflect(eng::Reflector& r) {
    r.State("isAnimPlaying", isAnimPlaying);
    r.Field("rect", rect);
    r.Field("postBefore", postBefore);
    r.Field("scaleBefore", scaleBefore);
    r.Field("timeAnim", timeAnim);
    r.Field("realTime", realTime);
}

void AnimPopup::OpentAnim() {
    if (!rect) {
        eng::Log::Error("AnimPopup on " + gameObject().name() + " has no panel to slide");
        return;
    }
    rect->transform().SetLocalPosition({postBefore.x, postBefore.y, 0});
    rect->transform().SetLocalScale(scaleBefore);
    Slide({0, 0, 0}, {1, 1, 1}, eng::Ease::OutBack, {});
}

void AnimPopup::CloseAnim(std::function<void()> finish) {
    if (!rect) {
        eng::Log::Error("AnimPopup on " + gameObject().name() + " has no panel to slide");
        // With no panel the finish still runs, so a caller that closes its popup there is not left
        // waiting.
        if (finish) finish();
        return;
    }
    Slide({postBefore.x, postBefore.y, 0}, scaleBefore, eng::Ease::InBack, std::move(finish));
}

void AnimPopup::SlideOutThen(AnimPopup* anim, std::function<void()> finish) {
    if (anim)
        anim->CloseAnim(std::move(finish));
    else if (finish)
        finish();
}

void AnimPopup::Slide(eng::Vec3 position, eng::Vec3 scale, eng::Ease ease, std::function<void()> finish) {
    // Both old tweens go first, or two pairs would write the same position and scale.
    // isAnimPlaying then stays true until the new move ends.
    move_.Kill();
    scale_.Kill();
    isAnimPlaying = true;
    eng::Transform& panel = rect->transform();
    scale_ = eng::Tweens::Scale(panel, scale, timeAnim).SetEase(ease).SetUpdate(realTime);
    move_ = eng::Tweens::LocalMove(panel, position, timeAnim).SetEase(ease).SetUpdate(realTime).OnComplete([this, finish = std::move(finish)] {
        isAnimPlaying = false;
        if (finish) finish();
    });
}

}  // namespace game
