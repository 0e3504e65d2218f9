#pragma once
// Places a UI object inside its parent's rectangle: anchors (0..1 of the
// parent), a pivot (0..1 of itself), an anchored position (pivot from the
// anchors' reference point) and a size delta (size beyond the anchors'
// span). It writes the object's Transform local position, so the Transform
// stays the one source of world position; when someone else moves the
// Transform, the anchored position follows that move.
#include "engine/canvas/UIRect.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Transform;

class RectTransform : public Component {
public:
    static constexpr const char* kTypeName = "RectTransform";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    // Sets the size delta that gives this size under the current anchors.
    void SetSize(Vec2 size);

    // In this object's local units, around its pivot.
    UIRect rect() const;
    Vec2 size() const { return rect().size(); }
    // Bottom-left, bottom-right, top-right, top-left, world units.
    void GetWorldCorners(Vec2 (&out)[4]) const;
    Vec3 worldCenter() const;

    // The rectangle children are placed in: the parent's rect, or an empty
    // one at the parent's origin when the parent has no rect transform.
    static UIRect ParentRect(const Transform& t);
    // Re-places this object (and, with subtree, its descendants).
    void Apply(bool subtree = true);
    // One step of the canvas's layout pass, given the parent's rect.
    void ApplyInParent(const UIRect& parentRect);
    UIRect RectInParent(const UIRect& parentRect) const;

protected:
    void OnEnable() override { Apply(); }

private:
    Vec2 SizeIn(const UIRect& parentRect) const;
    void ApplySubtree(const UIRect& parentRect);
    void AdoptOutsideMove();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 written_{};  // the local position we last wrote
    bool hasWritten_ = false;
};

}  // namespace eng
