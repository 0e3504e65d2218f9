#pragma once
// The standard drag tool of the care services. It breathes while it waits
// (if the tool wants to), follows the finger while held, and hands itself to
// the target the moment its hit point enters an enabled collider on
// "TargetToolUI" (during the drag, not at the release). Released beside the
// target it glides home in 0.2 s and is ready again once there. When the
// target's animation is over, Complete fades it out and raises the next step.
//
// States: hidden (Init) -> offered (Preparing) -> ready -> held -> returning
// or in use -> done. Only a ready tool can be picked up.
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "game/services/InteractiveObjectUI.h"

namespace eng {
class Image;
}  // namespace eng

namespace game {

class DragToolUI : public InteractiveObjectUI {
public:
    static constexpr float kBreathScale = 1.2f;
    static constexpr float kBreathSeconds = 0.5f;
    static constexpr float kPickSeconds = 0.3f;
    static constexpr float kReturnSeconds = 0.2f;

    bool IsReady = false;
    bool IsPicked = false;
    eng::Vec3 originPos{};
    int objectMask = 0;
    eng::Image* Img = nullptr;

    void Init() override;
    void Preparing() override;
    void Ready() override;
    void Complete() override;
    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;

protected:
    // The standard fields, for the tool's Reflect (which lists its own after them).
    void ReflectStandard(eng::Reflector& r);
    // IsReady to objectMask alone, for a tool that lists its fields in another order.
    void ReflectFlags(eng::Reflector& r);

    // Where the target is looked for: the tool's position unless it says otherwise.
    virtual eng::Vec2 HitPoint() const;
    virtual bool Breathes() const { return true; }
    // Hands the tool to the target component on the hit object; false when
    // that object carries none (the search goes on to the next hit).
    virtual bool PlayOn(eng::GameObject& hit) = 0;
    // PlayOn for a tool that only one kind of target takes: `play` runs on it.
    template <class Target, class Play>
    static bool PlayOnTarget(eng::GameObject& hit, Play play) {
        auto* target = hit.GetComponent<Target>();
        if (!target) return false;
        play(*target);
        return true;
    }
    virtual void RaiseNextStep() = 0;
    // What Complete fades out before the next step is raised.
    virtual eng::Image* FadedImage() const { return Img; }
    virtual float FadeSeconds() const { return 1; }
    virtual eng::Ease FadeEase() const { return eng::Ease::Linear; }

private:
    void TestHit();
    void ReturnHome();
};

}  // namespace game
