/*
 * Shows the banner by scaling its transform from zero to full size and, unless it is to stay, back
 * to zero, with both tweens on the one sequence in show_.
 */
#include "game/minigames/MiniGameBanner.h"

#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

void MiniGameBanner::Reflect(eng::Reflector& r) {
    r.Field("label", label);
    r.Field("holdSeconds", holdSeconds);
    if (!r.IsReading()) r.State("showing", show_.IsActive());
}

void MiniGameBanner::Awake() { transform().SetLocalScale({0, 0, 0}); }

void MiniGameBanner::Show(const char* text, bool stay) {
    if (label) label->text = text;
    // Without this the old banner's pending shrink would act on the new one.
    show_.Kill();
    eng::Transform& t = transform();
    t.SetLocalScale({0, 0, 0});
    show_ = eng::Tweens::Sequence();
    show_.Insert(0, eng::Tweens::Scale(t, 1.0f, kPopSeconds).SetEase(eng::Ease::OutBack));
    // With the default hold, the shrink starts at 0.35 + 1.6 = 1.95 seconds and ends at 2.2.
    if (!stay)
        show_.Insert(kPopSeconds + holdSeconds, eng::Tweens::Scale(t, 0.0f, kShrinkSeconds).SetEase(eng::Ease::InBack));
    show_.SetLink(handle());
}

}  // namespace game
