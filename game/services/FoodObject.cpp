/*
 * Lets a food item be dragged and tests where it is dropped. OnPointerUp looks for colliders under
 * the item's position on the layers in objectMask; a Character there whose control reports IsFree
 * starts its eating animation, and the food jumps back to originPos. With nothing under it, the
 * food slides there instead.
 */
#include "game/services/FoodObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/world/Character.h"
#include "game/world/CharacterControl.h"

namespace game {

void FoodObject::Reflect(eng::Reflector& r) {
    InteractiveObjectUI::Reflect(r);
    r.Field("originPos", originPos);
    r.Field("objectMask", objectMask);
}

void FoodObject::Start() { originPos = transform().localPosition(); }

void FoodObject::OnPointerDown(const eng::PointerEvent& e) {
    InteractiveObjectUI::OnPointerDown(e);
    eng::Tweens::Scale(transform(), kGrabScale, 0.3f).SetEase(eng::Ease::Linear);
}

// Exactly under the finger, the grip ignored: the food is what goes into the pet's mouth.
void FoodObject::OnDrag(const eng::PointerEvent& e) { transform().SetPosition(PointerWorld(e)); }

void FoodObject::OnPointerUp(const eng::PointerEvent&) {
    // Stops the grab scaling, which lasts 0.3 s and would go on growing the food after a quick
    // press and release.
    eng::Tweens::KillTweensOf(gameObject().handle());
    transform().SetLocalScale({1, 1, 1});
    eng::Vec3 p = transform().position();
    // OnDrag puts the food exactly at the pointer, so its own position is the drop point.
    std::vector<eng::PhysicsHit> hits = eng::Physics2D::OverlapPointAll(p.xy(), static_cast<uint32_t>(objectMask));
    if (hits.empty()) {
        SlideBack();
        return;
    }
    for (const eng::PhysicsHit& hit : hits) {
        Character* pet = hit.object ? hit.object->GetComponent<Character>() : nullptr;
        if (pet && pet->characterControl && pet->characterControl->IsFree()) {
            pet->PlayAnimWithFood();
            transform().SetLocalPosition(originPos);
        } else {
            SlideBack();
        }
    }
}

void FoodObject::SlideBack() { eng::Tweens::LocalMove(transform(), originPos, 0.2f).SetEase(eng::Ease::Linear); }

}  // namespace game
