/*
 * Works out the band of x that pets may occupy and answers questions about it. Left and Right are
 * computed afresh from the camera stops, the insets and the pet's half width on each call, and the
 * other queries build on them. The walls hold a position of their own, so Refit must run after any
 * of those values change. ControlColumns differs in using the camera's present position, so its
 * answers change as the camera moves.
 */
#include "game/world/RoomBounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/app/GameManager.h"
#include "game/world/Character.h"
#include "game/world/CharacterControl.h"
#include "game/world/CharacterManager.h"
#include "game/world/TouchControl.h"

namespace game {
namespace {
constexpr float kCanvasToWorld = 0.01f;
// A wall's face stands this far outside the band: a pet's body may touch it,
// its centre stays inside.
constexpr float kWallClearance = 0.5f;
// The share of a pet's half width that may stand under the overlay's controls.
constexpr float kControlsReach = 0.5f;
}  // namespace

void RoomBounds::Reflect(eng::Reflector& r) {
    Singleton::Reflect(r);
    r.Field("sideLeft", sideLeft);
    r.Field("sideRight", sideRight);
    r.Field("insetLeft", insetLeft);
    r.Field("insetRight", insetRight);
    r.Field("petHalfWidth", petHalfWidth);
    r.Field("spreadStep", spreadStep);
    r.Field("spreadRow", spreadRow);
    if (!r.IsReading()) {
        r.State("left", Left());
        r.State("right", Right());
    }
}

// The walls are moved before the scan, so it runs with them in place.
void RoomBounds::Start() {
    Refit();
    if (GameManager* gm = GameManager::Ins()) gm->ScanAStar();
}

// Uses the reference aspect ratio, not the device's own, and a half height of 9.6 when there is no
// camera.
float RoomBounds::HalfViewWidth() {
    GameManager* gm = GameManager::Ins();
    const float halfHeight = gm && gm->Cam ? gm->Cam->orthographicSize : 9.6f;
    return halfHeight * eng::Screen::kReferenceWidth / eng::Screen::kReferenceHeight;
}

float RoomBounds::Left() const {
    TouchControl* touch = TouchControl::Ins();
    float stop = touch ? touch->CameraLeftStop() : 0;
    // With the stop at 0, a half view of 5, an inset of 100 canvas units and a half width of 0.9,
    // the edge is 0 - 5 + 1 + 0.9 = -3.1.
    return stop - HalfViewWidth() + insetLeft * kCanvasToWorld + petHalfWidth;
}

float RoomBounds::Right() const {
    TouchControl* touch = TouchControl::Ins();
    float stop = touch ? touch->CameraRightStop() : 0;
    // Large insets could push this edge past the left one. The max shrinks the band to a single
    // point instead of turning it inside out.
    return std::max(Left(), stop + HalfViewWidth() - insetRight * kCanvasToWorld - petHalfWidth);
}

// The small tolerance accepts a pet that was clamped exactly onto an edge and then picked up a
// rounding error.
bool RoomBounds::Contains(float x) const { return x >= Left() - 1e-3f && x <= Right() + 1e-3f; }

float RoomBounds::Clamp(float x, float inset) const {
    const float left = Left(), right = Right();
    // std::clamp needs its low bound no higher than its high one. In a band from 0 to 4, an inset
    // of 1 allows 1 to 3, while an inset of 3 leaves no room and gives the middle, 2.
    return left + 2 * inset <= right ? std::clamp(x, left + inset, right - inset) : (left + right) / 2;
}

// Null entries are skipped, and the result is null only when there is no other entry. On equal
// gaps the earlier point wins.
eng::GameObject* RoomBounds::PickInside(std::span<eng::GameObject* const> points) const {
    std::vector<eng::GameObject*> inside;
    eng::GameObject* nearest = nullptr;
    float nearestGap = 0;
    for (eng::GameObject* p : points) {
        if (!p) continue;
        const float x = p->transform().position().x;
        if (Contains(x)) inside.push_back(p);
        const float gap = std::abs(Clamp(x) - x);
        if (!nearest || gap < nearestGap) nearest = p, nearestGap = gap;
    }
    if (inside.empty()) return nearest;
    return inside[size_t(eng::Random::Range(0, static_cast<int>(inside.size())))];
}

// Leaves out untouched when it returns false, so callers must test the result before reading the
// columns.
bool RoomBounds::ControlColumns(Span (&out)[2]) const {
    GameManager* gm = GameManager::Ins();
    if (!gm || !gm->Cam) return false;
    const float centre = gm->Cam->transform().position().x, half = HalfViewWidth();
    // Half a pet under a control is under it; a shoulder alone is not.
    const float reach = petHalfWidth * kControlsReach;
    out[0] = {centre - half - reach, centre - half + insetLeft * kCanvasToWorld + reach};
    out[1] = {centre + half - insetRight * kCanvasToWorld - reach, centre + half + reach};
    return true;
}

bool RoomBounds::UnderControls(float x) const {
    Span columns[2];
    if (!ControlColumns(columns)) return false;
    // std::any_of, not the ranges form: the browser build's standard library lacks it.
    return std::any_of(columns, columns + 2, [x](const Span& c) { return x > c.from && x < c.to; });
}

float RoomBounds::ClearOfControls(float x, float from) const {
    if (!UnderControls(x)) return x;
    // From 2, a target of 5 mirrors to -1, which keeps the walk's length.
    const float mirror = 2 * from - x;
    if (Contains(mirror) && !UnderControls(mirror)) return mirror;
    Span columns[2];
    // The result can be ignored here: UnderControls returned true above, so a camera exists.
    ControlColumns(columns);
    float best = x, bestGap = std::numeric_limits<float>::max();
    for (const Span& c : columns)
        for (float side : {c.from - 1e-3f, c.to + 1e-3f}) {
            // An edge of one column may lie under the other or outside the band, so each candidate
            // is tested against both.
            if (!Contains(side) || UnderControls(side) || std::abs(side - x) >= bestGap) continue;
            best = side, bestGap = std::abs(side - x);
        }
    return best;
}

eng::Vec3 RoomBounds::SpreadPoint(eng::Vec3 around, int index, int count) const {
    const float clearMiddle = (insetLeft - insetRight) * kCanvasToWorld * 0.5f;
    // Three pets with a step of 1.1 stand at -1.1, 0 and 1.1 from the middle, with the centre one
    // in the other row. Clamping may bring pets closer together at the band's ends.
    const float x = around.x + clearMiddle + (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * spreadStep;
    const float y = around.y + (index % 2 == 0 ? spreadRow : -spreadRow);
    return {Clamp(x), y, around.z};
}

void RoomBounds::PlaceWall(eng::GameObject* wall, float innerFace, float side) {
    if (!wall) return;
    auto* box = wall->GetComponent<eng::BoxCollider2D>();
    // The position is the wall's centre, so it is moved out by half the box to put the inner face
    // on the given x. A wall with no box counts as 2 wide.
    const float half = box ? box->size.x * 0.5f : 1.0f;
    eng::Vec3 p = wall->transform().position();
    wall->transform().SetPosition({innerFace + side * half, p.y, p.z});
}

void RoomBounds::Refit() {
    PlaceWall(sideLeft, Left() - kWallClearance, -1);
    PlaceWall(sideRight, Right() + kWallClearance, +1);
    CharacterManager* roster = CharacterManager::Ins();
    if (!roster) return;
    for (Character* pet : roster->listCharacter) {
        if (!pet->characterControl || !pet->characterControl->IsFree()) continue;
        // The stored target is tested as well, since a pet now inside the band may still be
        // walking to a point outside it.
        if (!Contains(pet->transform().position().x) || !Contains(pet->RandomPos.x)) pet->CallActionAI();
    }
}

}  // namespace game
