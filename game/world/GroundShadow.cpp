/*
 * Keeps a shadow under a pet by remembering the last floor height in groundY_. Start seeds that
 * height, and LateUpdate refreshes it while Grounded holds and otherwise measures the pet's rise
 * from it. Position, size and opacity all follow from that one height.
 */
#include "game/world/GroundShadow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/app/GameManager.h"
#include "game/world/CharacterControl.h"

namespace game {

void GroundShadow::Reflect(eng::Reflector& r) {
    r.Field("pet", pet);
    r.Field("shadow", shadow);
    r.Field("fullScale", fullScale);
    r.Field("smallestScale", smallestScale);
    r.Field("faintestAlpha", faintestAlpha);
    r.Field("fadeHeight", fadeHeight);
    r.Field("lift", lift);
    if (!r.IsReading()) r.State("groundY", groundY_);
}

void GroundShadow::Start() {
    if (pet) groundY_ = pet->transform().position().y;
}

// Reads pet without a check, so the caller must rule out null first. With no room known, the
// parent test is passed over.
bool GroundShadow::Grounded() const {
    // In the room, not held, not flying: walking, idling, eating or waiting under a bubble.
    GameManager* gm = GameManager::Ins();
    const eng::Transform* room = gm && gm->Map ? &gm->Map->transform() : nullptr;
    return pet->state != CharacterState::Selected && !pet->InFlight() &&
           (!room || pet->transform().parent() == room);
}

void GroundShadow::LateUpdate() {
    if (!pet) return;
    const eng::Vec3 at = pet->transform().position();
    if (Grounded()) groundY_ = at.y;
    // With the default values, a pet 2.5 above its floor gives t = 0.5, scale 0.575 and alpha 0.6.
    // The clamp holds t at 0 for a pet below the remembered floor.
    const float t = std::clamp((at.y - groundY_) / fadeHeight, 0.0f, 1.0f);
    const float scale = fullScale + (smallestScale - fullScale) * t;
    transform().SetPosition({at.x, groundY_ + lift, at.z});
    transform().SetLocalScale({scale, scale, 1});
    if (shadow) shadow->color.a = 1 + (faintestAlpha - 1) * t;
}

}  // namespace game
