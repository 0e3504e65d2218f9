/*
 * Derives an object's local position from its anchors, pivot and offset within the parent's rect.
 * Setters store a value and call Apply, which places this object and, unless only the offset
 * changed, the RectTransforms below it. Rects are not stored: rect() works them out from the
 * parent chain on each call. The last position written is remembered, so moves made directly on
 * the Transform are folded into the offset instead of being lost.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"

namespace eng {

void RectTransform::Reflect(Reflector& r) {
    r.Field("anchorMin", anchorMin_);
    r.Field("anchorMax", anchorMax_);
    r.Field("anchoredPosition", anchoredPosition_);
    r.Field("sizeDelta", sizeDelta_);
    r.Field("pivot", pivot_);
}

// With an offset of 10 written as local x 110, a Transform since moved to 130 reports 30. Before
// the first write there is nothing to compare with, so the stored value stands.
Vec2 RectTransform::anchoredPosition() const {
    if (!hasWritten_) return anchoredPosition_;
    return anchoredPosition_ + (transform().localPosition().xy() - written_);
}

void RectTransform::AdoptOutsideMove() {
    anchoredPosition_ = anchoredPosition();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}
void RectTransform::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    Apply();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Apply();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    // Must precede the comparison: after an outside move from 10 to 30, setting 10 would otherwise
    // look unchanged and leave the object at 30.
    AdoptOutsideMove();
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Apply(false);  // the children sit in our rect, which did not change
}

// Inverse of SizeIn. With anchors 0 to 1 in a parent 400 wide, a width of 300 stores a sizeDelta
// of -100.
void RectTransform::SetSize(Vec2 size) {
    Vec2 span = ParentRect(transform()).size();
    SetSizeDelta({size.x - (anchorMax_.x - anchorMin_.x) * span.x, size.y - (anchorMax_.y - anchorMin_.y) * span.y});
}

Vec2 RectTransform::SizeIn(const UIRect& p) const {
    return {sizeDelta_.x + (anchorMax_.x - anchorMin_.x) * p.width, sizeDelta_.y + (anchorMax_.y - anchorMin_.y) * p.height};
}

UIRect RectTransform::RectInParent(const UIRect& parentRect) const {
    Vec2 s = SizeIn(parentRect);
    // The origin is the pivot: width 200 with pivot 0.25 runs from -50 to 150.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

UIRect RectTransform::rect() const { return RectInParent(ParentRect(transform())); }

UIRect RectTransform::ParentRect(const Transform& t) {
    Transform* parent = t.parent();
    if (!parent) return {};
    auto* rt = parent->gameObject().GetComponent<RectTransform>();
    // Under a parent without a RectTransform the rect is empty, so anchors add nothing and
    // sizeDelta is the whole size.
    return rt ? rt->rect() : UIRect{};
}

void RectTransform::ApplyInParent(const UIRect& p) {
    // Has to run before the local position and written_ are overwritten below, as their difference
    // is the outside move.
    AdoptOutsideMove();
    // The anchors' reference point for the pivot, in the parent's units.
    Vec2 ref{p.x + p.width * Lerp(anchorMin_.x, anchorMax_.x, pivot_.x), p.y + p.height * Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    Vec2 local = ref + anchoredPosition_;
    Vec3 lp = transform().localPosition();
    transform().SetLocalPosition({local.x, local.y, lp.z});
    written_ = local;
    hasWritten_ = true;
}

void RectTransform::Apply(bool subtree) {
    UIRect parent = ParentRect(transform());
    if (subtree)
        ApplySubtree(parent);
    else
        ApplyInParent(parent);
}

// Parent before children, since each child is placed in the rect computed here. A child without a
// RectTransform ends the descent on its branch.
void RectTransform::ApplySubtree(const UIRect& parentRect) {
    ApplyInParent(parentRect);
    UIRect mine = RectInParent(parentRect);
    for (Transform* c : transform().children())
        if (auto* rt = c->gameObject().GetComponent<RectTransform>()) rt->ApplySubtree(mine);
}

// Corners run from minimum x and y, along x first, then around the rect; rotation in the world
// matrix is kept.
void RectTransform::GetWorldCorners(Vec2 (&out)[4]) const {
    UIRect r = rect();
    const Affine2& m = transform().worldMatrix();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.xMax(), r.y});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.x, r.yMax()});
}

Vec3 RectTransform::worldCenter() const { return transform().TransformPoint(Vec3(rect().center(), 0)); }

}  // namespace eng
