/*
 * Moves a pet between finger, flight, floor and furniture. Began makes it Selected, FixedUpdate
 * then draws it after the finger, and Ended either hands it over as Playing or lets FallingObject
 * set it down or throw it. State and body type are separate: a thrown pet is already Free, but its
 * Dynamic body marks it as in flight until Land. Picking up stops the Character's loop through
 * ChangeState, and setting down or landing starts it again with CallActionAI.
 */
#include "game/world/CharacterControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/app/GameManager.h"
#include "game/data/ServiceData.h"
#include "game/ui/StaticClass.h"
#include "game/world/Character.h"
#include "game/world/CharacterManager.h"
#include "game/world/Furniture.h"
#include "game/world/FurnitureManager.h"
#include "game/world/RoomBounds.h"
#include "game/world/RoomTuning.h"
#include "game/world/SpeakingBox.h"
#include "game/world/TouchControl.h"
#include "game/world/TouchPoint.h"

namespace game {

namespace {
eng::Camera* RoomCamera() {
    GameManager* gm = GameManager::Ins();
    return gm ? gm->Cam : nullptr;
}

// Where a world point is in the 9:16 viewport, in reference units (y down).
eng::Vec2 ViewportPoint(eng::Camera& cam, eng::Vec3 world) {
    return eng::Screen::ScreenToCanvas(cam.WorldToScreen(world));
}

// Every piece glows while a pet is carried, as a hint where it may go.
void SuggestFurniture(bool show) {
    FurnitureManager* furniture = FurnitureManager::Ins();
    if (!furniture) return;
    if (show)
        furniture->SuggestAllFurniture();
    else
        furniture->UnSuggestAllFurniture();
}

Furniture* FindFurniture(const std::string& id) {
    FurnitureManager* furniture = FurnitureManager::Ins();
    if (!furniture) return nullptr;
    for (Furniture* piece : furniture->ListFurniture)
        if (piece->Id == id) return piece;
    return nullptr;
}
}  // namespace

void CharacterControl::Reflect(eng::Reflector& r) {
    r.Field("CharacterAI", CharacterAI);
    r.Field("animObject", animObject);
    r.State("state", kCharacterStateNames[static_cast<int>(state)]);
    r.State("touchSelect", touchSelect ? &touchSelect->gameObject() : nullptr);
    r.Field("circleColl2D", circleColl2D);
    r.Field("capsuleColl2D", capsuleColl2D);
    r.Field("rigid", rigid);
    r.State("useYLimit", useYLimit);
    r.State("useXLimit", useXLimit);
    r.State("yLimit", yLimit);
    r.State("xLimit", xLimit);
    r.Field("startPos", startPos);
    r.Field("endPos", endPos);
    r.Field("direction", direction);
}

// Going to Free changes only the field, so the caller restarts the loop itself. Other states stop
// the pet's step and close its bubble; code that writes state directly skips both.
void CharacterControl::ChangeState(CharacterState s) {
    state = s;
    if (s == CharacterState::Free || !CharacterAI) return;
    CharacterAI->KillStep();
    CharacterAI->CloseSpeaking();
    if (s == CharacterState::Selected) CharacterAI->PlaySound(kPickUpSound);
}

// A Dynamic body is the mark of flight: Throw sets it, and Began, SetDown and Land end it by going
// back to Kinematic.
bool CharacterControl::InFlight() const { return rigid && rigid->bodyType() == eng::BodyType::Dynamic; }

bool CharacterControl::IsFree() const { return state == CharacterState::Free && !InFlight(); }

void CharacterControl::PlayingFurniture() {
    state = CharacterState::Playing;
}

void CharacterControl::CompletePlayingFurniture() {
    state = CharacterState::Free;
    if (CharacterAI) CharacterAI->CallActionAI();
    if (CharacterManager* roster = CharacterManager::Ins()) roster->CreateTrash(&gameObject(), false);
}

// False means a service or a piece of furniture now has the pet; true means nothing was started
// for it.
bool CharacterControl::CheckSpeakBoxContent() {
    SpeakingBox* box = CharacterAI ? CharacterAI->speakingBox : nullptr;
    if (!box) return true;
    switch (box->serviceClass.serviceType) {
        case ServiceType::service:
            box->PlayService();
            CharacterAI->IdlePlayingService();
            return false;
        case ServiceType::emoji:
            return true;
        case ServiceType::furniture:
            if (Furniture* piece = FindFurniture(box->serviceClass.id)) {
                CharacterAI->GoToPlayingFurniture(piece);
                return false;
            }
            eng::Log::Error("Error in Data SpeakBox");
            return true;
    }
    eng::Log::Error("Error in CharacterAI.speakingBox.serviceClass.serviceType");
    return true;
}

// A pet in the air is Free too, so it can be caught; Kinematic ends its flight, and ChangeState
// stops any tween that would pull against the finger.
void CharacterControl::Began(TouchPoint* touchPoint) {
    if (state != CharacterState::Free) return;
    touchSelect = touchPoint;
    if (circleColl2D) circleColl2D->SetEnabled(false);
    if (rigid) rigid->SetBodyType(eng::BodyType::Kinematic);
    ChangeState(CharacterState::Selected);
    if (CharacterAI) CharacterAI->PlayAnimation(0, StaticClass::hold, true);
    SuggestFurniture(true);
}

// Following comes before the swing, which measures speed from the new x. InFlight must be tested
// first, because the landing check reads rigid without testing it.
void CharacterControl::FixedUpdate() {
    const bool carried = state == CharacterState::Selected && touchSelect;
    if (carried) FollowFinger();
    Swing(carried);
    if (InFlight() && LandsWithoutTheFloor()) Land();
}

bool CharacterControl::LandsWithoutTheFloor() {
    const eng::Vec2 v = rigid->velocity();
    // The floor is moved for every throw: one thrown after this pet may lift
    // it above it, and then this pet never enters it from above.
    TouchControl* touch = TouchControl::Ins();
    // A rising pet is left alone, so one thrown upward from the line itself can get away from it.
    if (v.y <= 0 && touch && transform().position().y <= touch->GroundLine()) return true;
    // Held still in the air (a body put to rest, wedged) it would never come down.
    stillSteps_ = std::abs(v.x) + std::abs(v.y) < kStillSpeed ? stillSteps_ + 1 : 0;
    // Speeds of 0.004 and 0.005 add up to 0.009 and count as still. One faster step restarts the
    // count, so a brief stop at the top of a throw does not land the pet.
    return stillSteps_ >= kStillStepsToLand;
}

void CharacterControl::Swing(bool carried) {
    if (!animObject || (!carried && sway_.AtRest())) return;
    // A piece of furniture or a care service poses the pet from here on.
    if (state == CharacterState::Playing) sway_.Reset();
    else sway_.Step(eng::Time::fixedDeltaTime(), transform().position().x, carried);
    // After a Reset this poses the pet once with no lean; later steps then return early because
    // the sway is at rest.
    sway_.Apply(animObject->transform());
}

void CharacterControl::FollowFinger() {
    eng::Camera* cam = RoomCamera();
    if (!cam) return;
    eng::Vec3 target = touchSelect->transform().position();
    eng::Vec2 at = ViewportPoint(*cam, target);
    const float margin = RoomTuning().limitDistance;

    bool inYMargin = at.y <= margin || at.y >= eng::Screen::kReferenceHeight - margin;
    // The height is stored only as the finger enters the margin and held until it leaves, so the
    // target does not drift further towards the edge.
    if (inYMargin && !useYLimit) yLimit = target.y;
    useYLimit = inYMargin;
    bool inLeft = at.x <= margin;
    bool inRight = at.x >= eng::Screen::kReferenceWidth - margin;
    if ((inLeft || inRight) && !useXLimit) xLimit = target.x;
    useXLimit = inLeft || inRight;

    if (useYLimit) target.y = yLimit;
    if (useXLimit) target.x = xLimit;

    TouchControl* touch = TouchControl::Ins();
    // At a side edge the camera pans and the pet rides along as its child; otherwise the pet
    // belongs to the room again.
    if (inLeft && touch && touch->limitLeft) {
        eng::Vec3 edge = touch->limitLeft->transform().position();
        PanTowards({edge.x + TouchControl::kCameraEdgeInset, edge.y, edge.z});
    } else if (inRight && touch && touch->limitRight) {
        eng::Vec3 edge = touch->limitRight->transform().position();
        PanTowards({edge.x - TouchControl::kCameraEdgeInset, edge.y, edge.z});
    } else {
        SetParentIfNot(RoomRoot());
    }

    // At a side edge the pet does not chase the finger, not even vertically. Elsewhere a gap of 1
    // unit shrinks to 0.8 after one step and to about 0.33 after five.
    if (!useXLimit) {
        eng::Vec3 p = transform().position();
        transform().SetPosition(p + (target - p) * kFollowShare);
    }
    KeepInsideTheRoom(*cam);
}

void CharacterControl::KeepInsideTheRoom(const eng::Camera& cam) {
    const eng::Vec3 p = transform().position();
    eng::Vec3 kept = p;
    if (const RoomBounds* bounds = RoomBounds::Ins()) kept.x = bounds->Clamp(p.x);
    const float middle = cam.transform().position().y;
    kept.y = std::clamp(p.y, middle - cam.orthographicSize, middle + cam.orthographicSize);
    if (kept != p) transform().SetPosition(kept);
}

// Needs a room camera, which FollowFinger has checked. The pet is parented before the camera
// moves, so it shares the step. A gap of 3 gives 0.3, cut to 0.1; a gap of 0.5 gives 0.05.
void CharacterControl::PanTowards(eng::Vec3 stop) {
    eng::Camera* cam = RoomCamera();
    eng::Transform& camera = cam->transform();
    SetParentIfNot(&camera);
    eng::Vec3 from = camera.position();
    eng::Vec3 step = (stop - from) * kPanShare;
    float length = step.Length();
    if (length > kPanStepMax) step = step * (kPanStepMax / length);
    camera.SetPosition(from + step);
}

void CharacterControl::SetParentIfNot(eng::Transform* parent) {
    if (parent && transform().parent() != parent) transform().SetParent(parent);
}

eng::Transform* CharacterControl::RoomRoot() const {
    GameManager* gm = GameManager::Ins();
    return gm && gm->Map ? &gm->Map->transform() : nullptr;
}

void CharacterControl::Ended(bool isFree) {
    if (circleColl2D) circleColl2D->SetEnabled(true);
    if (isFree) {
        // Must run before touchSelect is cleared, because the throw is aimed by the finger's
        // position.
        FallingObject();
        touchSelect = nullptr;
        state = CharacterState::Free;
    } else {
        touchSelect = nullptr;
        if (rigid) {
            rigid->SetBodyType(eng::BodyType::Kinematic);
            rigid->SetVelocity({0, 0});
        }
        ChangeState(CharacterState::Playing);
    }
    SuggestFurniture(false);
}

void CharacterControl::ReleaseAsSetDown() {
    if (state != CharacterState::Selected) return;
    if (circleColl2D) circleColl2D->SetEnabled(true);
    SetDown();
    SetParentIfNot(RoomRoot());
    touchSelect = nullptr;
    state = CharacterState::Free;
    SuggestFurniture(false);
}

// A finger released near the bottom of the screen, or no finger at all, sets the pet down. Either
// way the room becomes its parent again, since a pan may have left it under the camera.
void CharacterControl::FallingObject() {
    eng::Camera* cam = RoomCamera();
    bool inBottomMargin = false;
    if (cam && touchSelect) {
        eng::Vec2 at = ViewportPoint(*cam, touchSelect->transform().position());
        inBottomMargin = at.y >= eng::Screen::kReferenceHeight - RoomTuning().limitDistance;
    }
    if (inBottomMargin || !touchSelect)
        SetDown();
    else
        Throw();
    SetParentIfNot(RoomRoot());
}

void CharacterControl::SetDown() {
    if (rigid) {
        rigid->SetBodyType(eng::BodyType::Kinematic);
        rigid->SetVelocity({0, 0});
    }
    if (CharacterAI) CharacterAI->CallActionAI();
}

// Needs touchSelect, which FallingObject has checked. The ground is given the pet's height before
// launch, and the capsule stays enabled until Land. Zeroing the velocity first leaves the impulse
// alone to decide the throw.
void CharacterControl::Throw() {
    if (capsuleColl2D) capsuleColl2D->SetEnabled(true);
    eng::Vec3 at = transform().position();
    if (TouchControl* touch = TouchControl::Ins()) touch->SetNewPosGround(at.y);
    eng::Vec3 finger = touchSelect->transform().position();
    startPos = {at.x, at.y};
    endPos = {finger.x, finger.y};
    direction = endPos - startPos;
    if (!rigid) return;
    rigid->SetBodyType(eng::BodyType::Dynamic);
    rigid->SetVelocity({0, 0});
    const StaticGameData& tuning = RoomTuning();
    rigid->AddImpulse(ThrowImpulse(direction, tuning.throwForce, tuning.limitForceX, tuning.limitForceY));
}

// An offset of (2, -1) with throwForce 10 and both limits 12 gives 16 and -8, so the result is
// (12, -8). Limits must not be negative, or the bounds of std::clamp would cross.
eng::Vec2 CharacterControl::ThrowImpulse(eng::Vec2 offset, float throwForce, float limitX, float limitY) {
    return {std::clamp(offset.x * kThrowScale * throwForce, -limitX, limitX),
            std::clamp(offset.y * kThrowScale * throwForce, -limitY, limitY)};
}

void CharacterControl::OnTriggerEnter2D(eng::Collider2D& other) {
    // Only a thrown pet lands; its two shapes may both reach the floor in one step.
    if (other.gameObject().layer() != eng::Layers::kFloor) return;
    if (InFlight()) Land();
}

// Callers test InFlight first, which also proves rigid is set. Clearing the count lets the next
// throw start from zero still steps.
void CharacterControl::Land() {
    stillSteps_ = 0;
    if (capsuleColl2D) capsuleColl2D->SetEnabled(false);
    rigid->SetBodyType(eng::BodyType::Kinematic);
    rigid->SetVelocity({0, 0});
    if (CharacterAI) CharacterAI->CallActionAI();
}

}  // namespace game
