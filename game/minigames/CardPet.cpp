/*
 * Turns trigger contacts of the car into calls on the drive screen. GameDriveUI hands itself over
 * through InitSetup, and until then contacts are ignored. Hearts and the finish are passed on to
 * it, while a bump is handled here with a sound and a shake.
 */
#include "game/minigames/CardPet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/Sfx.h"
#include "game/minigames/GameDriveUI.h"
#include "game/minigames/ObjectOnRoad.h"

namespace game {

void CardPet::Reflect(eng::Reflector& r) {
    r.Field("gameDriveUI", gameDriveUI);
    r.Field("img", img);
    r.Field("timeChangeLane", timeChangeLane);
}

void CardPet::InitSetup(GameDriveUI* gamedriveUI) { gameDriveUI = gamedriveUI; }

void CardPet::OnTriggerEnter2D(eng::Collider2D& other) {
    // Only what the road carries counts; anything else in the physics world is passed by.
    auto* thing = other.attachedObject().GetComponent<ObjectOnRoad>();
    // The component is looked for on the attached object first, then on the object of the collider
    // itself, so it may sit on either.
    if (!thing) thing = other.gameObject().GetComponent<ObjectOnRoad>();
    if (!thing || !gameDriveUI) return;
    switch (thing->typeObject) {
        case TypeObject::Obstacle:
            eng::Log::Info("LOSE - DRIVE game");
            Bump();
            return;
        case TypeObject::Heart:
            eng::Log::Info("HEART - DRIVE game");
            gameDriveUI->ClaimHeart();
            // Hidden after it is counted, which takes the heart off the road.
            thing->gameObject().SetActive(false);
            return;
        case TypeObject::Finish:
            eng::Log::Info("Finish - Game");
            gameDriveUI->CompleteGame();
            return;
    }
}

void CardPet::Bump() {
    Sfx::Play(kBumpSfx);
    // The picture shakes; the body keeps to its lane.
    if (!img || bump_.IsActive()) return;
    // A hit during a running shake still sounds but starts no second shake.
    bump_ = eng::Tweens::ShakePosition(img->transform(), kBumpSeconds, {.strength = {18, 10, 0}, .vibrato = 14});
}

}  // namespace game
