/*
 * Opens and closes a popup whose Init may be called on every frame while it is up. The showing_
 * flag makes the repeated calls harmless, and it also tells the end of the closing animation
 * whether the popup was opened again meanwhile.
 */
#include "game/app/InternetPopup.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tweens.h"
#include "game/economy/AnimPopup.h"

namespace game {

void InternetPopup::Reflect(eng::Reflector& r) {
    BaseUIMenu::Reflect(r);
    r.Field("Anim", Anim);
    r.Field("Dim", Dim);
    r.State("showing", showing_);
}

// The running fade is killed first, or an opening and a closing fade would both write the alpha.
// SetUpdate(true) keeps the fade moving while the time scale is 0.
void InternetPopup::FadeDim(float alpha, float seconds) {
    if (!Dim) return;
    eng::Tweens::KillTweensOf(Dim->gameObject().handle());
    eng::Tweens::Fade(*Dim, alpha, seconds).SetEase(eng::Ease::Linear).SetUpdate(true);
}

void InternetPopup::Init(const eng::BoxedArray& initParams) {
    BaseUIMenu::Init(initParams);
    if (showing_) return;  // the watchdog's reopening on every frame changes nothing
    showing_ = true;
    // A negative dimAlpha_ means not read yet. It is read only once, because at a later opening
    // the dim may be at 0 or part way through a fade.
    if (Dim && dimAlpha_ < 0) dimAlpha_ = Dim->color.a;
    if (Dim) Dim->SetAlpha(0);
    if (Anim) {
        FadeDim(dimAlpha_, Anim->timeAnim);
        Anim->OpentAnim();
    } else if (Dim) {
        Dim->SetAlpha(dimAlpha_);
    }
}

void InternetPopup::Close() {
    // A popup that is not showing, even one still sliding out, or one without an animation closes
    // at once.
    if (!showing_ || !Anim) {
        showing_ = false;
        BaseUIMenu::Close();
        return;
    }
    showing_ = false;
    FadeDim(0, Anim->timeAnim);
    // If Init ran during the slide-out, showing_ is true again and the base close is skipped, so
    // the reopened popup stays.
    Anim->CloseAnim([this] {
        if (!showing_) BaseUIMenu::Close();
    });
}

}  // namespace game
