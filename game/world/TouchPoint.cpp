/*
 * Decides what one finger does with the things under it and carries that choice from Began through
 * Moved to Ended or Abandon. CharacterControlObject is the pet it holds and furnitureObject the
 * piece it highlights; both are cleared when the finger is done, so a later OnDisable finds
 * nothing to release. It shares panning with TouchControl through isPanningEnable. A piece's state
 * is checked before use because another pet may take it while this finger still points to it.
 */
#include "game/world/TouchPoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/platform/HandleFireBase.h"
#include "game/world/CharacterControl.h"
#include "game/world/Furniture.h"
#include "game/world/TouchControl.h"
#include "game/world/TrashItem.h"

namespace game {

namespace {
std::vector<eng::PhysicsHit> HitsAt(const eng::Transform& t, int mask) {
    eng::Vec3 at = t.position();
    return eng::Physics2D::OverlapPointAll({at.x, at.y}, static_cast<uint32_t>(mask));
}
}  // namespace

void TouchPoint::Reflect(eng::Reflector& r) {
    r.State("touchId", touchId);
    r.State("CharacterControlObject",
            CharacterControlObject ? &CharacterControlObject->gameObject() : nullptr);
    r.State("furnitureObject", furnitureObject ? &furnitureObject->gameObject() : nullptr);
    r.Field("objectMask", objectMask);
    r.Field("objectMaskUI", objectMaskUI);
}

void TouchPoint::Began() {
    TouchControl* touch = TouchControl::Ins();
    std::vector<eng::PhysicsHit> hits = HitsAt(transform(), objectMask);
    // Empty room under the finger: it may pan.
    if (hits.empty()) {
        if (touch) touch->isPanningEnable = true;
        return;
    }
    for (const eng::PhysicsHit& hit : hits) {
        if (CharacterControl* pet = hit.object->GetComponent<CharacterControl>()) {
            // A playing pet ends the search, so nothing behind it reacts. A Selected one is
            // already held and is passed over, letting the finger reach what lies beneath.
            if (pet->state == CharacterState::Playing) return;
            if (pet->state == CharacterState::Selected) continue;
            // When this returns false the touch stops here and the pet is not picked up.
            if (!pet->CheckSpeakBoxContent()) return;
            CharacterControlObject = pet;
            pet->Began(this);
            return;
        }
        if (TrashItem* item = hit.object->GetComponent<TrashItem>()) {
            item->Pickup();
            return;
        }
        Furniture* piece = hit.object->GetComponent<Furniture>();
        if (piece && piece->state == FurnitureState::Free && !furnitureObject) Highlight(piece);
        // Furniture does not end the loop, so a pet or a dropped item later in the hits can still
        // take the touch.
        if (touch) touch->isPanningEnable = true;
    }
}

void TouchPoint::Moved() {
    // Only a finger carrying a pet changes its highlight while moving.
    if (!CharacterControlObject) return;
    std::vector<eng::PhysicsHit> hits = HitsAt(transform(), objectMask);
    if (hits.empty()) {
        ReleaseFurniture();
        return;
    }
    for (const eng::PhysicsHit& hit : hits) {
        if (Furniture* piece = hit.object->GetComponent<Furniture>()) {
            // The first highlighted piece is kept; another free one is taken only after it has
            // been released.
            if (piece->state == FurnitureState::Free && !furnitureObject) Highlight(piece);
            continue;
        }
        ReleaseFurniture();
    }
}

void TouchPoint::Highlight(Furniture* piece) {
    furnitureObject = piece;
    piece->Selected();
}

void TouchPoint::ReleaseFurniture() {
    // Only a piece still Selected is told to unselect, but the pointer is dropped either way.
    if (furnitureObject && furnitureObject->state == FurnitureState::Selected) furnitureObject->UnSelected();
    furnitureObject = nullptr;
}

void TouchPoint::Ended() {
    TouchControl* touch = TouchControl::Ins();
    Furniture* piece = furnitureObject;
    bool overPiece = piece && piece->state == FurnitureState::Selected;
    if (CharacterControlObject && overPiece) {
        if (HandleFireBase* analytics = HandleFireBase::Instance())
            analytics->LogEventWithString("call_pet_play_" + piece->gameObject().name());
        // Both pointers are cleared before the calls below, so the touch point no longer holds the
        // pet or the piece when their code runs, and its OnDisable cannot set the pet down
        // afterwards.
        CharacterControl* pet = CharacterControlObject;
        CharacterControlObject = nullptr;
        furnitureObject = nullptr;
        // The piece takes the pet first; the pet is then told false, where an ordinary release
        // passes true.
        piece->Used(&pet->gameObject());
        pet->Ended(false);
        return;
    }
    if (piece) {
        furnitureObject = nullptr;
        if (overPiece) {
            piece->UnSelected();
            if (touch) touch->isPanningEnable = false;
        }
        // A piece taken meanwhile by another pet is left as it is, but a pet
        // still held is released as usual rather than left hanging.
        if (!CharacterControlObject) return;
    }
    if (!CharacterControlObject) {
        // Only the finger that drives the pan may end it; another finger lifting leaves the flag
        // alone.
        if (touch && touch->touchPanning == touchId) touch->isPanningEnable = false;
        return;
    }
    CharacterControl* pet = CharacterControlObject;
    CharacterControlObject = nullptr;
    pet->Ended(true);
}

void TouchPoint::Abandon() {
    ReleaseFurniture();
    if (!CharacterControlObject) return;
    CharacterControl* pet = CharacterControlObject;
    // Cleared before the pet is set down, so a repeated Abandon does nothing.
    CharacterControlObject = nullptr;
    pet->ReleaseAsSetDown();
}

void TouchPoint::OnDisable() {
    // Torn down with the scene, it leaves the pet (going too) alone.
    if (gameObject().isDestroying()) {
        CharacterControlObject = nullptr;
        furnitureObject = nullptr;
    }
    Abandon();
}

}  // namespace game
