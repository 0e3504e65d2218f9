#pragma once
// Scrolls its content inside a viewport that clips it (the viewport gets a
// RectMask). A drag moves the content along the enabled axes, kept inside
// the viewport's edges (content shorter than the viewport sits at its top or
// left); on release it glides on and slows by decelerationRate per second.
// Disabling the component stops scrolling: drags then go to what is under it.
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace eng {

class RectTransform;

class ScrollView : public Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    static constexpr const char* kTypeName = "ScrollView";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // its own rect when not given
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after a second

    Vec2 velocity() const { return velocity_; }
    // Moves the content by a distance in viewport units, within the edges.
    void ScrollBy(Vec2 viewportDelta);

    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    RectTransform* View() const;
    // Returns which axes hit an edge.
    Vec2 Move(Vec2 viewportDelta);

    Vec2 velocity_{};
    bool dragging_ = false;
};

}  // namespace eng
