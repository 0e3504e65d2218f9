#include "game/world/TouchPoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/platform/HandleFireBase.h"
#include "game/world/CharacterControl.h"
#include "game/world/Furniture.h"
#include "game/world/TouchControl.h"
#include "game/world/TrashItem.h"

namespace game {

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
    eng::Vec3 at = transform().position();
    std::vector<eng::PhysicsHit> hits =
        eng::Physics2D::OverlapPointAll({at.x, at.y}, static_cast<uint32_t>(objectMask));
    if (hits.empty()) {
        if (touch) touch->isPanningEnable = true;
        return;
    }
    for (const eng::PhysicsHit& hit : hits) {
        if (CharacterControl* pet = hit.object->GetComponent<CharacterControl>()) {
            if (pet->state == CharacterState::Playing) return;
            if (pet->state == CharacterState::Selected) continue;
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
        if (piece && piece->state == FurnitureState::Free) {
            furnitureObject = piece;
            piece->Selected();
        }
        if (touch) touch->isPanningEnable = true;
    }
}

void TouchPoint::Moved() {
    if (!CharacterControlObject) return;
    eng::Vec3 at = transform().position();
    std::vector<eng::PhysicsHit> hits =
        eng::Physics2D::OverlapPointAll({at.x, at.y}, static_cast<uint32_t>(objectMask));
    if (hits.empty()) {
        ReleaseFurniture();
        return;
    }
    for (const eng::PhysicsHit& hit : hits) {
        if (Furniture* piece = hit.object->GetComponent<Furniture>()) {
            if (piece->state == FurnitureState::Free && !furnitureObject) {
                furnitureObject = piece;
                piece->Selected();
            }
            continue;
        }
        ReleaseFurniture();
    }
}

void TouchPoint::ReleaseFurniture() {
    if (!furnitureObject) return;
    if (furnitureObject->state == FurnitureState::Selected) furnitureObject->UnSelected();
    furnitureObject = nullptr;
}

void TouchPoint::Ended() {
    TouchControl* touch = TouchControl::Ins();
    if (CharacterControlObject && furnitureObject && furnitureObject->state == FurnitureState::Selected) {
        if (HandleFireBase* analytics = HandleFireBase::Instance())
            analytics->LogEventWithString("call_pet_play_" + furnitureObject->gameObject().name());
        Furniture* piece = furnitureObject;
        CharacterControl* pet = CharacterControlObject;
        furnitureObject = nullptr;
        CharacterControlObject = nullptr;
        piece->Used(&pet->gameObject());
        pet->Ended(false);
        return;
    }
    if (furnitureObject) {
        Furniture* piece = furnitureObject;
        furnitureObject = nullptr;
        if (piece->state == FurnitureState::Selected) {
            piece->UnSelected();
            if (touch) touch->isPanningEnable = false;
            return;
        }
        // A piece taken meanwhile by another pet: a held pet is still let go of.
        if (!CharacterControlObject) return;
    }
    if (!CharacterControlObject) {
        if (touch && touch->touchPanning == touchId) touch->isPanningEnable = false;
        return;
    }
    CharacterControl* pet = CharacterControlObject;
    CharacterControlObject = nullptr;
    pet->Ended(true);
}

void TouchPoint::Abandon() {
    if (!CharacterControlObject) return;
    CharacterControl* pet = CharacterControlObject;
    CharacterControlObject = nullptr;
    pet->ReleaseAsSetDown();
}

void TouchPoint::OnDisable() {
    // Torn down with the scene, it leaves the pet and the piece (going too) alone.
    if (gameObject().isDestroying()) {
        CharacterControlObject = nullptr;
        furnitureObject = nullptr;
    }
    ReleaseFurniture();
    Abandon();
}

}  // namespace game
