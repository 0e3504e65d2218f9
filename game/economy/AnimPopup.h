#pragma once
// The slide-and-scale of a popup's panel: in from postBefore/scaleBefore to
// the centre at full size with an overshoot, out again with a wind-up.
// isAnimPlaying is true while either runs; popups ignore their buttons then.
// Starting one slide cuts the other short (its finish never runs).
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class RectTransform;
}

namespace game {

class AnimPopup : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "AnimPopup";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    bool isAnimPlaying = false;
    eng::RectTransform* rect = nullptr;
    eng::Vec2 postBefore{0, -1600};
    eng::Vec3 scaleBefore{1, 1, 1};
    float timeAnim = 0.5f;
    // Slides on real time: a popup over a frozen game (no internet) still moves.
    bool realTime = false;

    void OpentAnim();
    void CloseAnim(std::function<void()> finish = {});
    // The panel's slide out and then `finish`; at once when there is no panel to slide.
    static void SlideOutThen(AnimPopup* anim, std::function<void()> finish);

private:
    void Slide(eng::Vec3 position, eng::Vec3 scale, eng::Ease ease, std::function<void()> finish);

    eng::TweenHandle move_;
    eng::TweenHandle scale_;
};

}  // namespace game
