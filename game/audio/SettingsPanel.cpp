/*
 * Shows and hides the settings card with two tweens, one scaling the card and one fading the
 * shield. The object is active from Open until the closing animation ends, and closing_ marks that
 * last stretch. Open may interrupt a Close and Close may interrupt an Open, as both kill the
 * running tweens first.
 */
#include "game/audio/SettingsPanel.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void SettingsPanel::Reflect(eng::Reflector& r) {
    r.Field("Card", Card);
    r.Field("Shield", Shield);
    r.Field("ShieldBtn", ShieldBtn);
    r.Field("CloseBtn", CloseBtn);
    r.Field("shieldAlpha", shieldAlpha);
    r.State("isOpen", isOpen());
}

void SettingsPanel::Awake() {
    if (CloseBtn) CloseBtn->onClick.Add([this] { Close(); }, handle());
    if (ShieldBtn) ShieldBtn->onClick.Add([this] { Close(); }, handle());
}

// False as soon as Close begins, though the object stays active for the 0.2 s of hiding; a second
// tap then does nothing.
bool SettingsPanel::isOpen() const { return gameObject().activeSelf() && !closing_; }

void SettingsPanel::Open() {
    closing_ = false;
    gameObject().SetActive(true);
    transform().SetAsLastSibling();
    // During a Close this tween carries the hide callback, which would switch the reopened panel
    // off.
    card_.Kill();
    shield_.Kill();
    // Real time: the card works the same while game time is stopped.
    if (Card) {
        Card->transform().SetLocalScale({0, 0, 0});
        card_ = eng::Tweens::Scale(Card->transform(), 1.0f, kPopSeconds).SetEase(eng::Ease::OutBack).SetUpdate(true);
    }
    if (Shield) {
        Shield->SetAlpha(0);
        shield_ = eng::Tweens::Fade(*Shield, shieldAlpha, kPopSeconds).SetUpdate(true);
    }
}

void SettingsPanel::Close() {
    if (!isOpen()) return;
    closing_ = true;
    card_.Kill();
    shield_.Kill();
    if (Shield) shield_ = eng::Tweens::Fade(*Shield, 0, kHideSeconds).SetUpdate(true);
    auto hide = [this] {
        closing_ = false;
        gameObject().SetActive(false);
    };
    if (Card)
        card_ = eng::Tweens::Scale(Card->transform(), 0.0f, kHideSeconds)
                    .SetEase(eng::Ease::InBack)
                    .SetUpdate(true)
                    .OnComplete(hide);
    else
        hide();
}

}  // namespace game
