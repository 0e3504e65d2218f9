/*
 * Moves the content through one path: drags, ScrollBy and the glide all hand a step in viewport
 * units to Move, which limits it and reports the axes where it was cut. A drag also blends the
 * pointer's speed into velocity_, which Update spends frame by frame after release. dragging_
 * holds Update back while the pointer is moving the content.
 */
#include "engine/canvas/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/RectMask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace eng {

void ScrollView::Reflect(Reflector& r) {
    r.Field("content", content);
    r.Field("viewport", viewport);
    r.Field("horizontal", horizontal);
    r.Field("vertical", vertical);
    r.Field("inertia", inertia);
    r.Field("decelerationRate", decelerationRate);
    r.State("velocity", velocity_.Length());
}

RectTransform* ScrollView::View() const {
    return viewport ? viewport : gameObject().GetComponent<RectTransform>();
}

void ScrollView::Awake() {
    RectTransform* v = View();
    if (v && !v->gameObject().GetComponent<RectMask>()) v->gameObject().AddComponent<RectMask>();
}

// The end of a drag may not arrive while disabled; a dragging_ left set would keep Update from
// gliding after re-enabling.
void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

Vec2 ScrollView::Move(Vec2 d) {
    RectTransform* v = View();
    if (!content || !v) return {};
    // The content's box in viewport units.
    Vec2 corners[4];
    content->GetWorldCorners(corners);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 c : corners) {
        Vec2 p = v->transform().InverseTransformPoint(Vec3(c, 0)).xy();
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    UIRect vr = v->rect();
    Vec2 hit{};
    // Along one axis, content edges lo..hi may shift by viewHi - hi up to viewLo - lo. With a view
    // of 0..100 and content at -50..150 that is -50..50, so a step of 70 becomes 50 and edge is
    // set. Shorter content would turn those bounds round, which std::clamp doesn't allow, hence
    // the separate case.
    auto limit = [&](float delta, float lo, float hi, float viewLo, float viewHi, bool alignHigh, float& edge) {
        float target;
        if (hi - lo <= viewHi - viewLo)
            target = alignHigh ? viewHi - hi : viewLo - lo;  // too short to scroll: rest at the top / left
        else
            target = std::clamp(delta, viewHi - hi, viewLo - lo);
        if (target != delta) edge = 1;
        return target;
    };
    Vec2 moved{horizontal ? limit(d.x, x0, x1, vr.x, vr.xMax(), false, hit.x) : 0,
               vertical ? limit(d.y, y0, y1, vr.y, vr.yMax(), true, hit.y) : 0};
    if (moved.x != 0 || moved.y != 0) {
        // The step goes from viewport units to world and then into the units of the content's
        // parent, which the anchored position uses. ApplyVector leaves translation out, as this is
        // a distance.
        Vec2 world = v->transform().worldMatrix().ApplyVector(moved);
        Transform* parent = content->transform().parent();
        Vec2 local = parent ? parent->worldMatrix().Inverse().ApplyVector(world) : world;
        content->SetAnchoredPosition(content->anchoredPosition() + local);
    }
    return hit;
}

void ScrollView::ScrollBy(Vec2 viewportDelta) { Move(viewportDelta); }

void ScrollView::OnPointerDown(const PointerEvent&) { velocity_ = {}; }

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollView::OnDrag(const PointerEvent& e) {
    RectTransform* v = View();
    if (!v) return;
    Vec2 now = v->transform().InverseTransformPoint(e.worldPosition).xy();
    Vec2 before = v->transform().InverseTransformPoint(e.worldPosition - e.worldDelta).xy();
    Vec2 d = now - before;
    Move(d);
    float dt = Time::unscaledDeltaTime();
    // Averaging with the previous speed evens out jittery events: from rest, 10 units in 0.02 s
    // gives 250, and the same again 375. A zero dt would divide by zero.
    if (dt > 0) velocity_ = Lerp(Vec3(velocity_), Vec3(d / dt), 0.5f).xy();
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollView::Update() {
    if (dragging_) return;
    // Decay alone never reaches zero, so the glide ends below 1 unit per second.
    if (velocity_.Length() < 1) {
        velocity_ = {};
        return;
    }
    float dt = Time::unscaledDeltaTime();
    Vec2 hit = Move(velocity_ * dt);
    // The power makes the slowdown independent of frame rate: two half-second steps multiply to
    // the same factor as one full second.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    if (hit.x != 0) velocity_.x = 0;
    if (hit.y != 0) velocity_.y = 0;
}

}  // namespace eng
