/*
 * Shrinks a picture to nothing while a character's face or speaking box overlaps its place, and
 * grows it back afterwards. LateUpdate asks Covered every frame and starts a tween only when the
 * answer differs from out_. The place is measured on this object's own rectangle, not on the
 * picture's, so the popping does not disturb the test.
 */
#include "game/services/SideBubble.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "game/world/BubbleLayout.h"
#include "game/world/Character.h"
#include "game/world/CharacterManager.h"
#include "game/world/SpeakingBox.h"

namespace game {

void SideBubble::Reflect(eng::Reflector& r) {
    r.Field("picture", picture);
    r.State("out", out_);
}

void SideBubble::OnEnable() {
    // Shown again at each opening; the next frame decides afresh.
    out_ = false;
    // A tween left running would go on writing the scale over the reset below.
    pop_.Kill();
    if (picture) picture->transform().SetLocalScale({1, 1, 1});
}

eng::WorldRect SideBubble::Place() const {
    auto* rect = gameObject().GetComponent<eng::RectTransform>();
    if (!rect) return eng::WorldRect::Empty();
    eng::Vec2 c[4];
    rect->GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}

bool SideBubble::Covered(float margin) const {
    CharacterManager* roster = CharacterManager::Ins();
    eng::WorldRect place = Place();
    // Emptiness is tested before the margin is added, which could give an empty rectangle an area.
    if (!roster || place.empty()) return false;
    place = {place.xMin - margin, place.yMin - margin, place.xMax + margin, place.yMax + margin};
    for (Character* pet : roster->listCharacter) {
        if (!pet || !pet->gameObject().activeInHierarchy()) continue;
        if (BubbleLayout::Face(BubbleLayout::Body(*pet)).Overlaps(place)) return true;
        const SpeakingBox* box = pet->speakingBox;
        if (box && box->gameObject().activeInHierarchy() && box->Box().Overlaps(place)) return true;
    }
    return false;
}

void SideBubble::LateUpdate() {
    if (!picture) return;
    // The margin differs by state: a face 0.2 units off the edge does not send a shown bubble out
    // (margin 0), but keeps an absent one away (margin 0.3).
    const bool covered = Covered(out_ ? kClearMargin : 0);
    if (covered == out_) return;
    out_ = covered;
    pop_.Kill();
    eng::Transform& t = picture->transform();
    pop_ = out_ ? eng::Tweens::Scale(t, 0.0f, kOutSeconds).SetEase(eng::Ease::InBack)
                : eng::Tweens::Scale(t, 1.0f, kInSeconds).SetEase(eng::Ease::OutBack);
}

}  // namespace game
