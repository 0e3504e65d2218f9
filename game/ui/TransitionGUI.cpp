/*
 * Raises and lowers one overlay object, either for a timed cover and uncover or as a plain shield.
 * ShowTransition builds a sequence of two scale tweens on Img and hangs the caller's callbacks on
 * it. HideScreen and UnHideScreen switch the overlay directly and leave the sequence alone.
 */
#include "game/ui/TransitionGUI.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/GameManager.h"
#include "game/audio/Sfx.h"
#include "game/world/GiftBox.h"

namespace game {

void TransitionGUI::Reflect(eng::Reflector& r) {
    Singleton::Reflect(r);
    r.Field("timeShow", timeShow);
    r.Field("timeWait", timeWait);
    r.Field("scaleBefore", scaleBefore);
    r.Field("scaleAfter", scaleAfter);
    r.Field("Img", Img);
    r.Field("Background", Background);
    r.State("seq", seq_.IsActive());
    r.Field("BackGroundBtn", BackGroundBtn);
}

void TransitionGUI::Start() {
    // The overlay is active in the scene so that it registers; it hides on
    // its first frame unless someone already raised it.
    if (!raised_) gameObject().SetActive(false);
    // A tap on the shield squashes the gift box waiting for the camera.
    if (BackGroundBtn)
        BackGroundBtn->onClick.Add(
            [] {
                // There may be no manager yet or no box waiting; the tap then does nothing.
                if (GameManager* game = GameManager::Ins(); game && game->curGiftBox) game->curGiftBox->OpentBox();
            },
            handle());
}

void TransitionGUI::ShowTransition(std::function<void()> stepFinish, std::function<void()> finish) {
    // Neither callback runs on this path.
    if (!Img) {
        eng::Log::Error("TransitionGUI has no Img to animate");
        return;
    }
    // Set before the object is activated, so that a Start still to come does not hide the overlay
    // again.
    raised_ = true;
    transform().SetAsLastSibling();
    gameObject().SetActive(true);
    eng::Transform& img = Img->transform();
    img.SetLocalScale(scaleBefore);

    // Stops the earlier run first, or two sequences would drive the scale of Img at once.
    seq_.Kill();
    Sfx::Play(kCoverSfx);
    // The callback is captured by value because it runs after this function has returned; an empty
    // one is skipped, since calling it would throw.
    auto cover = eng::Tweens::Scale(img, scaleAfter, timeShow).SetEase(eng::Ease::InOutSine).OnComplete([stepFinish] {
        if (stepFinish) stepFinish();
    });
    auto uncover = eng::Tweens::Scale(img, scaleBefore, timeShow)
                       .SetEase(eng::Ease::InOutSine)
                       .OnComplete([this] { gameObject().SetActive(false); });
    // With the defaults the cover runs from 0 to 0.35 seconds, the view stays covered until 0.55,
    // and the uncover ends at 0.9.
    seq_ = eng::Tweens::Sequence();
    seq_.Insert(0, cover)
        .Insert(timeShow + timeWait, uncover)
        .OnComplete([finish] {
            if (finish) finish();
        })
        .SetUpdate(true)
        .SetLink(handle());
}

void TransitionGUI::HideScreen() {
    raised_ = true;
    transform().SetAsLastSibling();
    // At scaleBefore, by default zero in x and y, Img covers nothing while the overlay is up.
    if (Img) Img->transform().SetLocalScale(scaleBefore);
    gameObject().SetActive(true);
}

void TransitionGUI::UnHideScreen() {
    if (Img) Img->transform().SetLocalScale(scaleAfter);
    gameObject().SetActive(false);
}

}  // namespace game
