/*
 * Moves a care tool through pick-up, drag and hand-over by means of two flags. Ready sets IsReady,
 * a press trades it for IsPicked, and beyond their base calls OnDrag and OnPointerUp act only
 * while IsPicked holds. A drag ends either in TestHit, where PlayOn accepts a target and both
 * flags are cleared, or in ReturnHome, which leads back to Ready. Glow and hint changes go out as
 * UIManager events.
 */
#include "game/services/DragToolUI.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/services/UIManager.h"

namespace game {
namespace {

void Raise(eng::Event<> UIManager::*slot) {
    if (UIManager* ui = UIManager::Ins()) (ui->*slot).InvokeIfAny();
}

}  // namespace

void DragToolUI::ReflectStandard(eng::Reflector& r) {
    InteractiveObjectUI::Reflect(r);
    ReflectFlags(r);
    r.Field("Img", Img);
}

void DragToolUI::ReflectFlags(eng::Reflector& r) {
    r.State("IsReady", IsReady);
    r.State("IsPicked", IsPicked);
    if (!r.IsReading()) {
        r.State("originPos.x", originPos.x);
        r.State("originPos.y", originPos.y);
    }
    r.State("objectMask", objectMask);
}

void DragToolUI::Init() {
    InteractiveObjectUI::Init();
    originPos = transform().localPosition();
    IsReady = IsPicked = false;
}

void DragToolUI::Preparing() { IsReady = IsPicked = false; }

void DragToolUI::Ready() {
    IsReady = true;
    IsPicked = false;
    if (Breathes())
        eng::Tweens::Scale(transform(), kBreathScale, kBreathSeconds)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1, eng::LoopType::Yoyo);
}

void DragToolUI::OnPointerDown(const eng::PointerEvent& e) {
    InteractiveObjectUI::OnPointerDown(e);
    if (!IsReady) return;
    IsReady = false;
    IsPicked = true;
    // The breathing tween loops forever (-1) and would fight the pick-up scale if it were left
    // running.
    eng::Tweens::KillTweensOf(gameObject().handle());
    eng::Tweens::Scale(transform(), kBreathScale, kPickSeconds).SetEase(eng::Ease::Linear);
    Raise(&UIManager::OnGlowCharacter);
    Raise(&UIManager::DestroyActionSuggest);
}

void DragToolUI::OnDrag(const eng::PointerEvent& e) {
    InteractiveObjectUI::OnDrag(e);
    if (!IsPicked) return;
    eng::Vec3 finger = PointerWorld(e);
    eng::Vec3 at = transform().position();
    // A finger at x 5 with an offset of 1 puts the tool at x 4. Its z is kept, so a drag does not
    // change its depth.
    transform().SetPosition({finger.x - offset.x, finger.y - offset.y, at.z});
    TestHit();
}

eng::Vec2 DragToolUI::HitPoint() const { return transform().position().xy(); }

void DragToolUI::TestHit() {
    objectMask = static_cast<int>(eng::Layers::Mask({"TargetToolUI"}));
    for (const eng::PhysicsHit& hit : eng::Physics2D::OverlapPointAll(HitPoint(), static_cast<uint32_t>(objectMask)))
        if (PlayOn(*hit.object)) {
            // With IsPicked off, later drag events no longer move the tool and the release does
            // not send it home.
            IsReady = IsPicked = false;
            return;
        }
}

void DragToolUI::OnPointerUp(const eng::PointerEvent& e) {
    InteractiveObjectUI::OnPointerUp(e);
    if (!IsPicked) return;
    IsPicked = false;
    ReturnHome();
}

void DragToolUI::ReturnHome() {
    // The pick-up tween may still be growing the tool, so it is killed before the scale is reset.
    eng::Tweens::KillTweensOf(gameObject().handle());
    transform().SetLocalScale({1, 1, 1});
    Raise(&UIManager::OffGlowCharacter);
    Raise(&UIManager::DestroyActionSuggest);
    eng::Tweens::LocalMove(transform(), originPos, kReturnSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([this] {
            // IsReady stayed false during the glide, so a press on the way does not pick the tool
            // up; from here on it can.
            Ready();
            Raise(&UIManager::ActionSuggest);
        });
}

void DragToolUI::Complete() {
    InteractiveObjectUI::Complete();
    eng::Image* image = FadedImage();
    if (!image) {
        RaiseNextStep();
        return;
    }
    eng::Tweens::Fade(*image, 0, FadeSeconds()).SetEase(FadeEase()).OnComplete([this] { RaiseNextStep(); });
}

}  // namespace game
