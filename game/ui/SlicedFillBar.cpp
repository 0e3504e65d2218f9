/*
 * Turns the fill amount of the image on this object into anchors, once on waking and then in each
 * LateUpdate when the share has changed.
 */
#include "game/ui/SlicedFillBar.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace game {

void SlicedFillBar::Reflect(eng::Reflector& r) {
    r.Field("span", span);
    r.Field("atLeast", atLeast);
}

float SlicedFillBar::Shown(float fillAmount) const {
    // With span 0.5 and atLeast 0.1, a fill of 0.1 gives 0.1 and a full one gives 0.5.
    return eng::Clamp01(std::max(atLeast, span * eng::Clamp01(fillAmount)));
}

void SlicedFillBar::Awake() {
    image_ = gameObject().GetComponent<eng::Image>();
    if (!image_) eng::Log::Error("SlicedFillBar on " + gameObject().Path() + " has no image");
    Apply();
}

void SlicedFillBar::Apply() {
    if (!image_) return;
    float amount = Shown(image_->fillAmount);
    // shown_ starts at -1, below any share, so the first call gets past this.
    if (amount == shown_) return;
    shown_ = amount;
    eng::RectTransform& rt = image_->rectTransform();
    // With no size delta, the anchors alone set the width, which follows the parent when it
    // resizes.
    rt.SetAnchors({0, 0}, {amount, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    rt.SetPivot({0, 0.5f});
}

}  // namespace game
